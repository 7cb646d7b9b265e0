#include "build/creation_runs.h"

#include "base/host.h"
#include "build/auto_create.h"
#include "build/board_checkpoint.h"
#include "build/improvement_pass.h"
#include "build/rescore.h"
#include "build/run_progress.h"

namespace kvr {

void ResetAutoCreateOptions() {
    g_autoCreateOption = 1;
    g_swapOption = 1;
    g_stopRedCount = 0;
}

int RunAutoCreateCommand(int week) {
    RecountPlacementStats();
    RunAutoCreate(week);
    RescoreBoard();
    return 0;
}

int RunOptimiseLoop(int week) {
    RescoreBoard();
    CurrentHost().ClearCancelRequest();
    int passes = 0;
    int direction = 0;
    RecountPlacementStats();
    BoardQuality quality = MeasureBoard(week);
    BoardCheckpoint checkpoint;
    while (passes < kMaxOptimisePasses) {
        if (ConfirmStop("最適化を中止しますか。", "最適化")) break;
        checkpoint.Take();
        g_improveMode = 0;
        const int result = RunImprovementPass(kPassOptimise, direction, week);
        ++passes;
        direction = 1 - direction;
        RecountPlacementStats();
        if (result <= 0) break;
        // A chain may repair its cell and break others: a pass that leaves
        // the week worse is taken back, and one that does not make it
        // better ends the loop.
        const BoardQuality now = MeasureBoard(week);
        if (quality.BetterThan(now)) {
            checkpoint.Restore();
            break;
        }
        if (!now.BetterThan(quality)) break;
        quality = now;
    }
    RescoreBoard();
    return passes;
}

}  // namespace kvr
