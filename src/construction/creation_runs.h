// The runs of the creation console as whole sequences, shared by the
// console screen and the command-line runner: automatic creation with its
// swap rounds, and the optimisation loop.
#pragma once

namespace kvr {

// Options the console's automatic-creation dialog starts with.
void ResetAutoCreateOptions();

// Recount, automatic creation (and swaps) of the week, rescore. 0.
int RunAutoCreateCommand(int week);

// Rescore, then optimisation passes forward and backward alternately while
// they make the week better (BoardQuality: fewer red units; as many and
// fewer violations of the highest priorities; or as many of those and a
// lower penalty total). A pass that leaves more red units is followed by a
// swap round, and the two are judged together; what makes the week worse
// is taken back. The loop ends after two passes in a row (one each way)
// that left the week no better, on a stop the user confirms, after
// kMaxOptimisePasses passes, or before a pass that would take the class
// cells the passes and swap rounds visit beyond kOptimiseCellVisits (the
// first pass always runs). A cancel request left from before is dropped.
// Then rescore. The number of passes run.
inline constexpr int kMaxOptimisePasses = 20;
// Twenty passes over a school of 900 class cells, three over one at the
// limits (100 classes of 63 cells), where a pass costs about as much as
// the whole creation before it.
inline constexpr int kOptimiseCellVisits = 18900;
int RunOptimiseLoop(int week);

// The pass the loop runs (type, reverse, week; the pass's result, -1 when
// stopped); nullptr restores the real optimisation pass.
using OptimisePass = int (*)(int type, int reverse, int week);
void SetOptimisePass(OptimisePass pass);

}  // namespace kvr
