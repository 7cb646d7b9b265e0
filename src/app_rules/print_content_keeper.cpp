#include "app_rules/print_content_keeper.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app_rules/screen_entry.h"
#include "data/grids.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"
#include "sheet/print_content_store.h"

namespace kvr {

namespace {

int& MarkAt(int* map, int entity, int day, int period) {
    return map[GridIndex(entity, day, period) - 1];
}

// A run of marks starts with its entry and goes on with -1, -2, ... in the
// periods after it; the run goes with its styles.
void ClearRun(int entity, int day, int period) {
    MarkAt(g_printEditIndex, entity, day, period) = 0;
    MarkAt(g_printEditStyle, entity, day, period) = 0;
    for (int k = 1;
         period + k <= g_periodsPerDay && MarkAt(g_printEditIndex, entity, day, period + k) == -k;
         ++k) {
        MarkAt(g_printEditIndex, entity, day, period + k) = 0;
        MarkAt(g_printEditStyle, entity, day, period + k) = 0;
    }
}

template <class Each>
void ForEachCell(int entities, Each each) {
    for (int e = 1; e <= entities; ++e)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) each(e, d, p);
}

const RowMap& EntityRows(const RowMoves& moves, int gridKind) {
    switch ((gridKind - 1) % 3) {
        case 0:
            return moves.classes;
        case 1:
            return moves.teachers;
        default:
            return moves.rooms;
    }
}

class PrintContentKeeper final : public RowDeleteWatcher {
  public:
    void BeforeRowsMove() override {
        sheet_ = 0;
        const int sheet = PrintContentStore::Sheet();
        const int gridKind = GridKindOfSheetIndex(sheet);
        if (gridKind == 0 || PrintContentStore::Count() == 0 || g_printEditIndex == nullptr ||
            g_printEditStyle == nullptr || g_cellsPerCycle <= 0)
            return;
        sheet_ = sheet;
        gridKind_ = gridKind;
        rows_ = GridEntityCount(gridKind);
        const int cells = rows_ * g_cellsPerCycle;
        index_.assign(g_printEditIndex, g_printEditIndex + cells);
        style_.assign(g_printEditStyle, g_printEditStyle + cells);
        // A whole-piece or whole-subject edit is written by the piece in its
        // cell: the piece is what it names.
        pieces_.assign(static_cast<std::size_t>(PrintContentStore::Count()) + 1, 0);
        for (int entry = 1; entry <= PrintContentStore::Count(); ++entry) {
            const PrintContentEdit edit = PrintContentStore::Entry(entry);
            if (edit.letter == 'A' || edit.letter == 'B')
                pieces_[static_cast<std::size_t>(entry)] =
                    GridCellPiece(gridKind, edit.entity, edit.day, edit.period);
        }
    }

    void AfterRowsMoved(const RowMoves& moves) override {
        const int sheet = std::exchange(sheet_, 0);
        if (sheet == 0) return;
        const RowMap& rows = EntityRows(moves, gridKind_);
        PutMarksBack(rows);
        bool changed = false;
        const int count =
            std::min(PrintContentStore::Count(), static_cast<int>(pieces_.size()) - 1);
        for (int entry = 1; entry <= count; ++entry) {
            PrintContentEdit edit = PrintContentStore::Entry(entry);
            // An edit whose entity was not found when it was read names no row.
            if (edit.letter == 'X' || edit.entity < 1) continue;
            edit.entity = rows(edit.entity);
            if (edit.letter == 'A' || edit.letter == 'B') {
                ClearRunsWithoutPiece(entry);
                const int piece = moves.pieces(pieces_[static_cast<std::size_t>(entry)]);
                if (edit.entity < 1 || piece < 1 ||
                    GridCellPiece(gridKind_, edit.entity, edit.day, edit.period) != piece) {
                    changed = true;
                    if (!FindMarkedPiece(entry, &edit)) edit.entity = 0;
                }
            }
            if (edit.entity < 1) {
                edit.letter = 'X';
                changed = true;
                ForEachCell(GridEntityCount(gridKind_), [entry](int e, int d, int p) {
                    if (MarkAt(g_printEditIndex, e, d, p) == entry) ClearRun(e, d, p);
                });
            }
            PrintContentStore::SetEntry(entry, edit);
        }
        if (changed) g_sheetChanged[sheet] = 1;
    }

  private:
    // The marks as they stood before, each row on the row its entity moved
    // to; the rows left over at the end hold none.
    void PutMarksBack(const RowMap& rows) const {
        const int cells = g_cellsPerCycle;
        const int cleared = std::max(rows_, GridEntityCount(gridKind_)) * cells;
        std::fill(g_printEditIndex, g_printEditIndex + cleared, 0);
        std::fill(g_printEditStyle, g_printEditStyle + cleared, 0);
        for (int old = 1; old <= rows_; ++old) {
            const int now = rows(old);
            if (now < 1) continue;
            const auto from = static_cast<std::ptrdiff_t>(old - 1) * cells;
            const auto to = static_cast<std::ptrdiff_t>(now - 1) * cells;
            std::copy(index_.begin() + from, index_.begin() + from + cells, g_printEditIndex + to);
            std::copy(style_.begin() + from, style_.begin() + from + cells, g_printEditStyle + to);
        }
    }

    // A piece's edit shows no longer in the cells its deleted pieces left.
    void ClearRunsWithoutPiece(int entry) const {
        ForEachCell(GridEntityCount(gridKind_), [&](int e, int d, int p) {
            if (MarkAt(g_printEditIndex, e, d, p) == entry &&
                GridCellPiece(gridKind_, e, d, p) <= 0)
                ClearRun(e, d, p);
        });
    }

    // The first cell (in table order, day by day, period by period) that the
    // edit still marks: the edit is named by the piece there.
    bool FindMarkedPiece(int entry, PrintContentEdit* edit) const {
        bool found = false;
        ForEachCell(GridEntityCount(gridKind_), [&](int e, int d, int p) {
            if (found || MarkAt(g_printEditIndex, e, d, p) != entry) return;
            found = true;
            edit->entity = e;
            edit->day = d;
            edit->period = p;
        });
        return found;
    }

    int sheet_ = 0;  // 0: nothing to follow
    int gridKind_ = 0;
    int rows_ = 0;
    std::vector<int> index_, style_;
    std::vector<int> pieces_;
};

}  // namespace

void KeepPrintContentAcrossRowDeletes() {
    static PrintContentKeeper keeper;
    WatchRowDeletes(&keeper);
}

}  // namespace kvr
