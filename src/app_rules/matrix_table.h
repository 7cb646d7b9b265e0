// The two-way table as the owner paints it: fixed headings and row headers
// as painted heading cells, the data columns' headings, and cells in the
// list table's cursor and flag colours. The geometry is the model's; the
// one-pixel gaps between cells show the owner's background.
#pragma once

#include <string>
#include <string_view>

#include "app_rules/matrix_table_model.h"
#include "base/canvas.h"
#include "base/painted_widgets.h"
#include "base/scroll_bar_port.h"

namespace kvr {

class CMatrixTable : public MatrixTableModel {
  public:
    CMatrixTable();

    // Row flags: one of the program-wide arrays by kind (0 until chosen).
    int SelectFlagArray(int kind);
    int GetRowFlag(int row) const;

    // Lays the table out in the font the canvas holds and moves both bars:
    // the horizontal bar's BarWidth is taken as its height.
    int Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& vBar,
               ScrollBarPort& hBar);

    // The scroll messages of the owner's bars: 1 when the view or the
    // cursor changed (the owner redraws). A message from another bar does
    // nothing. For the horizontal bar the held keys kUp and kDown are the
    // Left- and Right-arrow keys.
    int OnVScroll(int code, int position, const ScrollBarPort* messageBar, ScrollBarPort& bar);
    int OnHScroll(int code, int position, const ScrollBarPort* messageBar, ScrollBarPort& bar);

    // The '@' piece of fixed column i of the heading text.
    std::string HeadingOf(int column) const;
    int DrawFixedHeadings(Canvas& canvas);
    int DrawColumnHeading(Canvas& canvas, int column, std::string_view text);
    // One cell per fixed column with the same text; the fixed column count.
    int DrawRowHeader(Canvas& canvas, int row, std::string_view text);
    int DrawCell(Canvas& canvas, int column, int row, std::string_view text);

    Colour backColour = 0xFFFFFF;
    Colour textColour = 0xFF0000;
    Colour currentRowBack = 0xFFFF00;
    Colour currentRowText = 0;
    Colour flaggedBack = 0x00FFFF;
    Colour flaggedText = 0;
    CPaintedButton headingCells[16];
    CPaintedButton columnHeadingCell;
    CPaintedButton rowHeaderCell;

  private:
    // A heading cell in the edition's colours, drawn.
    void DrawHeadingCell(Canvas& canvas, CPaintedButton& cell, int l, int t, int width, int height,
                         std::string_view text);

    int flagKind_ = 0;
};

}  // namespace kvr
