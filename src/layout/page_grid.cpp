/*
 * Holds the arithmetic of paper, margins and character grid for a page setup. A choice of paper or
 * orientation sets the sides, ClampMargins then makes the margins fit them and recomputes the
 * grid, and lin and col are cut to the result. The paper and orientation functions do not touch
 * margins or grid themselves, so ClampMargins has to follow them; SpinUserSide does both steps.
 * The other functions are plain value steps and text cuts.
 */
#include "layout/page_grid.h"

#include <algorithm>
#include <cmath>

#include "base/dbcs.h"

namespace kvr {

namespace {

struct PaperRow {
    std::string_view combo;
    std::string_view shortName;
    int longSide;
    int shortSide;
};

// Indexed by siz, with the user paper last at kUserPaper; a new row must keep that position.
constexpr PaperRow kPapers[] = {
    {" Ａ４", "A4", 297, 210}, {" Ｂ５", "B5", 257, 182}, {" Ｂ４", "B4", 364, 257},
    {" Ａ３", "A3", 420, 297}, {" 自由", "自由", 0, 0},
};

// Whole cells only: 180 mm at 600 dpi is about 4252 pixels, which holds 85 characters of 50
// pixels.
int FittingCells(int mm, double pixelsPerMm, int cell) {
    if (cell <= 0) return 0;
    const float area = static_cast<float>(mm) * static_cast<float>(pixelsPerMm);
    return area <= 0 ? 0 : static_cast<int>(area / static_cast<float>(cell));
}

}  // namespace

PaperSize StandardPaperSize(int siz, int ang) {
    if (siz < 0 || siz >= kUserPaper) return {};
    const PaperRow& p = kPapers[siz];
    // The result is height first: with ang 1 the short side is the height, so A4 becomes 210 high
    // and 297 wide.
    return ang == 1 ? PaperSize{p.shortSide, p.longSide} : PaperSize{p.longSide, p.shortSide};
}

std::string_view PaperComboText(int siz) {
    return siz >= 0 && siz <= kUserPaper ? kPapers[siz].combo : std::string_view();
}

std::string_view PaperShortName(int siz) {
    return siz >= 0 && siz <= kUserPaper ? kPapers[siz].shortName : kPapers[0].shortName;
}

void ComputePrintableGrid(const PageSetupRec& page, const PrintGridMetrics& m, int forPrinter,
                          GridRange& range) {
    constexpr double k = 0.03937007874015748;
    // Otherwise maxLines keeps the value the caller passed in, so range must already hold a usable
    // one.
    if (forPrinter == 0)
        range.maxLines = FittingCells(page.yln - page.uma - page.dma - 10,
                                      static_cast<float>(m.dpiY * k), m.lineHeight);
    range.maxCols = FittingCells(page.xln - page.lma - page.rma - 10,
                                 static_cast<float>(m.dpiX * k), m.charWidth);
    range.minLines = 1;
    range.minCols = 1;
}

void ClampMargins(PageSetupRec& p, int which, const PrintGridMetrics& metrics, int forPrinter,
                  GridRange& range) {
    // The edited margin gives way and the other is kept: on a 297 mm height with dma 20, a uma of
    // 280 becomes 267. With no vertical margin edited, both become 297 / 20 = 14.
    if (p.uma + p.dma > p.yln - 10) {
        if (which == 1)
            p.uma = p.yln - p.dma - 10;
        else if (which == 2)
            p.dma = p.yln - p.uma - 10;
        else
            p.uma = p.dma = p.yln / 20;
    }
    if (p.lma + p.rma > p.xln - 10) {
        if (which == 3)
            p.lma = p.xln - p.rma - 10;
        else if (which == 4)
            p.rma = p.xln - p.lma - 10;
        else
            p.lma = p.rma = p.xln / 20;
    }
    // An edited margin pulled below nothing would leave the other one too
    // wide: start both over as for a new paper.
    if (p.uma < 0 || p.dma < 0) p.uma = p.dma = std::max(p.yln / 20, 0);
    if (p.lma < 0 || p.rma < 0) p.lma = p.rma = std::max(p.xln / 20, 0);
    // Follows the margin corrections, because the grid is measured from the final margins.
    ComputePrintableGrid(p, metrics, forPrinter, range);
    // The minimum is applied last and wins, so a page with no printable area still gets 1 line and
    // 1 column.
    p.lin = std::max(std::min(p.lin, range.maxLines), range.minLines);
    p.col = std::max(std::min(p.col, range.maxCols), range.minCols);
}

void ChoosePaper(PageSetupRec& page, int siz) {
    page.siz = siz;
    // Leaves before the lookup, which gives 0 x 0 for the user paper and would wipe its sides.
    if (siz == kUserPaper) return;
    const PaperSize s = StandardPaperSize(siz, page.ang);
    page.yln = s.yln;
    page.xln = s.xln;
}

void ChooseOrientation(PageSetupRec& page, int ang) {
    // Stored first, since ChoosePaper reads ang to decide which side is the height.
    page.ang = ang;
    ChoosePaper(page, page.siz);
}

int StepUserSide(int value, int up) {
    if (up) return value + 1 >= 1000 ? 1 : std::max(value + 1, 1);
    return std::max(value - 1, 1);
}

int StepWithin(int value, int up, int minimum, int maximum) {
    const int next = up ? value + 1 : value - 1;
    // The minimum wins over a smaller maximum, and the result is never below 1.
    return std::max(std::min(next, maximum), std::max(minimum, 1));
}

int StepMargin(int value, int up, int printerMinimum) {
    if (up) return value + 1;
    // A margin already below the printer's minimum stays as it is; it is not raised.
    return value > printerMinimum ? value - 1 : value;
}

std::string CutPrintedTitle(std::string_view typed) {
    return std::string(typed.substr(0, DbcsSafeLength(typed, PageSetupRec::kPrintedTitleBytes)));
}

std::string CutTitleBytes(std::string_view title, int limit) {
    std::string_view cut = title.substr(0, DbcsSafeLength(title, static_cast<std::size_t>(limit)));
    while (!cut.empty() && cut.back() == ' ') cut.remove_suffix(1);
    return std::string(cut);
}

int FontPoints(int heightPx, int dpi) {
    if (dpi <= 0) return 0;
    // A height of -33 pixels at 96 dpi is 24.75 points and gives 25.
    return static_cast<int>(std::abs(heightPx) * 72.0 / dpi + 0.5);
}

void SpinUserSide(PageSetupRec& page, int vertical, int up, const PrintGridMetrics& metrics,
                  int forPrinter, GridRange& range) {
    if (page.siz != kUserPaper) return;
    int& side = vertical ? page.yln : page.xln;
    side = StepUserSide(side, up);
    // Passing 0 means no margin was edited: margins of 10 and 10 survive a side of 30, but at 29
    // both restart at 29 / 20 = 1.
    ClampMargins(page, 0, metrics, forPrinter, range);
}

}  // namespace kvr
