/*
 * Draws the three-column list of names, quotas and piece counts for teachers, classes or rooms.
 * The screen type, kept as the list's mode word, picks the headings, the row total and the row
 * texts, so SetScreenType has to run before Layout and DrawRows.
 */
#include "master/ui/piece_count_list_table.h"

#include "app_rules/row_flags.h"
#include "master/piece_counts.h"

namespace kvr::master_ui {

namespace {

constexpr Colour kBelowColour = 0x000000;
// Red sits in the low byte, as in a Windows COLORREF.
constexpr Colour kAboveColour = 0x0000FF;

int FlagKindOf(int type) {
    switch (type) {
        case kPiecesByClass:
            return 2;
        case kPiecesByRoom:
            return 4;
        default:
            return 3;
    }
}

const char* HeadingsOf(int type) {
    switch (type) {
        case kPiecesByClass:
            return " クラス名 @ 基  準 @ コマ数 @";
        case kPiecesByRoom:
            return " 教 室 名 @ 可  能 @ コマ数 @";
        default:
            return " 先 生 名 @ 持ｺﾏ数 @ コマ数 @";
    }
}

}  // namespace

void CPieceCountListTable::SetScreenType(int type) {
    SetListTableMode(*this, type);
    SelectFlagArray(FlagKindOf(type));
    ClearRowFlags(FlagKindOf(type));
}

int CPieceCountListTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar) {
    static constexpr int kWidths[] = {10, 8, 12};
    SetAttr(LIST_ATTR_COLUMNS, 3);
    for (int c = 0; c < 3; ++c) SetAttr(LIST_ATTR_COLUMN_WIDTH, kWidths[c], c);
    SetHeadings(HeadingsOf(ScreenType()));
    // Asked for again at each layout, so laying out once more is enough to take in added or
    // removed rows.
    SetAttr(LIST_ATTR_ROWS, PieceCountRowTotal(ScreenType()));
    return CListTable::Layout(canvas, l, t, r, b, bar);
}

int CPieceCountListTable::DrawRows(Canvas& canvas) {
    const Colour listColour = GetColour(LIST_COLOUR_TEXT);
    const int rows = PieceCountRowTotal(ScreenType());
    // A negative firstRow counts as 0. List rows are 0-based but the formatter's are 1-based, so
    // list row 0 shows entity row 1.
    for (int row = firstRow < 0 ? 0 : firstRow; row < rows && IsRowVisible(row); ++row) {
        const PieceCountRow texts = FormatPieceCountRow(ScreenType(), row + 1);
        Colour colour = listColour;
        if (texts.colour == PieceCountColour::kBelow) colour = kBelowColour;
        if (texts.colour == PieceCountColour::kAbove) colour = kAboveColour;
        SetColour(LIST_COLOUR_TEXT, colour);
        DrawCell(canvas, 0, row, texts.name);
        DrawCell(canvas, 1, row, texts.quota);
        DrawCell(canvas, 2, row, texts.assigned);
    }
    // The colour is put back because the next paint reads it as the list's own: left red by a last
    // row above its quota, it would turn matching rows red too.
    SetColour(LIST_COLOUR_TEXT, listColour);
    return FillEmptyRows(canvas);
}

}  // namespace kvr::master_ui
