// Automatic creation: every piece with copies left is placed in the piece
// order, each copy in the first cell below the consider threshold from a
// random start, else in the cell with the lowest penalty; hard pieces may
// push easier ones out, which later passes place again.
#pragma once

#include "construction/board_checkpoint.h"

namespace kvr {

// 1 create all, 2 only the "one on Saturday" pieces onto day 6, 0 none.
extern int g_autoCreateOption;
// 1 one swap pass, 2 repeated passes, 0 none.
extern int g_swapOption;
// Repeated swap passes stop when the red units of the week are at most this.
extern int g_stopRedCount;
// Where the next search starts (the Saturday search uses the period).
extern int g_autoNextDay;
extern int g_autoNextPeriod;
// Placement passes over the piece order made by the last run.
extern int g_autoCreatePasses;

// The piece order screen releases a piece from automatic creation.
inline constexpr int PIECE_MARK_RELEASED = 0x1000;

// A swap pass over the week (0 or 1): 0 or -1 when nothing more can be done.
// The swap passes set it; without one the run places pieces only.
using SwapRound = int (*)(int toggle, int week);
void SetSwapRound(SwapRound round);
// The swap round set (the real one unless a stand-in was set).
int RunSwapRoundInUse(int toggle, int week);

// The week rescored, then measured: what the console shows afterwards, and
// what every run that compares weeks compares. Pieces that can no longer
// stand are taken off by the rescore.
BoardQuality MeasureRescoredWeek(int week);

// The run for week 0 or 1 (week 2 of the variable two-week mode). Asks the
// host before it stops on a cancel request. 0.
int RunAutoCreate(int week);
// -1 when the piece has no copy left in the week or none could be placed;
// else the result of AutoPlacePiece or AutoPlaceSaturdayPiece.
int AutoPlaceOne(int position, int piece, int force, int week);
// 0 every copy placed, 1 and a blocker was taken out on the way, -1 a copy
// found no cell, 99 the piece has no valid class.
int AutoPlacePiece(int piece, int force, int week);
// One copy of a "one on Saturday" piece onto day 6: 99 not applicable, -1
// no period, else 0 or 1 as AutoPlacePiece.
int AutoPlaceSaturdayPiece(int piece, int force);
// Week 2 of the variable two-week mode starts as a copy of week 1. 1.
int CopyWeekOneToWeekTwo();

}  // namespace kvr
