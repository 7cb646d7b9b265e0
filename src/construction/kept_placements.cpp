/*
 * Saves the board as timetable lines, one list for each pass, and puts them back after the piece
 * tables have been built anew. The row-delete watcher uses this in two halves: it takes the lines
 * before rows move and rebuilds once they have moved.
 */
#include "construction/kept_placements.h"

#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/grids.h"
#include "data/row_delete_watch.h"
#include "data/tables.h"

namespace kvr {

namespace {

class BoardKeeper : public RowDeleteWatcher {
  public:
    void BeforeRowsMove() override {
        // A board not built yet is emptied by its first build anyway.
        active_ = g_timetableBuilt != 0 && g_classGrid != nullptr;
        if (active_) kept_ = KeptPlacements::Take();
    }
    void AfterRowsMoved(const RowMoves&) override {
        if (!active_) return;
        active_ = false;
        kept_.RebuildBoard();
        // Drops the saved lines, which are of no use after the rebuild.
        kept_ = KeptPlacements();
    }

  private:
    bool active_ = false;
    KeptPlacements kept_;
};

}  // namespace

KeptPlacements KeptPlacements::Take() {
    KeptPlacements kept;
    if (g_classGrid == nullptr) return kept;
    for (int pass = 0; pass < TimetablePassCount(); ++pass)
        kept.passes_.push_back(TimetableLinesOfPass(pass));
    return kept;
}

bool KeptPlacements::empty() const {
    for (const auto& lines : passes_) {
        if (!lines.empty()) return false;
    }
    return true;
}

int KeptPlacements::RebuildBoard() const {
    // Read before the reset and written back at the end, so nothing done in between can alter the
    // flag.
    const int modified = g_timetableModified;
    const int result = ResetTimetableBuild();
    if (!empty()) {
        // The index is the pass number, since Take stored the lists in that order.
        for (std::size_t pass = 0; pass < passes_.size(); ++pass)
            PutTimetableLines(passes_[pass], static_cast<int>(pass));
        RescoreBoard();
    }
    g_timetableModified = modified;
    return result;
}

void KeepBoardAcrossRowDeletes() {
    // Static, because the watch list keeps using the keeper after this function returns.
    static BoardKeeper keeper;
    WatchRowDeletesFirst(&keeper);
}

}  // namespace kvr
