/*
 * Paints the two-way table and connects the model's geometry to the canvas and the two scroll
 * bars. Layout turns font and bar sizes into the model's metrics and has to run before drawing,
 * since the draw methods take their positions from ColumnX and RowY and skip what lies outside the
 * view. Scroll messages go to the model, and the position it answers goes back to the bar.
 * Headings share one cell painter, while body cells are filled and written directly.
 */
#include "app_rules/matrix_table.h"

#include <algorithm>
#include <cstring>

#include "app_rules/table_cell_colours.h"
#include "base/dbcs.h"
#include "base/paint_globals.h"
#include "data/settings.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

constexpr Colour kMatrixJuniorHighHeading = 0xF0C8A4;

}  // namespace

CMatrixTable::CMatrixTable() = default;

int CMatrixTable::SelectFlagArray(int kind) {
    // A kind out of range leaves the earlier choice in place, so flagKind_ can index the flag
    // arrays without another check.
    if (kind < 0 || kind >= kRowFlagKinds) return -1;
    flagKind_ = kind;
    return 0;
}

int CMatrixTable::GetRowFlag(int row) const {
    const int* flags = g_rowFlagArrays[flagKind_];
    if (flags == nullptr || row < 0 || row >= g_rowFlagLengths[flagKind_]) return 0;
    return flags[row];
}

int CMatrixTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& vBar,
                         ScrollBarPort& hBar) {
    const FontMetrics f = canvas.Metrics();
    // The extra pixel in the line height is the gap between rows: a font of height 16 without
    // external leading gives lines of 17, of which a cell fills 16.
    const MatrixMetrics m{f.averageCharWidth, f.height + f.externalLeading + 1, vBar.BarWidth(),
                          hBar.BarWidth()};
    ScrollBarPlace v, h;
    MatrixTableModel::Layout(m, l, t, r, b, &v, &h);
    vBar.Move(v.x, v.y, v.width, v.height);
    vBar.SetRange(0, v.rangeMax);
    vBar.SetPosition(v.position);
    hBar.Move(h.x, h.y, h.width, h.height);
    hBar.SetRange(0, h.rangeMax);
    hBar.SetPosition(h.position);
    return 0;
}

int CMatrixTable::OnVScroll(int code, int position, const ScrollBarPort* messageBar,
                            ScrollBarPort& bar) {
    // Bars are told apart by address, so the owner must pass the same object that sent the
    // message.
    if (messageBar != &bar) return 0;
    int newPosition = firstRow;
    const int changed = MatrixTableModel::OnVScroll(code, position, bar.IsKeyHeld(ArrowKey::kUp),
                                                    bar.IsKeyHeld(ArrowKey::kDown), &newPosition);
    // Set even when nothing changed, so that the bar shows the model's first row and not a place
    // the model did not take.
    bar.SetPosition(newPosition);
    return changed;
}

int CMatrixTable::OnHScroll(int code, int position, const ScrollBarPort* messageBar,
                            ScrollBarPort& bar) {
    if (messageBar != &bar) return 0;
    int newPosition = firstColumn;
    const int changed = MatrixTableModel::OnHScroll(code, position, bar.IsKeyHeld(ArrowKey::kUp),
                                                    bar.IsKeyHeld(ArrowKey::kDown), &newPosition);
    bar.SetPosition(newPosition);
    return changed;
}

std::string CMatrixTable::HeadingOf(int column) const {
    const std::string_view all(headings, strnlen(headings, sizeof headings));
    std::size_t start = 0;
    for (int k = 0; k < column; ++k) {
        const std::size_t at = all.find('@', start);
        if (at == std::string_view::npos) return {};
        start = at + 1;
    }
    // A piece counts only when its own '@' closes it: with "A@B@" column 1 starts at 2, ends at 3
    // and gives "B", while "A@B" leaves column 1 blank.
    const std::size_t end = all.find('@', start);
    // A heading text with fewer pieces than columns leaves the rest blank.
    if (end == std::string_view::npos) return {};
    return std::string(all.substr(start, end - start));
}

void CMatrixTable::DrawHeadingCell(Canvas& canvas, CPaintedButton& cell, int l, int t, int width,
                                   int height, std::string_view text) {
    const bool juniorHigh = g_schoolKind == kJuniorHighEdition;
    // The cell stops one pixel short of its pitch, which keeps neighbouring headings apart.
    cell.SetRect(l, t, l + width - 1, t + height - 1);
    cell.SetText(text);
    cell.SetColour(BUTTON_COLOUR_BACK, juniorHigh ? kMatrixJuniorHighHeading : g_btnFaceColour);
    cell.SetAttr(BUTTON_ATTR_EFFECT, headingEmboss == 1 && !juniorHigh ? 1 : 0);
    cell.Draw(canvas);
}

int CMatrixTable::DrawFixedHeadings(Canvas& canvas) {
    for (int i = 0; i < fixedColumnCount; ++i)
        DrawHeadingCell(canvas, headingCells[i], left + 1 + i * FixedPitch(), top, FixedPitch(),
                        2 * lineHeight, HeadingOf(i));
    return 0;
}

int CMatrixTable::DrawColumnHeading(Canvas& canvas, int column, std::string_view text) {
    if (firstColumn < 0) firstColumn = 0;
    const int x = ColumnX(column);
    if (x < 0) return 0;
    // One cell object serves all data columns, so it keeps the text and place of the last heading
    // drawn.
    DrawHeadingCell(canvas, columnHeadingCell, x, top, ColumnPitch(), 2 * lineHeight, text);
    return 0;
}

int CMatrixTable::DrawRowHeader(Canvas& canvas, int row, std::string_view text) {
    if (firstRow < 0) firstRow = 0;
    const int y = RowY(row);
    // A row outside the view draws nothing, but the caller still gets the fixed column count.
    if (y < 0) return fixedColumnCount;
    for (int i = 0; i < fixedColumnCount; ++i)
        DrawHeadingCell(canvas, rowHeaderCell, left + 1 + i * FixedPitch(), y + 1, FixedPitch(),
                        lineHeight - 1, text);
    return fixedColumnCount;
}

int CMatrixTable::DrawCell(Canvas& canvas, int column, int row, std::string_view text) {
    if (firstRow < 0) firstRow = 0;
    if (firstColumn < 0) firstColumn = 0;
    const int x = ColumnX(column);
    const int y = RowY(row);
    if (x < 0 || y < 0) return 0;
    const auto [back, fore] = TableCellColours(*this, column, row);
    const int width = dataColumnWidth * charWidth + 2 * padding;
    // The background is painted before the text is looked at, so an empty text still wipes what
    // the cell showed before.
    canvas.FillRect({x + 1, y + 1, x + width + 1, y + lineHeight}, back);
    // The column width counts bytes here, and the cut does not split a double-byte character: at
    // width 5, three such characters (6 bytes) are cut to two (4 bytes).
    const std::size_t cut = DbcsSafeLength(
        text, std::min(text.size(), static_cast<std::size_t>(std::max(dataColumnWidth, 0))));
    if (cut == 0) return 0;
    const std::string_view shown = text.substr(0, cut);
    // A proportional font may draw the characters wider than the average
    // width the cell is measured by: the text then ends at the cell's end,
    // never under the next cell or the scroll bar after the last.
    const int end = x + 1 + width - padding;
    // With x 100, width 36 and padding 2, end is 135: a text 30 wide starts at 103 after the
    // padding, one 33 wide moves back to 102. The outer max stops that move at the cell's left
    // edge, 101.
    const int textX = std::max(x + 1, std::min(x + 1 + padding, end - canvas.TextWidth(shown)));
    canvas.Text(textX, y + 1, shown, fore);
    return 0;
}

}  // namespace kvr
