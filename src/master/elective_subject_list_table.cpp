/*
 * Extends the plain list table with a band of frame columns that scrolls sideways while the four
 * fixed columns stay put. Layout works out how many frames are hidden, sets the bar's range and
 * holds firstFrame within it; OnHScroll then moves firstFrame inside that range. Headings, rules
 * and the mask bits they test are all offset by firstFrame, so whatever changes it must rebuild
 * the headings. Layout has to run before scrolling, since it sets both the range and the page
 * size.
 */
#include "master/elective_subject_list_table.h"

#include <algorithm>
#include <string>

#include "base/dbcs.h"
#include "base/rule_line.h"

namespace kvr {
namespace {

constexpr Colour kCursorBack = 0xFF0000;  // blue, BGR
constexpr Colour kCyan = 0xFFFF00;
constexpr Colour kYellow = 0x00FFFF;
// Indexed by state, then 0 for an ordinary cell or 1 for the cell under the cursor.
constexpr Colour kStateColours[3][2] = {
    {0, 0},
    {0x00FF00, 0xFFFF00},  // state 1: green, cyan on the cursor
    {0x0000FF, 0xFF00FF},  // state 2: red, magenta on the cursor
};

}  // namespace

int CElectiveSubjectListTable::SetAttr(int code, int value, int index) {
    // Only stores the count; the bar and the headings follow at the next Layout.
    if (code == ELECTIVE_ATTR_FRAMES) {
        frameCount = value;
        return 0;
    }
    return CListTable::SetAttr(code, value, index);
}

int CElectiveSubjectListTable::GetAttr(int code, int index) const {
    if (code == ELECTIVE_ATTR_FRAMES) return frameCount;
    if (code == ELECTIVE_ATTR_FIRST_FRAME) return firstFrame;
    return CListTable::GetAttr(code, index);
}

int CElectiveSubjectListTable::FixedColumnsWidth() const {
    int width = 0;
    // A column is its characters, padding on both sides and one pixel for the rule.
    for (int j = 0; j < kFixedColumns; ++j) width += 2 * padding + columnWidths[j] * charWidth + 1;
    return width;
}

int CElectiveSubjectListTable::FitColumns(int right, Canvas& canvas) {
    const FontMetrics m = canvas.Metrics();
    charWidth = m.averageCharWidth;
    lineHeight = m.height + m.externalLeading + 1;
    const int frameColumn = kFrameWidth * charWidth + 1;
    if (frameColumn <= 0) return kFixedColumns;
    // Four character widths are held back at the right. With charWidth 8, right 600, left 10 and
    // fixed columns 400 wide, 600 - 32 - 410 leaves 158 pixels; at 17 per frame column that is 9
    // frames, so 13 columns.
    return kFixedColumns +
           (right - kFixedColumns * charWidth - (left + FixedColumnsWidth())) / frameColumn;
}

int CElectiveSubjectListTable::Layout(Canvas& canvas, int l, int t, int r, int b,
                                      ScrollBarPort& vbar, ShowableScrollBar& hbar) {
    for (int j = kFixedColumns; j < columnCount; ++j) columnWidths[j] = kFrameWidth;
    CListTable::Layout(canvas, l, t, r, b, vbar);
    const int shown = std::max(columnCount - kFixedColumns, 0);
    // With 12 frames and 13 columns, 9 frames show and 3 are hidden. The range is then 0..3, and
    // firstFrame 3 shows frames 4 to 12.
    const int hidden = frameCount - shown;
    if (hidden > 0) {
        int fixedChars = 0;
        for (int j = 0; j < kFixedColumns; ++j) fixedChars += columnWidths[j];
        hbar.Show(true);
        // The bar sits below the two heading lines and the visible rows, and is as wide as the
        // frame columns shown.
        hbar.Move(charWidth * fixedChars + charWidth * 3 / 2,
                  top + (visibleRows + 2) * lineHeight + 1, shown * (kFrameWidth * charWidth + 1),
                  hbar.BarWidth());
        hbar.SetRange(0, hidden);
        visibleFrames = shown;
    } else {
        hbar.Show(false);
        visibleFrames = shown;
    }
    // Every frame showing leaves nothing to scroll: the band starts at frame 1.
    const int last = std::max(hidden, 0);
    // A wider window can leave firstFrame past the new end: when hidden drops from 3 to 1, a
    // firstFrame of 3 becomes 1.
    if (firstFrame < 0 || firstFrame > last) firstFrame = last;
    hbar.SetPosition(firstFrame);
    SetHeadings();
    return 0;
}

int CElectiveSubjectListTable::OnHScroll(int code, int position, ShowableScrollBar& hbar) {
    int low = 0;
    int high = 0;
    // The limits are those Layout last gave the bar, so line and page steps cannot run past the
    // last hidden frame.
    hbar.GetRange(low, high);
    switch (code) {
        case kScrollLineUp:
            if (firstFrame > low) --firstFrame;
            break;
        case kScrollLineDown:
            if (firstFrame < high) ++firstFrame;
            break;
        case kScrollPageUp:
            firstFrame = std::max(firstFrame - visibleFrames, low);
            break;
        case kScrollPageDown:
            firstFrame = std::min(firstFrame + visibleFrames, high);
            break;
        case kScrollThumbTrack:
            firstFrame = position;
            break;
        default:
            // Other codes leave the position and headings alone. A code handled above returns 1
            // even when firstFrame was already at its limit.
            return 0;
    }
    hbar.SetPosition(firstFrame);
    SetHeadings();
    return 1;
}

int CElectiveSubjectListTable::SetHeadings() {
    std::string text = "科目名@先生名@単位@生徒数@";
    // firstFrame is 0-based and the headings count from 1: firstFrame 3 with 9 frame columns gives
    // 4 to 12. Each heading ends in "@".
    for (int i = 1; i <= columnCount - kFixedColumns; ++i)
        text += std::to_string(firstFrame + i) + "@";
    return CListTable::SetHeadings(text);
}

// state indexes the colour table unchecked, so it must be 0..2; DrawStateCell filters it and
// DrawMarkedCell passes 2.
int CElectiveSubjectListTable::DrawInStateColours(Canvas& canvas, int column, int row,
                                                  std::string_view text, int state) {
    if (firstRow < 0) firstRow = 0;
    if (!IsRowVisible(row) || column < 0 || column >= columnCount) return 0;
    const bool onCursorRow = row == currentRow;
    // In cursor mode 1 the whole row is the cursor, in mode 0 a single cell. The other cells of
    // the cursor row in mode 0 turn yellow on cyan, which hides their state colour.
    const bool cursor =
        onCursorRow && (cursorMode == 1 || (cursorMode == 0 && column == currentColumn));
    Colour back = kWhite;
    Colour fore = kStateColours[state][0];
    if (cursor) {
        back = kCursorBack;
        fore = kStateColours[state][1];
    } else if (onCursorRow && cursorMode == 0) {
        back = kCyan;
        fore = kYellow;
    }
    const int x = ColumnX(column);
    const int lineY = top + (row - firstRow + 2) * lineHeight;
    const int cellWidth = charWidth * columnWidths[column] + 2 * padding;
    canvas.FillRect({x + 1, lineY + 1, x + cellWidth + 1, lineY + lineHeight}, back);
    const std::size_t width = static_cast<std::size_t>(std::max(columnWidths[column], 0));
    // Cuts to the column width without splitting a two-byte character.
    const std::string_view shown = text.substr(0, DbcsSafeLength(text, width));
    if (!shown.empty()) canvas.Text(x + 1 + padding, lineY + 1, shown, fore);
    return 0;
}

int CElectiveSubjectListTable::DrawStateCell(Canvas& canvas, int column, int row,
                                             std::string_view text, int state) {
    if (column < kFixedColumns || state <= 0 || state > 2)
        return DrawCell(canvas, column, row, text);
    return DrawInStateColours(canvas, column, row, text, state);
}

int CElectiveSubjectListTable::DrawMarkedCell(Canvas& canvas, int column, int row,
                                              std::string_view text, int plain) {
    if (plain != 0) return DrawCell(canvas, column, row, text);
    return DrawInStateColours(canvas, column, row, text, 2);
}

int CElectiveSubjectListTable::DrawFrameRules(Canvas& canvas, int mask) {
    // A rule needs a frame column on each side, so fewer than two frame columns draw none.
    if (columnCount <= kFixedColumns + 1) return 0;
    const int bottom = top + totalHeight;
    for (int d = kFixedColumns; d <= columnCount - 2; ++d) {
        const int x = ColumnX(d + 1);
        // The mask counts frames of the group, not visible columns: with firstFrame 3, the rule
        // right of column 4 tests bit 3, which joins frames 4 and 5. Bits from 32 up count as
        // clear, since shifting that far is undefined.
        const int bit = firstFrame + d - kFixedColumns;
        const bool joined = bit >= 0 && bit < 32 && (static_cast<unsigned>(mask) >> bit & 1u) != 0;
        canvas.Line(x, top + 1, x, bottom - 1, joined ? kBlack : gridColour,
                    joined ? LineStyle::kDotted : LineStyle::kSolid);
    }
    return 0;
}

int CElectiveSubjectListTable::HitTestBoundary(int x, int y) {
    // Cleared first, so a click that misses the boundaries does not leave the column of an earlier
    // one.
    spareWord = -1;
    if (columnCount > kFixedColumns) {
        for (int i = 0; i <= columnCount - 2; ++i) {
            const int e = ColumnX(i + 1);
            // Columns 0 to 3 are the fixed ones and have no boundary to toggle. With charWidth 8 a
            // click up to 4 pixels either side of the rule counts, within the two heading lines.
            if (i > 3 && e - charWidth / 2 <= x && x <= e + charWidth / 2 && top <= y &&
                y < top + 2 * lineHeight) {
                spareWord = i;
                return -i;
            }
        }
    }
    return HitTest(x, y);
}

}  // namespace kvr
