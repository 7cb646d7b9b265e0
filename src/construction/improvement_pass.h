// Repair passes over the week: a swap pass works on red cells after
// automatic creation, an optimisation pass on yellow and red cells; each
// bad cell starts a chain of at most ten exchanges.
#pragma once

namespace kvr {

// 3 during a swap pass, 0 during optimisation; read (and reset to 0) when a
// pass starts, it chooses how violations are classified.
extern int g_improveMode;

inline constexpr int kPassSwap = 1;
inline constexpr int kPassOptimise = 2;
inline constexpr int kMaxChainLinks = 10;

// One pass of the given type over the week, forward or (reverse 1)
// backward over classes, days and periods. The number of chains that
// brought their cell below the consider threshold; -1 when cancelled.
int RunImprovementPass(int type, int reverse, int week);

// One chain from the bad cell (cls, day, period): at most kMaxChainLinks
// exchanges, each moving the piece that still stands in the way. True when
// the cell was brought below the consider threshold; links tells how many
// exchanges were tried.
bool RunRepairChain(int type, int reverse, int week, int classifyMode, int cls, int day, int period,
                    int* links);

// A swap round: the relocation pre-pass, a forward swap pass and a recount
// of the statistics. The pass's result. (toggle has no effect.)
int RunSwapRound(int toggle, int week);

// The red units of the week in the statistics (both groups).
int RedUnits(int week);
// The sum of the penalties of the placed cells of the week.
int PenaltyTotal(int week);

}  // namespace kvr
