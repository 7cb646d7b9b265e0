// The two-way table painted on its owner's canvas: fixed heading columns on
// the left, a horizontally scrolling band of equal data columns, a two-line
// heading row, and the list tables' cursor and flag colours.
#pragma once

#include <string_view>

#include "app_rules/matrix_table_model.h"
#include "base/canvas.h"
#include "base/painted_widgets.h"

namespace kvr {

class CMatrixTable : public MatrixTableModel {
  public:
    CMatrixTable();

    // The heading cells of the fixed columns, from the '@' pieces of the
    // headings.
    int DrawFixedHeadings(Canvas& canvas);
    int DrawColumnHeading(Canvas& canvas, int column, std::string_view text);
    // One cell per fixed column with the same text; the fixed column count.
    int DrawRowHeader(Canvas& canvas, int row, std::string_view text);
    int DrawCell(Canvas& canvas, int column, int row, std::string_view text);
    // The piece of the headings for fixed column i.
    std::string HeadingOf(int i) const;

    int* rowFlags = nullptr;
    int rowFlagLength = 0;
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
    void DrawHeadingCell(Canvas& canvas, CPaintedButton& cell, int l, int t, int r, int b,
                         std::string_view text);
};

}  // namespace kvr
