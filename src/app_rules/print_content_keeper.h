// The print-content edits name their cells by row: each entry its entity
// (the class, teacher or room of its sheet) and the marks a row per entity.
// A delete of such rows moves the rows after the deleted one up, and the
// board's rebuild across it empties every mark; the keeper puts both right
// in the same call, so that each edit names what it named before.
#pragma once

namespace kvr {

// From now on every delete of rows follows the edits held in the store:
// the marks come back on the rows their entities moved to; an edit whose
// entity is deleted goes, as one removed by 解除 does ('X'), and so does a
// whole-piece or whole-subject edit whose pieces are all deleted (one that
// keeps a piece is named by that piece). A sheet whose edits changed so is
// marked changed, so that its work set is written again. Called where edits
// come into the store; once is enough.
void KeepPrintContentAcrossRowDeletes();

}  // namespace kvr
