// The scrolling multi-column list that screens paint on their own client
// area: a two-line heading row of painted cells, body rows cut into columns
// counted in characters, a row or cell cursor, optional row flags for
// multiple choice, and the owner's vertical scroll bar at its right edge.
// It is no window: it lays itself out from the metrics it is given, draws on
// request, answers hit tests and scroll messages, and leaves acting to the
// owner.
#pragma once

#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/painted_widgets.h"
#include "base/scroll_bar_port.h"

namespace kvr {

enum ListAttr {
    LIST_ATTR_TOP = 1,
    LIST_ATTR_LEFT = 2,
    LIST_ATTR_COLUMNS = 3,
    LIST_ATTR_COLUMN_WIDTH = 4,
    LIST_ATTR_ROWS = 5,
    LIST_ATTR_VISIBLE_ROWS = 6,
    LIST_ATTR_FIRST_ROW = 7,
    LIST_ATTR_CURRENT_COLUMN = 8,
    LIST_ATTR_CURRENT_ROW = 9,
    LIST_ATTR_PADDING = 10,
    LIST_ATTR_CURSOR_MODE = 11,
    LIST_ATTR_FLAG_MODE = 22,
    LIST_ATTR_USER_FLAG = 24,
    LIST_ATTR_SPARE = 25,
};

enum ListColour {
    LIST_COLOUR_GRID = 12,
    LIST_COLOUR_BACK = 13,
    LIST_COLOUR_FLAGGED_BACK = 19,
    LIST_COLOUR_FLAGGED_TEXT = 20,
    LIST_COLOUR_TEXT = 21,
};

class CListTable {
  public:
    static constexpr int kMaxColumns = 40;
    static constexpr int kHeadingBytes = 200;

    CListTable();

    int SetAttr(int code, int value, int index = 0);
    int GetAttr(int code, int index = 0) const;
    int SetColour(int code, Colour colour);
    Colour GetColour(int code) const;
    // At most 199 bytes are kept, cut at a character boundary.
    int SetHeadings(std::string_view text);
    // Row flags: one of the program-wide arrays by kind, or an owner's own
    // array of the given length. Rows past the array keep no flag.
    int SelectFlagArray(int kind);
    int SelectOwnFlagArray(int* flags, int length);
    int SetRowFlag(int row, int value);
    int GetRowFlag(int row) const;
    int SetCurrentRow(int row);

    // Lays the table out in the font the canvas holds, with the bottom of the
    // owner's area; moves the scroll bar beside the body.
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    // The same with 13-pixel lines and 6-pixel characters whatever the font.
    int LayoutFixed(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar);
    int UpdateScrollRange(ScrollBarPort& bar);
    // 1 when the first or the current row changed (the owner redraws).
    int OnVScroll(int code, int position, const ScrollBarPort* messageBar, ScrollBarPort& bar);

    int DrawHeader(Canvas& canvas);
    int DrawHeaderFixed(Canvas& canvas);
    int DrawCell(Canvas& canvas, int column, int row, std::string_view text);
    int FillEmptyRows(Canvas& canvas);
    // The absolute row under the point (making it current), or -1.
    int HitTest(int x, int y);

    // Whether DrawCell would draw the row.
    bool IsRowVisible(int row) const;
    // The left grid line of a column.
    int ColumnX(int column) const;
    // The heading piece of a column, as its heading cell shows it.
    std::string HeadingOf(int column) const;

    int top = 0;
    int left = 0;
    int columnCount = 0;
    int visibleRows = 0;
    int rowCount = 0;
    int firstRow = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int headingEmboss = 1;
    int padding = 0;
    int cursorMode = 1;  // 1 whole row, 0 single cell, -1 none
    int flagMode = 0;
    int totalWidth = 0;
    int totalHeight = 0;
    int charWidth = 0;
    int lineHeight = 0;
    int columnWidths[kMaxColumns] = {};
    char headings[kHeadingBytes] = {};
    int userFlag = 0;
    int spareWord = 0;
    Colour gridColour;
    Colour backColour = 0xFFFFFF;
    Colour textColour = 0xFF0000;
    Colour currentRowBack = 0xFFFF00;
    Colour currentRowText = 0;
    Colour flaggedBack = 0x00FFFF;
    Colour flaggedText = 0;
    CPaintedButton headingCells[kMaxColumns];

  private:
    int LayoutWith(int lineH, int charW, int b, ScrollBarPort& bar);
    int DrawHeaderWith(Canvas& canvas, bool fixed);
    int CellWidth(int column) const;
    const int* Flags(int& length) const;

    int flagKind_ = 0;
    int* ownFlags_ = nullptr;
    int ownFlagLength_ = 0;
};

// A list with nothing added, for owners that draw every row themselves.
class CPlainListTable : public CListTable {};

// A list whose rows follow a mode word stored after the list part.
class CModeListTable : public CListTable {
  public:
    int mode = 0;
};

// Stores the mode word of a mode-keyed list (code, sort-key and
// single-column lists).
void SetListTableMode(CModeListTable& table, int mode);
int GetListTableMode(const CModeListTable& table);

}  // namespace kvr
