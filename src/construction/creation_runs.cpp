#include "construction/creation_runs.h"

#include "base/host.h"
#include "construction/auto_create.h"
#include "construction/board_checkpoint.h"
#include "construction/evaluation_memo.h"
#include "construction/improvement_pass.h"
#include "construction/piece_facts.h"
#include "construction/rescore.h"
#include "construction/run_progress.h"

namespace kvr {

namespace {

OptimisePass g_optimisePass = RunImprovementPass;

}  // namespace

void SetOptimisePass(OptimisePass pass) {
    g_optimisePass = pass != nullptr ? pass : RunImprovementPass;
}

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
    const HeldPieceFacts facts;
    const HeldEvaluations evaluations;
    BoardQuality quality = MeasureRescoredWeek(week);
    // A stop asked for before the loop started is not for this run.
    CurrentHost().ClearCancelRequest();
    BoardCheckpoint checkpoint;
    int passes = 0;
    for (int direction = 0; passes < kMaxOptimisePasses; direction = 1 - direction) {
        if (ConfirmStop("最適化を中止しますか。", "最適化")) break;
        checkpoint.Take();
        g_improveMode = 0;
        const int result = g_optimisePass(kPassOptimise, direction, week);
        ++passes;
        // Chains repair their own cell but may break others, and a chain
        // that fails keeps the exchanges it made: what a pass claims says
        // nothing about the week, so only the week itself is compared. The
        // loop never leaves the week worse than it found it, not even when
        // the user stopped it in the middle of a pass.
        const BoardQuality now = MeasureRescoredWeek(week);
        if (quality.BetterThan(now)) {
            checkpoint.Restore();
            break;
        }
        if (result == -1 || !now.BetterThan(quality)) break;
        quality = now;
    }
    RescoreBoard();
    return passes;
}

}  // namespace kvr
