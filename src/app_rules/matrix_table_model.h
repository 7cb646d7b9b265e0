// The geometry, scrolling and hit test of the two-way table: fixed columns
// on the left, then a horizontally scrolling band of equal data columns,
// under a two-line heading. The window side measures the font and moves the
// scroll bars where this says.
#pragma once

namespace kvr {

// Scroll codes as the scroll messages bring them.
inline constexpr int kMatrixLineBack = 0;
inline constexpr int kMatrixLineOn = 1;
inline constexpr int kMatrixPageBack = 2;
inline constexpr int kMatrixPageOn = 3;
inline constexpr int kMatrixThumbTrack = 5;

struct ScrollBarPlace {
    int x = 0, y = 0, width = 0, height = 0;
    int rangeMax = 0;
    int position = 0;
};

struct MatrixMetrics {
    int charWidth = 0;   // average character width
    int lineHeight = 0;  // height + external leading + 1
    int vBarWidth = 0;   // the system's scroll-bar sizes
    int hBarHeight = 0;
};

class MatrixTableModel {
  public:
    int top = 0, left = 0;
    int fixedColumnCount = 0;
    int visibleRows = 0;
    int rowCount = 0;
    int firstRow = 0;
    int visibleColumns = 0;
    int columnCount = 0;
    int firstColumn = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int headingEmboss = 1;
    int padding = 0;
    int cursorMode = 1;
    int flagMode = 0;
    int fixedBandWidth = 0;
    int totalHeight = 0;
    int charWidth = 0;
    int lineHeight = 0;
    int fixedWidths[15] = {};
    char headings[100] = {};
    int dataColumnWidth = 0;   // characters
    int fixedColumnWidth = 0;  // characters

    void SetAttr(int code, int value, int index);
    int GetAttr(int code, int index) const;
    void SetHeadings(const char* text);

    // Pixels of one data column with its separating pixel.
    int ColumnPitch() const { return dataColumnWidth * charWidth + 2 * padding + 1; }
    int FixedPitch() const { return fixedColumnWidth * charWidth + 2 * padding + 1; }
    int DataBandLeft() const { return left + fixedBandWidth + 1; }
    // x of absolute data column j, or -1 when it is not in the window.
    int ColumnX(int column) const;
    // y of body row r, or -1 when it is not in the window.
    int RowY(int row) const;

    void Layout(const MatrixMetrics& m, int left, int top, int right, int bottom,
                ScrollBarPlace* vBar, ScrollBarPlace* hBar);
    // 1 when the view or the cursor changed; *position the new scroll position.
    int OnVScroll(int code, int position, bool upHeld, bool downHeld, int* newPosition);
    int OnHScroll(int code, int position, bool leftHeld, bool rightHeld, int* newPosition);
    // The row under the point, or -1; a hit moves the cursor there.
    int HitTest(int x, int y);
};

}  // namespace kvr
