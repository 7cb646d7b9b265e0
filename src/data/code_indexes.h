// The table positions that records keep beside their codes (a piece's
// subject and class, a subject row's teacher and room, a member's subject).
// Every change of the order of rows shifts positions, so they are looked
// up again from the codes.
#pragma once

namespace kvr {

struct SubjectRec;

void RefreshCodeIndexes();

// A subject row's teacher and room positions from its codes, as the relink
// finds them: the none teacher is 0, the none room -2, a code no row holds
// -1. Whoever sets a subject row's codes links it at once, so that no
// screen or print reads a position the codes no longer name.
void LinkSubjectRow(SubjectRec* row);

}  // namespace kvr
