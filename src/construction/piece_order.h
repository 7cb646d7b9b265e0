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

}  // namespace kvr
