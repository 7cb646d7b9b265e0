// One teacher or room cell of a sheet: its three texts, its colour and
// tooltip, drawn or written into the export lines.
#pragma once

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "labels/cell_labels.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

struct TeacherRoomCellTexts {
    std::string subject;
    std::string cls;
    std::string other;  // the teacher or the room
    std::string tooltip;
    int colourClass = 7;
    bool drawn = true;  // false: a room line with nothing to show
};

// kind 1 teacher, 2 room; roomLine picks the piece of a printed room slot.
TeacherRoomCellTexts ComposeCellTexts(const SheetDrawContext& ctx, int entity, int day, int period,
                                      const SheetLayoutRec& layout, int kind, int roomLine);
// -1 when the entity is out of range, else 0. A negative period marks the
// last shown column.
int DrawTeacherRoomSheetCell(const SheetDrawContext& ctx, int entity, int day, int period, int y,
                             int x, int kind, const SheetLayoutRec& layout, Canvas& canvas,
                             int subRowCount, int subRow, int charPos);

}  // namespace kvr
