// One table of a per-entity sheet (a class, teacher, room or student)
// written as the lines of a CSV or text filing (a file target) or of an
// XML export (2), each table the way the print template lays it out.
#pragma once

#include <string>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// The heading of the table: the entity's name cut to mc bytes and, for a
// teacher, the bracket of the extras that mcf asks for. kind 1 class,
// 2 teacher, 3 room (entity 1-based), 4 student (entity: its head row).
std::string PerEntityHeading(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int kind,
                             int entity);

// Writes the table of the entity for the shown week (0, 1, 2) into the
// export text: its heading and day headings, then one row of lines per
// period (CSV or text), or one <rowdata> per period holding a <piece> per
// day (XML). 1 when the entity is out of range, nothing being written.
int WritePerEntityTableExport(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int kind,
                              int entity, int week);

}  // namespace kvr
