/*
 * Maps the span division onto a fixed grid of 7 columns and 15 rows and back again.
 * DivisionEntryOfColumn and DivisionRowOfGridRow translate cells into entries and rows for the
 * scroll positions, and drawing and editing both go through them, so what is shown is what gets
 * edited. LayoutDivisionGrid sets what stays the same, FillDivisionGrid what changes with tab,
 * scrolling or figures. Nothing here changes the division itself; DivisionEditOf just tells what
 * an edit would be.
 */
#include "datasets/span_division_grid.h"

#include <algorithm>
#include <string>

#include "datasets/span_dates.h"

namespace kvr {

namespace {

// Widths in characters, 80 in all: name, reference, annual figure, three spans, total.
constexpr int kWidths[kDivisionGridColumns] = {22, 8, 8, 12, 12, 12, 6};
constexpr GridColour kBlue = 0xFF0000;  // 0x00BBGGRR
constexpr GridColour kRed = 0x0000FF;
constexpr GridColour kGridBlack = 0x000000;
constexpr int kRightAligned = 0x22 | 0x04;  // right, v-centred, one line

// The blank behind the number keeps it off the right edge of a right-aligned cell.
std::string GridNumber(std::int32_t value) {
    return std::to_string(value) + " ";
}

std::string NameOf(const SubjectNameRec& rec) {
    // The field is taken at its full size, as it need not end in a zero byte, and then trimmed
    // from the back.
    std::string name(rec.name, sizeof rec.name);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
    return name;
}

}  // namespace

void LayoutDivisionGrid(SelectGridModel& grid, int charWidth, int lineHeight, bool juniorHigh) {
    grid.SetSize(kDivisionGridColumns, kDivisionGridRows);
    for (int c = 0; c < kDivisionGridColumns; ++c) grid.SetColumnWidth(c, kWidths[c] * charWidth);
    // Multiplying before dividing keeps the fraction: a line height of 16 gives 35 for the
    // heading, which has two lines of text, and 19 for the other rows.
    grid.SetRowHeight(0, lineHeight * 22 / 10);
    for (int r = 1; r < kDivisionGridRows; ++r) grid.SetRowHeight(r, lineHeight * 12 / 10);
    grid.selectMode = kGridSelectColumn;
    grid.highlight = 1;
    grid.headingBack = juniorHigh ? 0xF0C8A4 : kGridButtonFace;  // RGB(164, 200, 240)
    grid.selectionText = 0x000000;
    grid.selectionBack = 0xFFFF00;  // cyan
    grid.currentText = 0xFFFFFF;
    grid.currentBack = 0xFF0000;  // blue
    GridPenSpec black;
    black.colour = 0;
    grid.SetPenSpec(1, kDivisionSubjectRows, black);
    // The three span headings stay blank here because FillDivisionGrid writes them for the current
    // scroll position.
    const char* const headings[] = {"科目名", "参考\n単位数", "年間\n単位数", "", "", "", "計"};
    for (int c = 0; c < kDivisionGridColumns; ++c) {
        grid.SetCellText(c, 0, headings[c]);
        grid.SetCellFormat(c, 0, 0x01 | 0x04);  // centred on their lines
    }
    grid.SetCellText(0, kDivisionSumRow, "計");
    grid.SetCellText(0, kDivisionWeeksRow, "週数");
    grid.SetCellText(0, kDivisionDatesRow, "期間");
    for (int r = 1; r < kDivisionGridRows; ++r)
        for (int c = 2; c < kDivisionGridColumns; ++c) grid.SetCellFormat(c, r, kRightAligned);
}

// With h = 2, columns 3 to 5 give entries 3 to 5. The result can lie past the last entry, so
// callers compare it with EntryCount.
int DivisionEntryOfColumn(int column, int h) {
    if (column == 2) return 0;
    if (column >= 3 && column <= 5) return h + column - 2;
    return -1;
}

int DivisionRowOfGridRow(const SpanDivision& division, int group, int v, int gridRow) {
    if (gridRow < 1 || gridRow > kDivisionSubjectRows) return -1;
    const std::vector<int> rows = division.GroupRows(group);
    // With v = 4, grid row 1 shows the fifth row of the group; the result is that row's index in
    // the whole division.
    const int at = v + gridRow - 1;
    return at >= 0 && at < static_cast<int>(rows.size()) ? rows[at] : -1;
}

int DivisionVerticalLimit(const SpanDivision& division, int group) {
    return std::max(0, static_cast<int>(division.GroupRows(group).size()) - kDivisionSubjectRows);
}

// Leaves room for one blank column after the last span. Five spans make 6 entries and a limit of
// 3, where the columns stand for entries 4, 5 and 6, the last being the blank one.
int DivisionHorizontalLimit(const SpanDivision& division) {
    return std::max(0, division.EntryCount() - 3);
}

void MoveDivisionCursor(const SpanDivision& division, int group, DivisionKey key,
                        DivisionCursor& c) {
    // The scroll positions are kept here; only the cell is set.
    if (c.column < 2 || c.column > 5 || c.row < 1 || c.row > kDivisionDatesRow) {
        c.column = 2;
        c.row = 1;
        return;
    }
    const int hLimit = DivisionHorizontalLimit(division);
    const int vLimit = DivisionVerticalLimit(division, group);
    // The last column with something to edit: the blank one after the last span.
    const int lastColumn = std::min(5, 2 + division.EntryCount() - c.h);
    switch (key) {
        case DivisionKey::kLeft:
            // While spans are scrolled off to the left, the cell stays in column 3 and they move
            // under it; the annual column is reached once h is 0.
            if (c.column == 3 && c.h > 0)
                --c.h;
            else if (c.column > 2)
                --c.column;
            break;
        case DivisionKey::kRight:
            if (c.column == 5 && c.h < hLimit)
                ++c.h;
            else if (c.column < lastColumn)
                ++c.column;
            break;
        case DivisionKey::kUp:
            if (c.row == 1 && c.v > 0)
                --c.v;
            else if (c.row > 1)
                --c.row;
            break;
        case DivisionKey::kDown:
            // Rows scroll at the last subject row until the group's end is shown, and only then
            // does the cell go on to the sum, weeks and dates.
            if (c.row == kDivisionSubjectRows && c.v < vLimit)
                ++c.v;
            else if (c.row < kDivisionDatesRow)
                ++c.row;
            break;
    }
}

DivisionEdit DivisionEditOf(const SpanDivision& division, int group, const DivisionCursor& cell) {
    DivisionEdit edit;
    if (cell.column < 2 || cell.column > 5 || cell.row < 0 || cell.row > kDivisionDatesRow)
        return edit;
    edit.entry = DivisionEntryOfColumn(cell.column, cell.h);
    // Tested first, so a column without a span offers a new one from any of its rows, the heading
    // included.
    if (edit.entry >= division.EntryCount()) {
        edit.kind = DivisionEditKind::kAddSpan;
    } else if (edit.entry > 0 && cell.row == kDivisionWeeksRow) {
        edit.kind = DivisionEditKind::kWeeks;
        edit.maximum = 99;
    } else if (edit.entry > 0 && cell.row == kDivisionDatesRow) {
        edit.kind = DivisionEditKind::kDates;
    } else {
        // The heading, the sum row and the annual column's weeks and dates give -1 here, so the
        // kind stays kNothing although entry is set.
        edit.row = DivisionRowOfGridRow(division, group, cell.v, cell.row);
        if (edit.row >= 0) {
            edit.kind = DivisionEditKind::kValue;
            // The same limits as in SetValue, which refuses larger numbers.
            edit.maximum = edit.entry == 0 ? 999 : 99;
        }
    }
    return edit;
}

void FillDivisionGrid(SelectGridModel& grid, const SpanDivision& division, int group, int v,
                      int h) {
    for (int c = 3; c <= 5; ++c) {
        const int entry = DivisionEntryOfColumn(c, h);
        grid.SetCellText(c, 0, entry < division.EntryCount() ? "No." + std::to_string(entry) : "");
    }
    for (int r = 1; r <= kDivisionSubjectRows; ++r) {
        const int row = DivisionRowOfGridRow(division, group, v, r);
        // A grid row without a subject counts as below the figure, which makes it black.
        const int state = row >= 0 ? division.RowState(row) : -1;
        const GridColour colour = state == 0 ? kBlue : state > 0 ? kRed : kGridBlack;
        // Rows without a subject are written too, with empty text, so nothing remains from a
        // longer tab or another scroll position.
        for (int c = 0; c < kDivisionGridColumns; ++c) {
            std::string text;
            if (row >= 0) {
                const int entry = DivisionEntryOfColumn(c, h);
                if (c == 0)
                    text = NameOf(division.Row(row));
                else if (c == 1)
                    text = ReferenceText(division.Credit(row));
                else if (c == 6)
                    text = GridNumber(division.Total(row));
                else if (entry >= 0 && entry < division.EntryCount())
                    text = GridNumber(division.Entry(entry).values[row]);
            }
            grid.SetCellText(c, r, text);
            grid.SetCellColour(0, c, r, colour);
        }
    }
    // The sum covers the whole group, including rows scrolled out of sight. The annual column has
    // a sum but neither weeks nor dates, and the total column gets none of the three.
    for (int c = 2; c <= 5; ++c) {
        const int entry = DivisionEntryOfColumn(c, h);
        const bool shown = entry >= 0 && entry < division.EntryCount();
        grid.SetCellText(c, kDivisionSumRow,
                         shown ? GridNumber(division.GroupSum(entry, group)) : "");
        const bool span = shown && entry > 0;
        grid.SetCellText(c, kDivisionWeeksRow, span ? GridNumber(division.Entry(entry).weeks) : "");
        grid.SetCellText(c, kDivisionDatesRow,
                         span ? SpanMonthDay(division.Entry(entry).start) + "-" +
                                    SpanMonthDay(division.Entry(entry).end)
                              : "");
    }
}

}  // namespace kvr
