#include "app_rules/matrix_table.h"

#include <algorithm>
#include <string>

#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

constexpr Colour kJuniorHighHeadingBack = 0xF0C8A4;

}  // namespace

CMatrixTable::CMatrixTable() {
    rowFlags = g_rowFlagArrays[0];
    rowFlagLength = g_rowFlagLengths[0];
}

std::string CMatrixTable::HeadingOf(int i) const {
    std::string_view text(headings,
                          std::find(headings, headings + sizeof headings, '\0') - headings);
    for (int k = 0; k < i; ++k) {
        const std::size_t at = text.find('@');
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    return std::string(text.substr(0, text.find('@')));
}

void CMatrixTable::DrawHeadingCell(Canvas& canvas, CPaintedButton& cell, int l, int t, int r, int b,
                                   std::string_view text) {
    const bool juniorHigh = g_schoolKind == kJuniorHighEdition;
    cell.SetRect(l, t, r, b);
    cell.SetText(text);
    cell.SetColour(BUTTON_COLOUR_BACK, juniorHigh ? kJuniorHighHeadingBack : g_btnFaceColour);
    cell.SetAttr(BUTTON_ATTR_EFFECT, headingEmboss == 1 && !juniorHigh ? 1 : 0);
    cell.Draw(canvas);
}

int CMatrixTable::DrawFixedHeadings(Canvas& canvas) {
    const int width = FixedPitch();
    for (int i = 0; i < fixedColumnCount && i < 16; ++i) {
        const int x = left + 1 + i * width;
        DrawHeadingCell(canvas, headingCells[i], x, top, x + width - 1, top + 2 * lineHeight,
                        HeadingOf(i));
    }
    return 0;
}

int CMatrixTable::DrawColumnHeading(Canvas& canvas, int column, std::string_view text) {
    const int x = ColumnX(column);
    if (x < 0) return 0;
    DrawHeadingCell(canvas, columnHeadingCell, x, top, x + ColumnPitch() - 1, top + 2 * lineHeight,
                    text);
    return 0;
}

int CMatrixTable::DrawRowHeader(Canvas& canvas, int row, std::string_view text) {
    if (firstRow < 0) firstRow = 0;
    const int y = RowY(row);
    if (y < 0) return fixedColumnCount;
    const int width = FixedPitch();
    for (int i = 0; i < fixedColumnCount; ++i) {
        const int x = left + 1 + i * width;
        DrawHeadingCell(canvas, rowHeaderCell, x, y + 1, x + width - 1, y + lineHeight, text);
    }
    return fixedColumnCount;
}

int CMatrixTable::DrawCell(Canvas& canvas, int column, int row, std::string_view text) {
    if (firstRow < 0) firstRow = 0;
    if (firstColumn < 0) firstColumn = 0;
    const int x = ColumnX(column);
    const int y = RowY(row);
    if (x < 0 || y < 0) return 0;
    Colour back = backColour;
    Colour fore = textColour;
    const bool flagged =
        flagMode == 1 && rowFlags != nullptr && row < rowFlagLength && rowFlags[row] == 1;
    const bool cursor =
        row == currentRow && (cursorMode == 1 || (cursorMode == 0 && column == currentColumn));
    if (cursor) {
        back = flagged ? flaggedText : textColour;
        fore = flagged ? flaggedBack : backColour;
    } else if (cursorMode == 0 && row == currentRow) {
        back = currentRowBack;
        fore = currentRowText;
    } else if (flagged) {
        back = flaggedBack;
        fore = flaggedText;
    }
    canvas.FillRect({x + 1, y + 1, x + ColumnPitch(), y + lineHeight}, back);
    const std::string_view shown = text.substr(
        0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(dataColumnWidth, 0))));
    if (!shown.empty()) canvas.Text(x + 1 + padding, y + 1, shown, fore);
    return 0;
}

}  // namespace kvr
