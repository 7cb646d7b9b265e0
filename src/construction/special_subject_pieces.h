// The special subjects and pieces that the elective groups of the
// high-school edition stand for.
#pragma once

namespace kvr {

// Turns every elective group not yet expanded into special subjects (one
// per run of frames) and their pieces, then saves the kinds it changed.
// A group for which the tables have no room for all its rows is left as it
// is, the user is told, and nothing more is done.
void BuildSpecialSubjectPieces();

}  // namespace kvr
