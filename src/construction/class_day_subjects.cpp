/*
 * Counts the subject names and areas in each class's day, and keeps day counts and column words
 * per piece. HoldClassDaySubjects lays out the slots from the held piece facts, and the first
 * query then fills the tables from the grid through Ready. After that each cell change adjusts
 * them, until a forget or a change of shape calls for a recount. A null g_counts marks the tables
 * as stale.
 */
#include "construction/class_day_subjects.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "construction/piece_facts.h"
#include "data/tables.h"

namespace kvr {

namespace class_day_detail {
std::uint16_t* g_counts = nullptr;
int g_classRows = 0, g_days = 0, g_periods = 0, g_stride = 0;
const int* g_grid = nullptr;
const Slots* g_slots = nullptr;
unsigned g_slotCount = 0;
Slots g_unknown;
std::uint16_t* g_pieceDays = nullptr;
std::uint64_t* g_columnWords = nullptr;
const std::uint64_t* g_classDayKeys = nullptr;
}  // namespace class_day_detail

namespace {

using namespace class_day_detail;

bool g_holding = false;
// Storage behind the pointers above. Refilling may move it, so Ready takes the pointers again each
// time.
std::vector<std::uint16_t> g_cells;
std::vector<std::uint16_t> g_pieceDayCells;
std::vector<Slots> g_pieceSlots;
std::vector<std::uint64_t> g_columns;
std::vector<std::uint64_t> g_dayKeys;

// Every bit of the value moves about half the bits of the result, and no
// two values share one (each step is one-to-one).
std::uint64_t ScatterBits(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    return x ^ (x >> 33);
}

// The column words of the grid as it stands, from the class days' keys.
void RecountColumns(std::vector<std::uint64_t>& columns) {
    columns.assign(static_cast<std::size_t>(g_slotCount) * g_periods, 0);
    for (int cls = 1; cls <= g_classRows; ++cls) {
        for (int day = 1; day <= g_days; ++day) {
            const std::uint64_t key =
                g_dayKeys[static_cast<std::size_t>(cls - 1) * g_days + (day - 1)];
            const int* row = g_classGrid + GridIndex(cls, day, 1, g_days, g_periods) - 1;
            for (int p = 0; p < g_periods; ++p) {
                // Pieces past the held facts have no column, and the bound keeps them from writing
                // outside the table.
                if (row[p] > 0 && static_cast<unsigned>(row[p]) < g_slotCount) {
                    // XOR undoes itself, so a later take removes the day by applying the same key
                    // again.
                    columns[static_cast<std::size_t>(row[p]) * g_periods + p] ^= key;
                }
            }
        }
    }
}

// The counts of the grid as it stands.
void Recount(std::vector<std::uint16_t>& cells, std::vector<std::uint16_t>& pieceDays) {
    cells.assign(static_cast<std::size_t>(g_classRows) * g_days * g_stride, 0);
    pieceDays.assign(static_cast<std::size_t>(g_slotCount) * g_days, 0);
    for (int cls = 1; cls <= g_classRows; ++cls) {
        for (int day = 1; day <= g_days; ++day) {
            std::uint16_t* block =
                cells.data() + (static_cast<std::size_t>(cls - 1) * g_days + (day - 1)) * g_stride;
            const int* row = g_classGrid + GridIndex(cls, day, 1, g_days, g_periods) - 1;
            for (int p = 0; p < g_periods; ++p) {
                if (row[p] <= 0) continue;
                // A piece without facts has one slot for both name and area, so it adds 2 there;
                // queries only ask whether that slot is 0.
                const Slots& slots = SlotsOf(row[p]);
                ++block[slots.name];
                ++block[slots.area];
                if (static_cast<unsigned>(row[p]) < g_slotCount) {
                    ++pieceDays[static_cast<std::size_t>(row[p]) * g_days + (day - 1)];
                }
            }
        }
    }
}

}  // namespace

bool class_day_detail::Ready() {
    if (!g_holding || g_classGrid == nullptr) return false;
    // The shape is stored before counting because both recounts size and index by it; queries
    // compare it with the live grid to notice a change.
    g_grid = g_classGrid;
    g_classRows = g_classCount;
    g_days = g_daysPerCycle;
    g_periods = g_periodsPerDay;
    Recount(g_cells, g_pieceDayCells);
    g_counts = g_cells.data();
    g_pieceDays = g_pieceDayCells.data();
    // The same keys in every run, so that a run goes as the one before.
    g_dayKeys.resize(static_cast<std::size_t>(g_classRows) * g_days);
    // Starts from 1 since ScatterBits(0) is 0, and a zero key would leave no trace in a word. The
    // keys must be filled before RecountColumns uses them.
    for (std::size_t at = 0; at < g_dayKeys.size(); ++at) g_dayKeys[at] = ScatterBits(at + 1);
    g_classDayKeys = g_dayKeys.data();
    RecountColumns(g_columns);
    g_columnWords = g_columns.data();
    return true;
}

// Dropping the pointer is enough: changes are then ignored, and the next query recounts.
void ForgetClassDaySubjects() {
    g_counts = nullptr;
}

bool ClassDaySubjectsMatchGrid() {
    if (g_counts == nullptr || g_grid != g_classGrid || g_classRows != g_classCount ||
        g_days != g_daysPerCycle || g_periods != g_periodsPerDay) {
        // Stale tables are not an error, as the next query rebuilds them before use.
        return true;
    }
    std::vector<std::uint16_t> fresh, freshPieceDays;
    Recount(fresh, freshPieceDays);
    std::vector<std::uint64_t> freshColumns;
    RecountColumns(freshColumns);
    return fresh == g_cells && freshPieceDays == g_pieceDayCells && freshColumns == g_columns;
}

void HoldClassDaySubjects() {
    const PieceFacts* rows = piece_detail::g_heldRows;
    const unsigned count = piece_detail::g_heldRowCount;
    int numbers = 0;
    for (unsigned i = 0; i < count; ++i) {
        // One more than the largest number in use. With 6 as the largest, names take slots 0-6,
        // areas 7-13, pieces without facts 14, and the stride is 15.
        numbers = std::max({numbers, rows[i].nameId + 1, rows[i].areaId + 1});
    }
    g_pieceSlots.assign(count + 1, Slots{});
    for (unsigned i = 0; i < count; ++i) {
        // Rows count from 0 and pieces from 1, so slot 0 stays unused.
        g_pieceSlots[i + 1] = {rows[i].nameId, numbers + rows[i].areaId};
    }
    g_stride = 2 * numbers + 1;
    g_unknown = {2 * numbers, 2 * numbers};
    g_slots = g_pieceSlots.data();
    g_slotCount = count + 1;
    g_holding = true;
    // Older counts follow another slot layout and cannot be carried over.
    g_counts = nullptr;
}

void ReleaseClassDaySubjects() {
    // From here Ready refuses, so queries report that no counts are held instead of reading the
    // cleared tables.
    g_holding = false;
    g_counts = nullptr;
    g_slots = nullptr;
    g_slotCount = 0;
    g_cells.clear();
    g_pieceDayCells.clear();
    g_pieceDays = nullptr;
    g_pieceSlots.clear();
    g_columns.clear();
    g_columnWords = nullptr;
    g_dayKeys.clear();
    g_classDayKeys = nullptr;
}

}  // namespace kvr
