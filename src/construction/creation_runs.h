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
// each pass makes the week better: fewer red units, or as many and a lower
// penalty total. A pass that makes it worse is taken back and ends the
// loop, as does one that leaves it as good as it was, a stop the user
// confirms, or kMaxOptimisePasses passes. A cancel request left from
// before is dropped. Then rescore. The number of passes run.
inline constexpr int kMaxOptimisePasses = 20;
int RunOptimiseLoop(int week);

// The pass the loop runs (type, reverse, week; the pass's result, -1 when
// stopped); nullptr restores the real optimisation pass.
using OptimisePass = int (*)(int type, int reverse, int week);
void SetOptimisePass(OptimisePass pass);

}  // namespace kvr
