// Where the exam grid's parts lie on the screen and on paper, which part a
// point hits, how the grid paints, and how a print splits it into pages.
#pragma once

#include <string>

#include "base/canvas.h"
#include "exam/exam_board.h"

namespace kvr::exam {

struct ExamGeometry {
    int charWidth = 8;   // W
    int rowHeight = 16;  // H
    int originX = 8;     // the grid's top left
    int originY = 16;
    int rowNameChars = 8;
    int columnChars = 8;  // k
    int visibleSlots = 0;
    int visibleRows = 0;

    int HeadingBottom() const { return originY + rowHeight; }
    int RowsTop() const { return HeadingBottom() + 3; }
    int RowPitch() const { return 2 * rowHeight + 4; }
    int HeadingWidth() const { return rowNameChars * charWidth + 3; }
    int ColumnWidth() const { return columnChars * charWidth + 3; }
    // The 計 column: its two characters, drawn 2 pixels in as every cell's
    // text is, and the same pixel of room before the next line.
    int CountsWidth() const { return 2 * charWidth + 3; }
    int SlotLeft(int column) const { return originX + HeadingWidth() + column * ColumnWidth(); }
    int RowTop(int line) const { return RowsTop() + line * RowPitch(); }
};

// One character column of the printed grid: the cell width the device
// measures, but at least half the font's em (its height less the internal
// leading, rounded up), which a double-byte character prints across even
// where the driver reports a narrower extent, as large print fonts do.
int PrintedColumnCharWidth(int measured, const FontMetrics& font);

// The screen's layout for a client area of the given size.
ExamGeometry ComputeExamGeometry(const ExamBoard& board, int charWidth, int rowHeight,
                                 int clientWidth, int clientHeight);
ExamHit HitTestExam(const ExamGeometry& geometry, const ExamBoard& board, int x, int y);

// Scroll ranges: rows 0..max(rows - visible, 0); slots up to the empty
// place after the last slot.
int MaxFirstRow(const ExamGeometry& geometry, const ExamBoard& board);
int MaxFirstSlot(const ExamGeometry& geometry);

// A scroll bar's step: where the first row or slot goes, clamped to
// 0..maximum; a drag that has not ended changes nothing.
enum class ScrollStep { kLineBack, kLineForward, kPageBack, kPageForward, kThumbEnd, kOther };
int ScrollTo(int position, ScrollStep step, int thumb, int page, int maximum);

// A block of slots and rows to paint.
struct ExamBlock {
    int firstSlot = 0;
    int slots = 0;
    int firstRow = 0;
    int rows = 0;
    bool emptyPlace = false;  // the heading place after the last slot
    bool counts = true;       // the 計 column
    bool highlight = true;
};
// The block the screen shows from its scroll positions.
ExamBlock ScreenBlock(const ExamGeometry& geometry, const ExamBoard& board);
void PaintExamGrid(Canvas& canvas, const ExamGeometry& geometry, ExamBoard& board,
                   const ExamBlock& block);

// The texts a cell shows in its two lines.
std::string UpperLineText(const ExamBoard& board, int slot, int row);
std::string LowerLineText(const ExamBoard& board, int slot, int row);

struct ExamPagePlan {
    int slotsPerPage = 0;  // C
    int rowsPerPage = 0;   // R
    int columnBlocks = 0;
    int rowBlocks = 0;
    bool Fits() const { return slotsPerPage > 0 && rowsPerPage > 0; }
    int Pages() const { return Fits() ? columnBlocks * rowBlocks : 0; }
};
inline constexpr char kPaperTooSmall[] = "用紙が小さすぎるため印刷できません。";
// fitColumns and fitRows: how many slot columns and rows of the grid the
// page holds before the printer-to-screen ratios (at least 1) divide them;
// two columns and four rows go to headings and margins.
ExamPagePlan PlanExamPages(int slotCount, int rowCount, int fitColumns, int fitRows, int ratioX,
                           int ratioY);
// The block of a page (1-based): column blocks first, rows within them.
ExamBlock PageBlock(const ExamPagePlan& plan, int slotCount, int rowCount, int page);

}  // namespace kvr::exam
