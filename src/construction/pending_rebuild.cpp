#include "construction/pending_rebuild.h"

#include "construction/board_state.h"
#include "construction/kept_placements.h"
#include "construction/rescore.h"
#include "data/tables.h"

namespace kvr {

bool RunPendingRebuild(int* result) {
    switch (g_rebuildNeeded) {
        case 1:
            // Only the blocked times changed: nothing to count.
            RefreshAvailabilityAndBoard();
            return true;
        case 2: {
            const int out = RelinkAndRescoreBoard();
            if (result != nullptr) *result = out;
            return true;
        }
        case 3: {
            // The board built anew from the tables keeps what stands on it:
            // the grids name every piece rightly at every moment, and the
            // work copy may be older than the board.
            const int out = KeptPlacements::Take().RebuildBoard();
            g_rebuildNeeded = 0;
            if (result != nullptr) *result = out;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace kvr
