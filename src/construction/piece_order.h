// The order in which automatic creation places the pieces: the hardest
// first.
#pragma once

namespace kvr {

// Entries of g_pieceOrder that are pieces (heads) to place.
extern int g_pieceOrderCount;

// Orders every piece row by its key, largest first (an exchange sort: equal
// keys are never exchanged with each other), writes each row's position
// into its order number and returns g_pieceOrderCount. Non-regular pieces
// come first, then regular ones by the load of their first teacher;
// continuation rows last.
int BuildPieceOrder();

// The exchange sort itself: pass i exchanges position i, key and order
// entry, with each later position whose key is above the key position i
// holds at that moment. Equal keys end where those exchanges carry them,
// which the piece order depends on; the later positions above a key are
// found through their range maxima rather than by comparing each one.
void SortKeysDescending(int* keys, int* order, int count);

}  // namespace kvr
