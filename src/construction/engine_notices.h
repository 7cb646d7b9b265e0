// Faults in the data that the engine meets while it evaluates: each is told
// to the user once, not once per cell, until the links are resolved again.
#pragma once

namespace kvr {

// A piece on the board has no subject link: shown once ("ERROR!").
void ReportPieceWithoutSubject();
// True once that has been shown (until the notices are forgotten).
bool PieceWithoutSubjectReported();
// Forgets what was reported (the links were resolved again).
void ResetEngineNotices();

}  // namespace kvr
