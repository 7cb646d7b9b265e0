// The penalty of a placement: the highest priority among the creation
// conditions it breaks, with the broken conditions as bits in
// g_violationFlags; -1 when the piece cannot stand there at all.
#pragma once

namespace kvr {

// mode 1: a new placement (the piece is not on the board); mode 2: the
// piece stands booked there and its own bookings do not count against it.
// openNoLesson 1 accepts the school's "no lessons" cells of its classes.
int ComputePenalty(int piece, int day, int period, int mode, int openNoLesson);

// The check before a put: range, copies left, free cells, the week-2 mirror.
int EvaluatePlacement(int piece, int day, int period);
// As EvaluatePlacement, made anew even where the run holds it.
int EvaluatePlacementAnew(int piece, int day, int period);
// The check of a piece that stands booked already (its cells may hold the
// placeholder -1).
int EvaluatePlacedPiece(int piece, int day, int period, int openNoLesson);
// The larger penalty of a pair piece and its partner; -1 when either half
// cannot stand. Pieces of kind 50 and below: EvaluatePlacement.
int EvaluatePlacementWithPartner(int piece, int day, int period);
// As EvaluatePlacementWithPartner; for reversible pairs (kind 100 and above)
// also the reversed order, chosen when both reversed halves can stand at a
// strictly lower penalty. first names the half that goes first.
int EvaluatePairOrder(int piece, int day, int period, int* first);

// Start period of the partner of a pair half standing at period.
int PartnerStart(int piece, int partner, int period);

}  // namespace kvr
