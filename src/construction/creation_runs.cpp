#include "construction/creation_runs.h"

#include <vector>

#include "base/host.h"
#include "construction/auto_create.h"
#include "construction/board_checkpoint.h"
#include "construction/evaluation_memo.h"
#include "construction/improvement_pass.h"
#include "construction/piece_facts.h"
#include "construction/repair_allowance.h"
#include "construction/repair_focus.h"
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
    // Passes in a row that left the week no better.
    int fruitless = 0;
    const HeldRepairAllowance allowance(kOptimiseTrials);
    for (int direction = 0; passes < kMaxOptimisePasses; direction = 1 - direction) {
        if (passes > 0 && RepairAllowanceSpent()) break;
        if (ConfirmStop("最適化を中止しますか。", "最適化")) break;
        checkpoint.Take();
        const std::vector<char> redBefore = RedClassCells();
        g_improveMode = 0;
        const int result = g_optimisePass(kPassOptimise, direction, week);
        ++passes;
        // Chains repair their own cell but may break others, and a chain
        // that fails keeps the exchanges it made: what a pass claims says
        // nothing about the week, so only the week itself is compared. The
        // loop never leaves the week worse than it found it, not even when
        // the user stopped it in the middle of a pass.
        BoardQuality now = MeasureRescoredWeek(week);
        // Chains that bring yellow cells down often push a piece into a
        // cell where it is red: a swap round, which works on red cells
        // only, mends what it can before the week is judged, so the pass
        // and its mending are kept or taken back together. It chains only
        // from the cells the pass turned red. A pass cut short by the
        // allowance is judged as it stands.
        if (now.red > quality.red && result != -1 && !RepairAllowanceSpent()) {
            const HeldRepairFocus focus(redBefore);
            RunSwapRoundInUse(0, week);
            now = MeasureRescoredWeek(week);
        }
        if (quality.BetterThan(now)) checkpoint.Restore();
        if (result == -1) break;
        // A pass the other way starts its chains from other cells and
        // moves other pieces: only when that finds nothing better either
        // is the week as good as the passes make it.
        if (!now.BetterThan(quality)) {
            if (++fruitless == 2) break;
            continue;
        }
        fruitless = 0;
        quality = now;
    }
    RescoreBoard();
    return passes;
}

}  // namespace kvr
