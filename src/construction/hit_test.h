// Which cell of a board's sheet a mouse point falls in. The screens copy
// the numbers of their on-screen sheet layout into SheetHitLayout; the sheet
// character metrics come with it.
#pragma once

namespace kvr {

struct SheetHitLayout {
    int cellWidth = 0;      // characters per cell (mm)
    int gapMode = 0;        // 0 none, 1 half a character, 2 one character (ml)
    int linesPerRow = 1;    // lines of one period row (ksu)
    int columnsShown = 0;   // xx
    int rowsShown = 0;      // yy
    int nameWidth = 0;      // characters of the entity-name column (mch)
    int firstColumn = 0;    // sx
    int firstRow = 0;       // sy
    double charWidth = 0;   // g_sheetCharWidth
    double lineHeight = 0;  // g_sheetLineHeight
};

// 0 with the 1-based column and row under (x, y), 1 when the point lies
// outside the cells (the outputs are then left as they were).
// One entity: days across, periods down; the first shown column and row
// are added.
int HitTestEntityGrid(const SheetHitLayout& layout, int left, int top, int x, int y, int* column,
                      int* row);
// All entities: day-periods across, entities down.
int HitTestAllEntitiesGrid(const SheetHitLayout& layout, int left, int top, int x, int y,
                           int* column, int* row);
// All entities transposed: entities across, day-periods down.
int HitTestAllEntitiesTransposed(const SheetHitLayout& layout, int left, int top, int x, int y,
                                 int* column, int* row);

}  // namespace kvr
