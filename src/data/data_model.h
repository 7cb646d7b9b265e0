// The whole data model is allocated once at start-up, in a fixed order with
// sizes from the basic settings, and released once at exit.
#pragma once

namespace kvr {

// A piece count entered in the school information sizes the piece table.
extern int g_pieceCountChanged;
extern int g_newPieceCount;

// Allocates every block; 0, or -1 after the first block that could not be
// had ("メモリ不足です" captioned with that block's name was shown).
// Whatever it returns, FreeDataModel releases what was obtained.
int AllocDataModel();
int AllocDataModelBlocks();
// Zeroes the grids in use and the counts of the loaded kinds.
void ClearDataModel();
int FreeDataModel();

}  // namespace kvr
