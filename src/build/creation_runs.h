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
// a pass repairs a cell and lowers the red units or the penalty total, at
// most kMaxOptimisePasses; then rescore. The number of passes run.
inline constexpr int kMaxOptimisePasses = 20;
int RunOptimiseLoop(int week);

}  // namespace kvr
