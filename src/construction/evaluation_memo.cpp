#include "construction/evaluation_memo.h"

#include <algorithm>
#include <cstring>

#include "construction/class_day_subjects.h"
#include "construction/piece_facts.h"
#include "data/grids.h"
#include "data/room_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

EvaluationMemo* g_heldMemo = nullptr;

// A megabyte at most: the school at the limits comes back to far more cells
// than 2^14 entries keep (one evaluation in thirteen was one made before),
// while beyond 2^16 a table spares next to none and waits on memory longer.
constexpr int kMostMemoBits = 16;
constexpr int kFewestMemoBits = 8;

std::uint64_t Mix(std::uint64_t h, std::uint64_t value) {
    h ^= value;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

std::uint64_t Pack(int high, int low) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32 |
           static_cast<std::uint32_t>(low);
}

bool StandsOnDay(const int* week, int day, int piece) {
    if (day < 1 || day > g_daysPerCycle) return false;
    const int* row = week + (day - 1) * g_periodsPerDay;
    for (int p = 0; p < g_periodsPerDay; ++p) {
        if (row[p] == piece) return true;
    }
    return false;
}

// A row of cells, read two to a word. Each step is one-to-one in the
// digest so far, and the fold at the end carries the high halves' bits
// down for the steps after.
inline std::uint64_t MixRow(std::uint64_t h, const int* row, int count) {
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        std::uint64_t word = 0;
        std::memcpy(&word, row + i, sizeof word);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    }
    if (i < count) h = (h ^ static_cast<std::uint32_t>(row[i])) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 32);
}

// The class's day read by the class checks: its pieces (the one before the
// run among them), which cells of the run are blocked and, for a piece of
// two hours, whether it stands on the days either side. The class itself is
// the piece's, which the digest names.
std::uint64_t MixClassDay(std::uint64_t h, const PieceFacts& facts, int cls, int piece, int day,
                          int period) {
    const int periods = g_periodsPerDay;
    const std::size_t base = static_cast<std::size_t>(cls - 1) * g_daysPerCycle * periods;
    const int* week = g_classGrid + base;
    h = MixRow(h, week + (day - 1) * periods, periods);
    const int* states = g_classCellState + base + (day - 1) * periods;
    std::uint64_t marks = 1;
    for (int p = period; p < period + facts.length; ++p) marks = marks * 2 + (states[p - 1] <= -9);
    if (facts.hours == 2) {
        marks = marks * 2 + StandsOnDay(week, day - 1, piece);
        marks = marks * 2 + StandsOnDay(week, day + 1, piece);
    }
    return Mix(h, marks);
}

}  // namespace

EvaluationMemo::EvaluationMemo(int bits) : entries_(std::size_t{1} << bits), shift_(64 - bits) {}

void EvaluationMemo::Reset(int bits) {
    const std::size_t count = std::size_t{1} << bits;
    if (entries_.size() == count) {
        std::fill(entries_.begin(), entries_.end(), Entry{});
    } else {
        entries_.assign(count, Entry{});
        entries_.shrink_to_fit();
    }
    shift_ = 64 - bits;
}

bool DigestEvaluationReads(int piece, int day, int period, std::uint64_t* digest) {
    // Only a run's pieces are known to keep their links; week 2 of the fixed
    // two-week mode is read through the mirror cells.
    const PieceFacts* facts = piece_detail::HeldFacts(piece);
    if (facts == nullptr || g_weekMode == 2 || g_classGrid == nullptr ||
        g_classCellState == nullptr) {
        return false;
    }
    // The run's cells must lie in the grid: the rows are read without bounds.
    if (day < 1 || day > g_daysPerCycle || period < 1 || facts->length < 1 ||
        period + facts->length - 1 > g_periodsPerDay) {
        return false;
    }
    // The days on which the piece stands at this period in each of its
    // classes, which the class checks read over the day's week.
    std::uint64_t column = 0;
    if (!PieceColumnWord(piece, period, &column)) return false;
    const PieceFactsTable& table = *piece_detail::g_heldPieceFacts;
    std::uint64_t h = Mix(Mix(0, Pack(piece, day << 16 | period)), column);
    for (int k = 1; k <= facts->classCount; ++k) {
        const int cls =
            k == 1 ? facts->class1 : table.Member(facts->classesAt, facts->classCount, k);
        if (cls > g_classCount) return false;
        if (cls > 0) h = MixClassDay(h, *facts, cls, piece, day, period);
    }
    // The teachers' days, counts and all: a group's capacity is held
    // against its counts, anyone else's day against the periods taken.
    if (g_teacherCellCount != nullptr) {
        for (int k = 1; k <= facts->teacherCount; ++k) {
            const int teacher =
                k == 1 ? facts->teacher1 : table.Member(facts->teachersAt, facts->teacherCount, k);
            if (teacher < 1 || teacher > g_maxTeachers) continue;
            h = MixRow(h,
                       g_teacherCellCount +
                           GridIndex(teacher, day, 1, g_daysPerCycle, g_periodsPerDay) - 1,
                       g_periodsPerDay);
        }
    }
    for (int k = 1; k <= facts->roomCount; ++k) {
        const int room = k == 1 ? facts->room1 : table.Member(facts->roomsAt, facts->roomCount, k);
        if (g_rooms == nullptr || room < 1 || room > g_roomCount) continue;
        // A capacity per grade reads the other classes of the grade.
        if (g_rooms[room - 1].gradeCapacity < g_rooms[room - 1].capacity) return false;
        for (int p = period; p < period + facts->length; ++p) {
            h = Mix(h, Pack(p, GetRoomCellCount(room, day, p)));
        }
    }
    // The high bits, which choose the entry, are those of the last product,
    // where every bit of every value read has carried; 0 marks an entry
    // never kept.
    *digest = h | 1;
    return true;
}

EvaluationMemo* HeldEvaluationMemo() {
    return g_heldMemo;
}

int MemoBitsFor(int pieces, int cells) {
    const std::int64_t wanted = std::int64_t{std::max(pieces, 0)} * std::max(cells, 0) / 4;
    int bits = kFewestMemoBits;
    while (bits < kMostMemoBits && (std::int64_t{1} << bits) < wanted) ++bits;
    return bits;
}

HeldEvaluations::HeldEvaluations() {
    if (g_heldMemo != nullptr) return;
    // One table serves the process's runs, one after another.
    static EvaluationMemo memo(kFewestMemoBits);
    memo.Reset(MemoBitsFor(g_pieceCount, g_cellsPerCycle));
    g_heldMemo = &memo;
    holds_ = true;
}

HeldEvaluations::~HeldEvaluations() {
    if (holds_) g_heldMemo = nullptr;
}

}  // namespace kvr
