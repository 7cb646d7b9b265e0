// The runs of the creation console as whole sequences, shared by the
// console screen and the command-line runner: automatic creation with its
// swap rounds, and the optimisation loop.
#pragma once

#include <cstdint>

namespace kvr {

// Options the console's automatic-creation dialog starts with.
void ResetAutoCreateOptions();

// Recount, automatic creation (and swaps) of the week, rescore. 0.
int RunAutoCreateCommand(int week);

// Rescore, then optimisation passes forward and backward alternately while
// they make the week better (BoardQuality: fewer red units; as many and
// fewer violations of the highest priorities; or as many of those and a
// lower penalty total). A pass that leaves more red units is followed by a
// swap round that chains from the cells the pass turned red, and the two
// are judged together; what makes the week worse is taken back. The loop
// ends after two passes in a row (one each way) that left the week no
// better, on a stop the user confirms, after kMaxOptimisePasses passes, or
// once its chains have tried kOptimiseTrials target cells (the first pass
// always starts; a pass stops before its next chain when they are spent).
// A cancel request left from before is dropped. Then rescore. The number
// of passes run.
inline constexpr int kMaxOptimisePasses = 20;
// About two passes over a school at the limits (100 classes of 63 cells),
// where each costs about as much as the whole creation before it; the
// passes over a school of 36 classes try a tenth of it.
inline constexpr std::int64_t kOptimiseTrials = 1300000;
int RunOptimiseLoop(int week);

// The pass the loop runs (type, reverse, week; the pass's result, -1 when
// stopped); nullptr restores the real optimisation pass.
using OptimisePass = int (*)(int type, int reverse, int week);
void SetOptimisePass(OptimisePass pass);

}  // namespace kvr
