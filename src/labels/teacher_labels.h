// The labels of a piece seen from one teacher or room: its classes, and the
// subject and the other side (room for a teacher, teacher for a room) of
// the member row that the entity teaches in or is used by.
#pragma once

#include <string>
#include <vector>

#include "base/sheet_layout_rec.h"
#include "labels/cell_labels.h"

namespace kvr {

// The class line of a piece: its classes by the layout's joint mode (gouc
// 0 none, 1 all joined by "/", 2 the first, 3 the first and the third
// character of each further one), within mm characters and the label
// field; never a split character.
std::string FormatPieceClassLabel(int piece, const SheetLayoutRec& layout);
// mode 1 teacher, 2 room: subject, class and other-side labels of the
// member row whose teacher (room) is entity; -1 for a bad piece.
int FormatPieceLabelsForTeacher(int piece, int entity, int mode, const SheetLayoutRec& layout,
                                PieceLabels* labels, CellNameLists* names);
// The other side of the subject block's member row of entity.
int FormatSubjectRowLabels(int subjectRow, int entity, int mode, const SheetLayoutRec& layout,
                           PieceLabels* labels, CellNameLists* names);
// Line n (from 1) of a piece in the piece lists: the full labels on the
// first line, the n-th class on every line, and from the second line the
// n-th teacher and room.
int ComposePieceListTexts(int piece, int n, const SheetLayoutRec& layout, PieceLabels* labels);
// The distinct pieces that use the teacher (mode 1) or room (2) at a slot,
// in class order.
std::vector<int> CollectSlotPieces(int entity, int mode, int day, int period);

}  // namespace kvr
