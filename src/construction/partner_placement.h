// Pieces of pair kinds (above 50) move with their partner half; confirming
// a placement takes and puts it back whole.
#pragma once

namespace kvr {

// Puts the piece and, for a pair half, its partner beside it. With penalty
// -1 both are confirmed; otherwise each half is put at its own evaluation,
// and a half that cannot stand is not put (it stays to be placed). The
// result of the last put, -1 when it was refused.
int PutPieceWithPartner(int piece, int day, int period, int penalty, int draw);
int PutPieceWithPartnerEx(int piece, int day, int period, int penalty, int draw, void* board);
// Takes the piece's run containing period and, for a pair half, its
// partner; the result of the last take.
int TakePieceWithPartner(int piece, int day, int period, int draw);
int TakePieceWithPartnerEx(int piece, int day, int period, int draw, void* board);

// Confirms the piece in the class cell, or releases a confirmed one to its
// evaluated penalty, then rescores the board. 0 when the cell holds no
// piece, else 1. A confirmed piece that could not stand where it is stays
// confirmed.
int TogglePieceConfirmed(int cls, int day, int period);

}  // namespace kvr
