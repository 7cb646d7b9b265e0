// What the print-format arithmetic asks of a printer: its resolution and
// printable area for a paper, and the cell of a font on it. The Windows side
// answers from the real device; tests and benchmarks answer from a fake.
#pragma once

#include "base/sheet_layout_rec.h"

namespace kvr {

struct PrinterPage {
    int dpiX = 0;  // device pixels per inch
    int dpiY = 0;
    int offsetX = 0;  // unprintable left and top edges, device pixels
    int offsetY = 0;
    int horzSizeMm = 0;  // printable width and height
    int vertSizeMm = 0;
};

// A font's grid cell on the printer: tmHeight + tmExternalLeading and
// tmAveCharWidth, device pixels.
struct PrintFontCell {
    int lineHeight = 0;
    int charWidth = 0;
};

class PrinterSeam {
  public:
    virtual ~PrinterSeam() = default;
    // The printer set to the page's paper and orientation; false when there
    // is no printer.
    virtual bool ReadPage(const PageSetupRec& page, PrinterPage* out) = 0;
    // The template's face at a height of heightPx device pixels; false when
    // there is no printer.
    virtual bool ReadFontCell(const PageSetupRec& page, int heightPx, PrintFontCell* out) = 0;
};

// A printer every test can count on: a resolution, fixed unprintable edges
// and a font cell proportional to the height asked for.
class FakePrinter : public PrinterSeam {
  public:
    bool present = true;
    int dpi = 600;
    int edgePx = 0;               // the unprintable edge on every side
    int lineFactorPercent = 100;  // line height = height x this / 100
    int widthFactorPercent = 50;  // character width = height x this / 100
    int pagesRead = 0;

    bool ReadPage(const PageSetupRec& page, PrinterPage* out) override;
    bool ReadFontCell(const PageSetupRec& page, int heightPx, PrintFontCell* out) override;
};

}  // namespace kvr
