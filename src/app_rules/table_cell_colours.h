// The colours a table's cell is painted in: the cursor cell (or row) in
// reversed colours, the cursor's row in cell mode, a flagged row. Shared by
// the list table and the matrix table, which hold the same colour members.
#pragma once

#include "base/canvas.h"

namespace kvr {

struct CellColours {
    Colour back;
    Colour fore;
};

template <typename Table>
CellColours TableCellColours(const Table& table, int column, int row) {
    const bool flagged = table.flagMode == 1 && table.GetRowFlag(row) == 1;
    const bool onCursorRow = row == table.currentRow;
    const bool cursor = onCursorRow && (table.cursorMode == 1 ||
                                        (table.cursorMode == 0 && column == table.currentColumn));
    if (cursor) {
        if (flagged) return {table.flaggedText, table.flaggedBack};
        return {table.textColour, table.backColour};
    }
    if (table.cursorMode == 0 && onCursorRow) return {table.currentRowBack, table.currentRowText};
    if (flagged) return {table.flaggedBack, table.flaggedText};
    return {table.backColour, table.textColour};
}

}  // namespace kvr
