#include "data/class_cell_members.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Members held in place; a piece with more is kept on the cell's overflow
// list and asked through the links.
constexpr int kHeld = 4;

using Ask = int (*)(int k, int piece, int* out);

struct Members {
    int piece = 0;              // the piece the index holds for the cell
    std::int16_t teachers = 0;  // how many; above kHeld: overflow
    std::int16_t rooms = 0;
    int teacher[kHeld] = {};
    int room[kHeld] = {};
};

std::int16_t Collect(int piece, Ask ask, int* out) {
    std::int16_t count = 0;
    int value = 0;
    for (int k = 1; ask(k, piece, &value) != -1; ++k) {
        if (count < kHeld) out[count] = value;
        if (count <= kHeld) ++count;
    }
    return count;
}

// A lesson piece's members read straight from its subject block, as the
// links list them (a piece that is not a lesson head: false, and the links
// are asked).
bool CollectLesson(int piece, Members* m) {
    if (g_pieces == nullptr || piece < 1 || piece > g_pieceCount) return false;
    const PieceRec& head = g_pieces[piece - 1];
    if (head.code[0] != 'P' || head.subjectCode[0] == 'J') return false;
    const int row = head.subjectIndex;
    int members = 0;
    if (g_subjects != nullptr && row >= 1 && row <= g_subjectCount) {
        const int rows =
            std::max(std::min(g_subjects[row - 1].rowCount, g_subjectCount - row + 1), 1);
        members = std::max(std::min(head.teacherCount, rows), 0);
    }
    const int held = std::min(members, kHeld);
    for (int i = 0; i < held; ++i) {
        m->teacher[i] = g_subjects[row - 1 + i].teacherIndex;
        m->room[i] = g_subjects[row - 1 + i].roomIndex;
    }
    m->teachers = m->rooms = static_cast<std::int16_t>(std::min(members, kHeld + 1));
    return true;
}

bool Names(int piece, Ask ask, int wanted) {
    int value = 0;
    for (int k = 1; ask(k, piece, &value) != -1; ++k) {
        if (value == wanted) return true;
    }
    return false;
}

// Sets of classes, one per member and cell, each a few words of bits side
// by side: a search reads the classes of a cell in class order from one
// place instead of following a list to wherever it was allocated.
class ClassSets {
  public:
    void Assign(std::size_t sets, int classes) {
        words_ = (static_cast<std::size_t>(std::max(classes, 0)) + 63) / 64;
        bits_.assign(sets * words_, 0);
    }
    std::uint64_t* Of(std::size_t set) { return bits_.data() + set * words_; }
    std::size_t Words() const { return words_; }

    static void Add(std::uint64_t* set, int cls) { set[Word(cls)] |= Bit(cls); }
    static void Remove(std::uint64_t* set, int cls) { set[Word(cls)] &= ~Bit(cls); }
    static bool Has(const std::uint64_t* set, int cls) { return (set[Word(cls)] & Bit(cls)) != 0; }

  private:
    static std::size_t Word(int cls) { return static_cast<std::size_t>(cls - 1) / 64; }
    static std::uint64_t Bit(int cls) { return std::uint64_t{1} << ((cls - 1) % 64); }

    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
};

class ClassCellIndex {
  public:
    int FirstNaming(int day, int period, int member, bool room) {
        if (g_classGrid == nullptr) return 0;
        Sync();
        const std::size_t at = CellOf(day, period);
        Settle(day, period, at);
        const int limit = room ? rooms_ : teachers_;
        if (member < 1 || member > limit) return ScanNaming(day, period, member, room);
        const Ask ask = room ? GetPieceRoom : GetPieceTeacher;
        // A cell that turns out to hold another piece is brought up to date
        // and the search starts again; each start fixes one cell.
        for (int attempt = 0; attempt <= g_classCount; ++attempt) {
            const std::uint64_t* listed = List(room, member, at);
            const std::uint64_t* overflow = overflow_.Of(at / static_cast<std::size_t>(classes_));
            bool stale = false;
            for (std::size_t w = 0; w < overflow_.Words() && !stale; ++w) {
                for (std::uint64_t rest = listed[w] | overflow[w]; rest != 0; rest &= rest - 1) {
                    const int cls = static_cast<int>(w * 64) + std::countr_zero(rest) + 1;
                    const int actual = g_classGrid[GridIndex(cls, day, period) - 1];
                    // An emptied cell names nobody; its entry waits for the
                    // next piece put there, most often the same piece put back.
                    if (actual == 0) continue;
                    if (actual != entries_[at + static_cast<std::size_t>(cls - 1)].piece) {
                        Update(cls, day, period, actual);
                        stale = true;
                        break;
                    }
                    if (ClassSets::Has(listed, cls) || Names(actual, ask, member)) return actual;
                }
            }
            if (!stale) return 0;
        }
        return ScanNaming(day, period, member, room);
    }

    // An emptied cell keeps its entry: the searches pass over cells that
    // hold nothing, and an engine trial takes a piece off a cell only to put
    // it back a moment later. A cell given another piece is only marked:
    // its entry follows when its day and period are next asked about, and
    // not at all when it has been emptied by then, as a trial's cells are.
    // The cell is tested against the shape the index was built for, not
    // against the grid's: after a change of shape the next search builds
    // the index afresh and drops the marks, and a mark only ever makes a
    // search bring a cell up to date from the grid.
    void Note(int cls, int day, int period, int piece) {
        if (piece == 0 || dirty_ ||
            static_cast<unsigned>(cls - 1) >= static_cast<unsigned>(classes_) ||
            static_cast<unsigned>(day - 1) >= static_cast<unsigned>(days_) ||
            static_cast<unsigned>(period - 1) >= static_cast<unsigned>(periods_)) {
            return;
        }
        const std::size_t at = CellOf(day, period);
        const std::size_t entry = at + static_cast<std::size_t>(cls - 1);
        if (entries_[entry].piece == piece || noted_[entry] != 0) return;
        noted_[entry] = 1;
        notedClasses_[at / static_cast<std::size_t>(classes_)].push_back(cls);
    }

    void Update(int cls, int day, int period, int piece) {
        if (dirty_ || !Matches() || cls < 1 || cls > g_classCount || day < 1 ||
            day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) {
            return;
        }
        const std::size_t at = CellOf(day, period);
        Members& m = entries_[at + static_cast<std::size_t>(cls - 1)];
        if (m.piece == piece) return;
        Unlist(m, cls, at);
        m = Members{};
        m.piece = piece;
        if (piece != 0 && !CollectLesson(piece, &m)) {
            m.teachers = Collect(piece, GetPieceTeacher, m.teacher);
            m.rooms = Collect(piece, GetPieceRoom, m.room);
        }
        List(m, cls, at);
    }

    void Forget() { dirty_ = true; }

    // The entries of the cells marked at this day and period follow their
    // grid cells; an emptied one keeps its entry, as it would have.
    void Settle(int day, int period, std::size_t at) {
        std::vector<int>& marked = notedClasses_[at / static_cast<std::size_t>(classes_)];
        for (const int cls : marked) {
            noted_[at + static_cast<std::size_t>(cls - 1)] = 0;
            const int actual = g_classGrid[GridIndex(cls, day, period) - 1];
            if (actual != 0) Update(cls, day, period, actual);
        }
        marked.clear();
    }

  private:
    // The grid the index was built for, by address and shape.
    // The sets cover the teachers and rooms the tables hold, not the most
    // they could: a member past them (none a piece should name) is found by
    // the plain walk, and a school's index is no larger than the school.
    static int Listed(int count, int most) { return std::max(std::min(count, most), 0); }

    bool Matches() const {
        return grid_ == g_classGrid && classes_ == g_classCount && days_ == g_daysPerCycle &&
               periods_ == g_periodsPerDay && teachers_ == Listed(g_teacherCount, g_maxTeachers) &&
               rooms_ == Listed(g_roomCount, g_maxRooms);
    }

    void Sync() {
        if (!dirty_ && Matches()) return;
        grid_ = g_classGrid;
        classes_ = g_classCount;
        days_ = g_daysPerCycle;
        periods_ = g_periodsPerDay;
        teachers_ = Listed(g_teacherCount, g_maxTeachers);
        rooms_ = Listed(g_roomCount, g_maxRooms);
        const std::size_t cells = static_cast<std::size_t>(days_) * periods_;
        entries_.assign(cells * static_cast<std::size_t>(classes_), Members{});
        overflow_.Assign(cells, classes_);
        teacherSets_.Assign(cells * static_cast<std::size_t>(teachers_), classes_);
        roomSets_.Assign(cells * static_cast<std::size_t>(rooms_), classes_);
        noted_.assign(cells * static_cast<std::size_t>(classes_), 0);
        notedClasses_.assign(cells, {});
        dirty_ = false;
        for (int day = 1; day <= days_; ++day) {
            for (int period = 1; period <= periods_; ++period) {
                for (int cls = 1; cls <= classes_; ++cls) {
                    const int piece = g_classGrid[GridIndex(cls, day, period) - 1];
                    if (piece != 0) Update(cls, day, period, piece);
                }
            }
        }
    }

    std::size_t CellOf(int day, int period) const {
        return (static_cast<std::size_t>(day - 1) * periods_ + (period - 1)) *
               static_cast<std::size_t>(classes_);
    }

    std::uint64_t* List(bool room, int member, std::size_t at) {
        const std::size_t cell = at / static_cast<std::size_t>(classes_);
        const std::size_t cells = static_cast<std::size_t>(days_) * periods_;
        ClassSets& sets = room ? roomSets_ : teacherSets_;
        return sets.Of(static_cast<std::size_t>(member - 1) * cells + cell);
    }

    void List(const Members& m, int cls, std::size_t at) { Change(m, cls, at, true); }
    void Unlist(const Members& m, int cls, std::size_t at) { Change(m, cls, at, false); }

    void Change(const Members& m, int cls, std::size_t at, bool add) {
        if (m.piece == 0) return;
        const std::size_t cell = at / static_cast<std::size_t>(classes_);
        if (m.teachers > kHeld || m.rooms > kHeld) {
            add ? ClassSets::Add(overflow_.Of(cell), cls)
                : ClassSets::Remove(overflow_.Of(cell), cls);
            return;
        }
        const auto change = [&](bool room, const int* values, int count, int limit) {
            for (int i = 0; i < count; ++i) {
                if (values[i] < 1 || values[i] > limit) continue;
                std::uint64_t* set = List(room, values[i], at);
                add ? ClassSets::Add(set, cls) : ClassSets::Remove(set, cls);
            }
        };
        change(false, m.teacher, m.teachers, teachers_);
        change(true, m.room, m.rooms, rooms_);
    }

    // The plain walk over the classes, for what the index does not cover.
    static int ScanNaming(int day, int period, int member, bool room) {
        const Ask ask = room ? GetPieceRoom : GetPieceTeacher;
        for (int cls = 1; cls <= g_classCount; ++cls) {
            const int other = GetClassCellPiece(cls, day, period);
            if (other != 0 && Names(other, ask, member)) return other;
        }
        return 0;
    }

    bool dirty_ = true;
    const int* grid_ = nullptr;
    int classes_ = 0, days_ = 0, periods_ = 0, teachers_ = 0, rooms_ = 0;
    std::vector<Members> entries_;                // by cell, then class
    ClassSets overflow_;                          // by cell
    ClassSets teacherSets_;                       // by teacher, then cell
    ClassSets roomSets_;                          // by room, then cell
    std::vector<char> noted_;                     // by cell, then class: marked
    std::vector<std::vector<int>> notedClasses_;  // by cell: the classes marked
};

// Built at start-up rather than on first use: every put and take reports to
// it, and a first-use guard would be tested on each report.
ClassCellIndex g_index;

ClassCellIndex& Index() {
    return g_index;
}

}  // namespace

int FirstClassPieceNamingTeacher(int day, int period, int teacher) {
    return Index().FirstNaming(day, period, teacher, false);
}

int FirstClassPieceNamingRoom(int day, int period, int room) {
    return Index().FirstNaming(day, period, room, true);
}

void NotePieceInClassCell(int cls, int day, int period, int piece) {
    Index().Note(cls, day, period, piece);
}

void ForgetAllClassCellMembers() {
    Index().Forget();
}

}  // namespace kvr
