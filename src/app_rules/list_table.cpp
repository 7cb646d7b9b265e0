/*
 * Holds the geometry, scroll position, cursor, colours and row flags of a list under a two-line
 * heading, paints it and finds the row at a point. A layout turns the line height and character
 * width into visible rows and a total size; scrolling, drawing and hit testing all work from
 * these, so it has to come first. Columns and row count must be set before the layout. The scroll
 * bar is kept in step with firstRow, and after a change of rowCount either UpdateScrollRange or a
 * new layout brings both back into range.
 */
#include "app_rules/list_table.h"

#include <algorithm>
#include <cstring>

#include "app_rules/table_cell_colours.h"
#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "data/settings.h"
#include "data/work_areas.h"

namespace kvr {
namespace {

constexpr Colour kJuniorHighHeading = 0xF0C8A4;
constexpr int kHeadingPieceBytes = 29;

// The text cut to width bytes; a lead byte that would be left without its
// trail becomes a blank.
std::string CutToColumn(std::string_view text, int width) {
    // A negative width is raised to 0 before the cast, which would otherwise make it a huge
    // length. With width 3 and two double-byte characters, one character and a blank remain.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(width, 0)));
    const std::size_t safe = DbcsSafeLength(text, n);
    std::string out(text.substr(0, safe));
    if (safe < n) out += ' ';
    return out;
}

}  // namespace

CListTable::CListTable() : gridColour(g_btnFaceColour) {}

int CListTable::SetAttr(int code, int value, int index) {
    switch (code) {
        case LIST_ATTR_TOP:
            top = value;
            break;
        case LIST_ATTR_LEFT:
            left = value;
            break;
        case LIST_ATTR_COLUMNS:
            // Loops over columnWidths run up to columnCount, so the clamp keeps them inside the
            // array.
            columnCount = std::clamp(value, 0, kMaxColumns);
            break;
        case LIST_ATTR_COLUMN_WIDTH:
            if (index >= 0 && index < kMaxColumns) columnWidths[index] = value;
            break;
        case LIST_ATTR_ROWS:
            rowCount = value;
            break;
        case LIST_ATTR_FIRST_ROW:
            firstRow = value;
            break;
        case LIST_ATTR_CURRENT_ROW:
            currentRow = value;
            break;
        case LIST_ATTR_PADDING:
            padding = value;
            break;
        case LIST_ATTR_CURSOR_MODE:
            cursorMode = value;
            break;
        case LIST_ATTR_FLAG_MODE:
            flagMode = value;
            break;
        case LIST_ATTR_USER_FLAG:
            userFlag = 1;
            break;
        default:
            break;
    }
    return 0;
}

// The visible row count and the current column can be read here but not set through SetAttr: the
// layout and HitTest work them out.
int CListTable::GetAttr(int code, int index) const {
    switch (code) {
        case LIST_ATTR_TOP:
            return top;
        case LIST_ATTR_LEFT:
            return left;
        case LIST_ATTR_COLUMNS:
            return columnCount;
        case LIST_ATTR_COLUMN_WIDTH:
            return index >= 0 && index < kMaxColumns ? columnWidths[index] : 0;
        case LIST_ATTR_ROWS:
            return rowCount;
        case LIST_ATTR_VISIBLE_ROWS:
            return visibleRows;
        case LIST_ATTR_FIRST_ROW:
            return firstRow;
        case LIST_ATTR_CURRENT_COLUMN:
            return currentColumn;
        case LIST_ATTR_CURRENT_ROW:
            return currentRow;
        case LIST_ATTR_PADDING:
            return padding;
        case LIST_ATTR_USER_FLAG:
            return userFlag;
        case LIST_ATTR_SPARE:
            return spareWord;
        default:
            return 0;
    }
}

int CListTable::SetColour(int code, Colour colour) {
    switch (code) {
        case LIST_COLOUR_GRID:
            gridColour = colour;
            break;
        case LIST_COLOUR_BACK:
            backColour = colour;
            break;
        case LIST_COLOUR_FLAGGED_BACK:
            flaggedBack = colour;
            break;
        case LIST_COLOUR_FLAGGED_TEXT:
            flaggedText = colour;
            break;
        case LIST_COLOUR_TEXT:
            textColour = colour;
            break;
        default:
            break;
    }
    return 0;
}

Colour CListTable::GetColour(int code) const {
    switch (code) {
        case LIST_COLOUR_GRID:
            return gridColour;
        case LIST_COLOUR_BACK:
            return backColour;
        case LIST_COLOUR_FLAGGED_BACK:
            return flaggedBack;
        case LIST_COLOUR_FLAGGED_TEXT:
            return flaggedText;
        case LIST_COLOUR_TEXT:
            return textColour;
        default:
            return 0;
    }
}

// The text must not be a view of headings itself, since that buffer is cleared before the copy.
// One byte is held back for the terminator that HeadingOf relies on.
int CListTable::SetHeadings(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    const std::size_t kept = DbcsSafeLength(text, kHeadingBytes - 1);
    std::memset(headings, 0, sizeof headings);
    std::memcpy(headings, text.data(), kept);
    return 0;
}

// Skips one '@' per column and takes what stands before the next. "A@B@" gives "A" for column 0,
// "B" for column 1 and an empty text from column 2 on.
std::string CListTable::HeadingOf(int column) const {
    const std::string_view all(headings, std::strlen(headings));
    std::size_t start = 0;
    for (int j = 0; j < column; ++j) {
        const std::size_t at = all.find('@', start);
        if (at == std::string_view::npos) return {};
        start = at + 1;
    }
    std::string_view piece = all.substr(std::min(start, all.size()));
    piece = piece.substr(0, std::min(piece.find('@'), piece.size()));
    return std::string(piece.substr(0, DbcsSafeLength(piece, kHeadingPieceBytes)));
}

// A kind out of range leaves the present selection alone. A valid one also lets go of the owner's
// array, which would otherwise take precedence in Flags.
int CListTable::SelectFlagArray(int kind) {
    if (kind < 0 || kind >= kRowFlagKinds) return 0;
    flagKind_ = kind;
    ownFlags_ = nullptr;
    ownFlagLength_ = 0;
    return 0;
}

// Only the pointer is kept, so the array must outlive its use by the table. Null goes back to the
// shared array of the last selected kind.
int CListTable::SelectOwnFlagArray(int* flags, int length) {
    ownFlags_ = flags;
    ownFlagLength_ = flags != nullptr ? std::max(length, 0) : 0;
    return 0;
}

const int* CListTable::Flags(int& length) const {
    if (ownFlags_ != nullptr) {
        length = ownFlagLength_;
        return ownFlags_;
    }
    // A shared array that is not there counts as length 0, so the range checks of the flag methods
    // refuse every row before the pointer is used.
    length = g_rowFlagArrays[flagKind_] != nullptr ? g_rowFlagLengths[flagKind_] : 0;
    return g_rowFlagArrays[flagKind_];
}

int CListTable::SetRowFlag(int row, int value) {
    int length = 0;
    int* flags = const_cast<int*>(Flags(length));
    // Flags are written only in flagMode 1, while GetRowFlag reads them in any mode but 0. The
    // return value does not tell whether anything was stored.
    if (flagMode == 1 && row >= 0 && row < length) flags[row] = value;
    return 1;
}

int CListTable::GetRowFlag(int row) const {
    int length = 0;
    const int* flags = Flags(length);
    if (flagMode == 0 || row < 0 || row >= length) return 0;
    return flags[row];
}

int CListTable::SetCurrentRow(int row) {
    currentRow = row;
    return 0;
}

// With charWidth 6, a width of 10 and padding 2 this is 64 pixels. The grid line adds one more, so
// the next column starts 65 further on.
int CListTable::CellWidth(int column) const {
    return charWidth * columnWidths[column] + 2 * padding;
}

// Passing columnCount gives the right edge of the table.
int CListTable::ColumnX(int column) const {
    int x = left;
    for (int j = 0; j < column && j < kMaxColumns; ++j) x += CellWidth(j) + 1;
    return x;
}

int CListTable::LayoutWith(int lineH, int charW, int b, ScrollBarPort& bar) {
    lineHeight = lineH;
    charWidth = charW;
    // Two lines go to the heading: with b = 300, top = 20 and lines of 20 pixels, 12 rows fit. At
    // least one row is kept however small the window is.
    visibleRows = lineH > 0 ? std::max((b - 2 * lineH - top) / lineH, 1) : 1;
    totalWidth = 0;
    for (int j = 0; j < columnCount; ++j) totalWidth += CellWidth(j) + 1;
    totalHeight = lineH * (visibleRows + 2);
    bar.Move(left + totalWidth, top + 2 * lineH, bar.BarWidth(), lineH * visibleRows + 1);
    const int last = std::max(rowCount - visibleRows, 0);
    bar.SetRange(0, last);
    // With 30 rows and 12 visible the last possible first row is 18, so a firstRow of 25 is pulled
    // back to 18 and the window stays filled.
    if (rowCount - firstRow < visibleRows) firstRow = last;
    if (currentRow >= 0 && currentRow < rowCount) {
        // A window made smaller (another screen's bars, a resize) scrolls to
        // the cursor rather than moving it: the owner acts on the row the
        // user chose, not on one the layout put there.
        if (currentRow < firstRow) firstRow = currentRow;
        if (currentRow > firstRow + visibleRows - 1) firstRow = currentRow - visibleRows + 1;
    } else {
        // A cursor outside the rows is brought into the slots in view: with firstRow 4, -1 becomes
        // 4.
        currentRow = std::clamp(currentRow, firstRow, firstRow + visibleRows - 1);
    }
    // Comes last, since following the cursor may have moved firstRow again.
    bar.SetPosition(firstRow);
    return 0;
}

int CListTable::Layout(Canvas& canvas, int, int, int, int b, ScrollBarPort& bar) {
    const FontMetrics m = canvas.Metrics();
    // The extra pixel per line is for the rule line between rows; DrawCell starts one pixel below
    // it.
    return LayoutWith(m.height + m.externalLeading + 1, m.averageCharWidth, b, bar);
}

int CListTable::LayoutFixed(Canvas&, int, int, int, int b, ScrollBarPort& bar) {
    return LayoutWith(13, 6, b, bar);
}

// For use after rows were added or removed without a new layout; visibleRows stays as it is. The
// cursor falls back to the last row, or to -1 in an empty list.
int CListTable::UpdateScrollRange(ScrollBarPort& bar) {
    if (rowCount < currentRow + 1) currentRow = rowCount - 1;
    if (firstRow + visibleRows >= rowCount) firstRow = std::max(rowCount - visibleRows, 0);
    bar.SetRange(0, std::max(rowCount - visibleRows, 0));
    bar.SetPosition(firstRow);
    return 0;
}

int CListTable::OnVScroll(int code, int position, const ScrollBarPort* messageBar,
                          ScrollBarPort& bar) {
    // A window may own several bars, and a message from another one must not scroll this list.
    if (messageBar != &bar) return 0;
    int low = 0;
    int high = 0;
    bar.GetRange(low, high);
    const int oldFirst = firstRow;
    const int oldCurrent = currentRow;
    // A held arrow key overrides the scroll code: the cursor moves by one row, and the window
    // follows only when the cursor would leave it. cursorMode -1 turns this off.
    if (bar.IsKeyHeld(ArrowKey::kUp) && cursorMode != -1) {
        currentRow = std::max(currentRow - 1, 0);
        if (currentRow < firstRow) firstRow = std::max(firstRow - 1, 0);
    } else if (bar.IsKeyHeld(ArrowKey::kDown) && cursorMode != -1) {
        currentRow = std::max(std::min(currentRow + 1, rowCount - 1), 0);
        if (currentRow >= firstRow + visibleRows)
            firstRow = std::min(firstRow + 1, std::max(high, 0));
    } else {
        int step = 0;
        switch (code) {
            case kScrollLineUp:
                step = -1;
                break;
            case kScrollLineDown:
                step = 1;
                break;
            case kScrollPageUp:
                // A page is five rows, whatever the number of visible ones.
                step = -5;
                break;
            case kScrollPageDown:
                step = 5;
                break;
            case kScrollThumbTrack:
                // std::clamp requires its upper bound to be no less than the lower, hence the max.
                // Dragging the thumb also takes the cursor to the top row.
                firstRow = std::clamp(position, low, std::max(high, low));
                currentRow = firstRow;
                break;
            default:
                return 0;
        }
        if (step != 0) {
            firstRow = std::clamp(firstRow + step, low, std::max(high, low));
            // The cursor is moved only if it would drop out of view. With 12 visible rows,
            // firstRow 10 and the cursor on 21, a page up gives firstRow 5 and cursor 16.
            if (step < 0 && currentRow > firstRow + visibleRows - 1)
                currentRow = firstRow + visibleRows - 1;
            if (step > 0 && currentRow < firstRow) currentRow = firstRow;
        }
    }
    // The caller gets 1 only when the window or the cursor moved, so 0 means there is nothing to
    // redraw.
    if (firstRow == oldFirst && currentRow == oldCurrent) return 0;
    bar.SetPosition(firstRow);
    return 1;
}

int CListTable::DrawHeaderWith(Canvas& canvas, bool fixed) {
    const int h = lineHeight;
    const bool juniorHigh = g_schoolKind == kJuniorHighEdition;
    for (int j = 0; j < columnCount; ++j) {
        CPaintedButton& cell = headingCells[j];
        const int x = ColumnX(j);
        cell.SetRect(x + 1, top, x + CellWidth(j) + 1, top + 2 * h);
        cell.SetText(HeadingOf(j));
        cell.SetColour(BUTTON_COLOUR_BACK, juniorHigh ? kJuniorHighHeading : g_btnFaceColour);
        // The junior high edition has its own heading colour and no embossing, whatever
        // headingEmboss says.
        cell.SetAttr(BUTTON_ATTR_EFFECT, headingEmboss == 1 && !juniorHigh ? 1 : 0);
        if (fixed)
            cell.DrawFixed(canvas);
        else
            cell.Draw(canvas);
    }
    const int bodyTop = top + 2 * h;
    const int bottom = top + totalHeight;
    const int right = left + totalWidth;
    constexpr auto S = LineStyle::kSolid;
    for (int j = 0; j < columnCount; ++j) {
        const int x = ColumnX(j);
        canvas.Line(x, bodyTop, x, bottom, gridColour, S);
    }
    for (int k = 3; k <= visibleRows + 1; ++k)
        canvas.Line(left, top + k * h, right, top + k * h, gridColour, S);
    // The black frame follows the grid lines because it covers the one at the left edge and the
    // ends of the others.
    canvas.Line(left, bodyTop, left, bottom + 1, kBlack, S);
    canvas.Line(right, bodyTop, right, bottom + 1, kBlack, S);
    canvas.Line(left, bottom, right + 1, bottom, kBlack, S);
    return 0;
}

int CListTable::DrawHeader(Canvas& canvas) {
    return DrawHeaderWith(canvas, false);
}
int CListTable::DrawHeaderFixed(Canvas& canvas) {
    return DrawHeaderWith(canvas, true);
}

// Tests the window only, not rowCount, so slots below the last row count as visible too.
bool CListTable::IsRowVisible(int row) const {
    const int first = std::max(firstRow, 0);
    return row >= first && row < first + visibleRows;
}

int CListTable::DrawCell(Canvas& canvas, int column, int row, std::string_view text) {
    // IsRowVisible treats a negative firstRow as 0, and the slot below is computed from the field
    // itself, so the two have to agree.
    if (firstRow < 0) firstRow = 0;
    if (!IsRowVisible(row) || column < 0 || column >= columnCount) return 0;
    const int slot = row - firstRow;
    const int x = ColumnX(column);
    const int lineY = top + (slot + 2) * lineHeight;
    const auto [back, fore] = TableCellColours(*this, column, row);
    canvas.FillRect({x + 1, lineY + 1, x + CellWidth(column) + 1, lineY + lineHeight}, back);
    const std::string shown = CutToColumn(text, columnWidths[column]);
    // An empty text still gets its background, which wipes what stood there before.
    if (!shown.empty()) canvas.Text(x + 1 + padding, lineY + 1, shown, fore);
    return 0;
}

int CListTable::FillEmptyRows(Canvas& canvas) {
    // rowCount serves as a slot number, which fits because a layout sets firstRow to 0 when the
    // rows do not fill the window. A longer list skips the loop.
    for (int slot = std::max(rowCount, 0); slot < visibleRows; ++slot) {
        const int lineY = top + (slot + 2) * lineHeight;
        for (int j = 0; j < columnCount; ++j) {
            const int x = ColumnX(j);
            canvas.FillRect({x + 1, lineY + 1, x + CellWidth(j) + 1, lineY + lineHeight},
                            backColour);
        }
    }
    return 0;
}

// A hit also moves the cursor to the row and column found; a miss returns -1 and leaves both
// alone.
int CListTable::HitTest(int x, int y) {
    const int bodyTop = top + 2 * lineHeight;
    if (lineHeight <= 0 || x < left || x >= left + totalWidth || y < bodyTop ||
        y >= top + totalHeight)
        return -1;
    // With bodyTop 60, lines of 20 pixels and firstRow 10, y = 105 lies in slot 2, which is row
    // 12.
    const int row = (y - bodyTop) / lineHeight + firstRow;
    if (row >= rowCount) return -1;
    currentRow = row;
    currentColumn = 0;
    for (int j = 0; j < columnCount; ++j) {
        const int cx = ColumnX(j);
        // The extra pixel joins each column to the next, so no point falls between two; a grid
        // line belongs to the column on its right.
        if (x >= cx && x < cx + CellWidth(j) + 1) {
            currentColumn = j;
            break;
        }
    }
    return row;
}

void SetListTableMode(CModeListTable& table, int mode) {
    table.mode = mode;
}
int GetListTableMode(const CModeListTable& table) {
    return table.mode;
}

}  // namespace kvr
