// The rows the detail screens show and act on, held program-wide: the
// teacher, class or room of the piece screens with the pieces listed for
// it, the special subject of its detail screen, the elective group of its
// detail and selection-list screens. They follow every change of the
// tables' order in the core, once, before any screen hears, so that a
// screen's command acts on the row it shows; a row deleted leaves its
// screens showing nothing.
#pragma once

#include <string>

#include <vector>
#include "data/row_delete_watch.h"

namespace kvr {

// The counts or detail screen type whose kind of entity (teachers, classes
// or rooms) g_pieceDetailRow names; 0 until one chose.
extern int g_pieceDetailKind;

// A counts or detail screen of teachers, classes or rooms chose the row.
void ChoosePieceDetailRow(int screenType, int row);

// What the detail screens show, each row named by what it is (NamedRow; ""
// for nothing).
struct ShownDetailRows {
    std::string pieceEntity;
    std::vector<std::string> listedPieces;
    std::string specialSubject;
    std::string electiveGroup;
    bool operator==(const ShownDetailRows&) const = default;
};
ShownDetailRows ReadShownDetailRows();

// What the counts or detail screen of pieces of the type shows: the
// teacher, class or room chosen and the pieces listed for it, named; none
// while the chosen row is of another kind.
ScreenRows ShownPieceDetailRows(int screenType);

// The n-th elective group (from 0), as its detail and selection list hold
// it, named by what it is; "" for none.
std::string NamedElectiveGroup(int group);

}  // namespace kvr
