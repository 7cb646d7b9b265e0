/*
 * Keeps the table's sizes, view and cursor, and does the arithmetic between rows, columns and
 * pixels without drawing. Layout works out how many rows and columns fit, pulls view and cursor
 * into range and places the bars. ColumnX, RowY and HitTest rely on those results, so Layout comes
 * first and again after a change of counts or widths. Both scroll directions run through one
 * routine that moves the first visible index and the cursor together.
 */
#include "app_rules/matrix_table_model.h"

#include <algorithm>
#include <cstring>

namespace kvr {

// Values are mostly stored as given; a first row or cursor out of range is corrected only by the
// next Layout. Codes 6 and 25 have no case because Layout computes them, and unknown codes are
// ignored.
void MatrixTableModel::SetAttr(int code, int value, int index) {
    switch (code) {
        case 1:
            top = value;
            break;
        case 2:
            left = value;
            break;
        case 3:
            fixedColumnCount = std::min(value, 15);
            // Held to the 15 widths that code 4 can set, so a value of 20 is stored as 15.
            break;
        case 4:
            if (index >= 0 && index <= 14) fixedWidths[index] = value;
            break;
        case 5:
            rowCount = value;
            break;
        case 7:
            firstRow = value;
            break;
        case 8:
            currentColumn = value;
            break;
        case 9:
            currentRow = value;
            break;
        case 10:
            padding = value;
            break;
        case 11:
            cursorMode = value;
            break;
        case 22:
            flagMode = value;
            break;
        case 24:
            columnCount = value;
            break;
        case 26:
            firstColumn = value;
            break;
        case 27:
            dataColumnWidth = value;
            break;
        case 28:
            fixedColumnWidth = value;
            break;
        default:
            break;
    }
}

// An unknown code or a width index outside 0 to 14 gives 0, which a caller cannot tell from a
// stored 0.
int MatrixTableModel::GetAttr(int code, int index) const {
    switch (code) {
        case 1:
            return top;
        case 2:
            return left;
        case 3:
            return fixedColumnCount;
        case 4:
            return index >= 0 && index <= 14 ? fixedWidths[index] : 0;
        case 5:
            return rowCount;
        case 6:
            return visibleRows;
        case 7:
            return firstRow;
        case 8:
            return currentColumn;
        case 9:
            return currentRow;
        case 10:
            return padding;
        case 24:
            return columnCount;
        case 25:
            return visibleColumns;
        case 26:
            return firstColumn;
        case 27:
            return dataColumnWidth;
        case 28:
            return fixedColumnWidth;
        default:
            return 0;
    }
}

void MatrixTableModel::SetHeadings(const char* text) {
    // Clearing the whole buffer and copying at most one byte less than its size keeps the text
    // terminated; null leaves it empty.
    std::memset(headings, 0, sizeof headings);
    if (text != nullptr) std::strncpy(headings, text, sizeof headings - 1);
}

int MatrixTableModel::ColumnX(int column) const {
    const int first = std::max(firstColumn, 0);
    // The answer -1 means out of view: with first 3 and four visible columns, 3 to 6 have a place
    // and 7 has none.
    if (column < first || column >= first + visibleColumns) return -1;
    return DataBandLeft() + (column - first) * ColumnPitch();
}

int MatrixTableModel::RowY(int row) const {
    const int first = std::max(firstRow, 0);
    if (row < first || row >= first + visibleRows) return -1;
    // The 2 skips the two heading lines: with top 10, line height 17 and first row 5, row 7 lies
    // at 10 + 4 * 17 = 78.
    return top + (row - first + 2) * lineHeight;
}

void MatrixTableModel::Layout(const MatrixMetrics& m, int l, int t, int right, int bottom,
                              ScrollBarPlace* vBar, ScrollBarPlace* hBar) {
    // l and t are not copied into left and top, which drawing and hit tests read, so the owner
    // must set those to the same values.
    charWidth = m.charWidth;
    lineHeight = m.lineHeight;
    const int h = lineHeight > 0 ? lineHeight : 1;
    // Two heading lines and the horizontal bar come off first: from 0 to 400 with lines of 17 and
    // a bar of 16, 350 / 17 gives 20 rows. The minimum of 1 also keeps the clamp of the cursor
    // below valid, as its upper bound may not fall under its lower one.
    visibleRows = std::max((bottom - 2 * h - m.hBarHeight - t) / h, 1);
    fixedBandWidth = fixedColumnCount * ColumnPitch();
    const int columnChars = std::max(dataColumnWidth * charWidth, 1);
    visibleColumns = std::max((right - fixedBandWidth - m.vBarWidth - l) / columnChars, 1);
    visibleColumns = std::min(visibleColumns, std::max(columnCount, 1));
    totalHeight = h * (visibleRows + 2);

    // After the last cell's last pixel: the band starts one pixel into
    // its first column's pitch, so the bar does too.
    vBar->x = l + fixedBandWidth + 1 + ColumnPitch() * visibleColumns;
    vBar->y = t + 2 * h;
    vBar->width = m.vBarWidth;
    vBar->height = h * visibleRows + 1;
    // The range ends at the last useful first row, not the last row: 50 rows with 20 visible give
    // 30.
    vBar->rangeMax = std::max(rowCount - visibleRows, 0);
    // After rows were removed or the area grew, the view moves back to fill the window: 50 rows,
    // 20 visible and first row 40 become first row 30.
    if (rowCount - firstRow < visibleRows) firstRow = std::max(rowCount - visibleRows, 0);
    currentRow = std::clamp(currentRow, firstRow, firstRow + visibleRows - 1);
    vBar->position = firstRow;

    hBar->x = l + fixedBandWidth;
    hBar->y = t + (visibleRows + 2) * h;
    hBar->width = ColumnPitch() * visibleColumns;
    hBar->height = m.hBarHeight;
    hBar->rangeMax = std::max(columnCount - visibleColumns, 0);
    if (columnCount - firstColumn < visibleColumns)
        firstColumn = std::max(columnCount - visibleColumns, 0);
    currentColumn = std::clamp(currentColumn, firstColumn, firstColumn + visibleColumns - 1);
    hBar->position = firstColumn;
}

namespace {

// One scrolling axis: first visible, cursor, count and window size.
int ScrollAxis(int code, int position, bool backHeld, bool onHeld, int cursorMode, int count,
               int visible, int& first, int& current) {
    const int oldFirst = first;
    const int oldCurrent = current;
    const int rangeMax = std::max(count - visible, 0);
    // A held arrow key takes precedence over the scroll code and moves the cursor, with the view
    // following only at its edge. Without a cursor (mode -1) the keys are passed over and the code
    // scrolls the view.
    if (backHeld && cursorMode != -1) {
        current = std::max(current - 1, 0);
        if (current < first) first = current;
    } else if (onHeld && cursorMode != -1) {
        current = std::min(current + 1, count - 1);
        // With 20 visible from 0, a cursor going from 19 to 20 moves first to 1, so the cursor
        // stays on the last line.
        if (current >= first + visible) first = current - visible + 1;
    } else {
        int step = 0;
        switch (code) {
            case kMatrixLineBack:
                step = -1;
                break;
            case kMatrixLineOn:
                step = 1;
                break;
            case kMatrixPageBack:
                step = -5;
                break;
            case kMatrixPageOn:
                step = 5;
                break;
            case kMatrixThumbTrack:
                // The position is taken unclamped, so it must come from a bar holding the range
                // Layout gave.
                first = current = position;
                break;
            default:
                return 0;
        }
        if (code != kMatrixThumbTrack) {
            // Near the end a page step is shortened: with 50 rows, 20 visible and first 28, five
            // on gives 33, held to 30. The cursor moves only if the view left it behind: going
            // back from 10 to 5 pulls a cursor on 29 to 24.
            first = std::clamp(first + step, 0, rangeMax);
            if (step < 0 && current > first + visible - 1) current = first + visible - 1;
            if (step > 0 && current < first) current = first;
        }
    }
    return first != oldFirst || current != oldCurrent ? 1 : 0;
}

}  // namespace

int MatrixTableModel::OnVScroll(int code, int position, bool upHeld, bool downHeld,
                                int* newPosition) {
    const int changed = ScrollAxis(code, position, upHeld, downHeld, cursorMode, rowCount,
                                   visibleRows, firstRow, currentRow);
    // Filled in whether or not anything changed, so the caller can always put the bar there.
    if (newPosition != nullptr) *newPosition = firstRow;
    return changed;
}

int MatrixTableModel::OnHScroll(int code, int position, bool leftHeld, bool rightHeld,
                                int* newPosition) {
    const int changed = ScrollAxis(code, position, leftHeld, rightHeld, cursorMode, columnCount,
                                   visibleColumns, firstColumn, currentColumn);
    if (newPosition != nullptr) *newPosition = firstColumn;
    return changed;
}

int MatrixTableModel::HitTest(int x, int y) {
    const int bandLeft = DataBandLeft();
    const int bandEnd = bandLeft + visibleColumns * ColumnPitch() + 1;
    const int h = lineHeight;
    // A miss returns before the cursor is touched; the line height check also guards the division
    // below.
    if (h <= 0 || x < bandLeft || x >= bandEnd) return -1;
    if (y < top + 2 * h || y >= top + totalHeight) return -1;
    // With top 10, lines of 17 and first row 5, y 80 gives 36 / 17 = 2, so row 7.
    const int r = (y - top - 2 * h) / h + firstRow;
    // An empty slot below a short list moves no cursor.
    if (rowCount < visibleRows && r >= rowCount) return -1;
    currentRow = r;
    const int index = (x - bandLeft) / std::max(ColumnPitch(), 1);
    currentColumn = firstColumn + (index < visibleColumns ? index : 0);
    return r;
}

}  // namespace kvr
