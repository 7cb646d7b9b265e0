#include "data/class_cell_members.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/grids.h"
#include "data/piece_links.h"
#include "data/tables.h"

namespace kvr {

namespace {

// Members held in place; a piece with more falls back to asking the links.
constexpr int kHeld = 3;
constexpr int kUnknown = -1;

struct Members {
    int piece = kUnknown;       // the piece these members are of
    std::int16_t teachers = 0;  // how many; above kHeld: ask the links
    std::int16_t rooms = 0;
    int teacher[kHeld] = {};
    int room[kHeld] = {};
};

using Ask = int (*)(int k, int piece, int* out);

std::int16_t Collect(int piece, Ask ask, int* out) {
    std::int16_t count = 0;
    int value = 0;
    for (int k = 1; ask(k, piece, &value) != -1; ++k) {
        if (count < kHeld) out[count] = value;
        if (count <= kHeld) ++count;
    }
    return count;
}

bool Names(int piece, Ask ask, int wanted) {
    int value = 0;
    for (int k = 1; ask(k, piece, &value) != -1; ++k) {
        if (value == wanted) return true;
    }
    return false;
}

bool Holds(const int* values, int count, int wanted) {
    for (int i = 0; i < count; ++i) {
        if (values[i] == wanted) return true;
    }
    return false;
}

// One entry per class cell, for the class grid it was made for (a grid
// allocated anew or of another shape starts from nothing). The classes of
// one day and period lie side by side, as a release walks them.
class MemberTable {
  public:
    // The entries for the class grid as it is now; empty without one.
    std::vector<Members>& Entries() {
        const std::size_t cells = static_cast<std::size_t>(g_classCount) * Stride();
        if (g_classGrid == nullptr) {
            entries_.clear();
            grid_ = nullptr;
        } else if (grid_ != g_classGrid || entries_.size() != cells || stride_ != Stride()) {
            grid_ = g_classGrid;
            stride_ = Stride();
            entries_.assign(cells, Members{});
        }
        return entries_;
    }
    void ForgetAll() { entries_.assign(entries_.size(), Members{}); }
    // Cells of the cycle for one class: the class grid's row length.
    static int Stride() { return g_daysPerCycle * g_periodsPerDay; }
    // Where the class of (day, period) of the first class lie.
    static std::size_t FirstOf(int day, int period) {
        return static_cast<std::size_t>(GridIndex(1, day, period) - 1) *
               static_cast<std::size_t>(g_classCount);
    }

  private:
    const int* grid_ = nullptr;
    int stride_ = 0;
    std::vector<Members> entries_;
};

MemberTable& Table() {
    static MemberTable table;
    return table;
}

template <bool kRoom>
int FirstClassPieceNaming(int day, int period, int member) {
    std::vector<Members>& entries = Table().Entries();
    if (entries.empty()) return 0;
    const Ask ask = kRoom ? GetPieceRoom : GetPieceTeacher;
    const std::size_t stride = static_cast<std::size_t>(MemberTable::Stride());
    const std::size_t first = MemberTable::FirstOf(day, period);
    std::size_t cell = static_cast<std::size_t>(GridIndex(1, day, period) - 1);
    for (int cls = 0; cls < g_classCount; ++cls, cell += stride) {
        const int piece = g_classGrid[cell];
        if (piece == 0) continue;
        Members& m = entries[first + static_cast<std::size_t>(cls)];
        if (m.piece != piece) {
            m.piece = piece;
            m.teachers = Collect(piece, GetPieceTeacher, m.teacher);
            m.rooms = Collect(piece, GetPieceRoom, m.room);
        }
        const int count = kRoom ? m.rooms : m.teachers;
        const bool names = count > kHeld ? Names(piece, ask, member)
                                         : Holds(kRoom ? m.room : m.teacher, count, member);
        if (names) return piece;
    }
    return 0;
}

}  // namespace

int FirstClassPieceNamingTeacher(int day, int period, int teacher) {
    return FirstClassPieceNaming<false>(day, period, teacher);
}

int FirstClassPieceNamingRoom(int day, int period, int room) {
    return FirstClassPieceNaming<true>(day, period, room);
}

void ForgetClassCellMembers(int cls, int day, int period) {
    std::vector<Members>& entries = Table().Entries();
    if (entries.empty() || cls < 1 || cls > g_classCount || day < 1 || day > g_daysPerCycle ||
        period < 1 || period > g_periodsPerDay) {
        return;
    }
    entries[MemberTable::FirstOf(day, period) + static_cast<std::size_t>(cls - 1)].piece = kUnknown;
}

void ForgetAllClassCellMembers() {
    Table().ForgetAll();
}

}  // namespace kvr
