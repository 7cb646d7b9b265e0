// The page half of a print format: paper, orientation, margins and the
// character grid the print font leaves on the printable area.
#pragma once

#include <string>
#include <string_view>

#include "base/sheet_layout_rec.h"

namespace kvr {

inline constexpr int kUserPaper = 4;

// Height and width in mm of a standard paper (siz 0-3) in an orientation;
// {0, 0} for the user size.
struct PaperSize {
    int yln = 0;
    int xln = 0;
};
PaperSize StandardPaperSize(int siz, int ang);
// The paper's name as the combo box lists it (" Ａ４" ... " 自由").
std::string_view PaperComboText(int siz);
// The tooltip's short name (A4, B5, B4, A3, 自由).
std::string_view PaperShortName(int siz);

// Resolution and font cell the grid is measured in, device pixels.
struct PrintGridMetrics {
    int dpiX = 0;
    int dpiY = 0;
    int lineHeight = 0;
    int charWidth = 0;
};

// The allowed ranges of lin and col.
struct GridRange {
    int maxLines = 999;
    int maxCols = 999;
    int minLines = 1;
    int minCols = 1;
};

// The lines and characters of the page's printable area (paper less margins
// less 10 mm). On a page laid out with printer metrics (forPrinter 1) the
// lines stay as range had them. A zero font cell fits nothing.
void ComputePrintableGrid(const PageSetupRec& page, const PrintGridMetrics& metrics, int forPrinter,
                          GridRange& range);

// which: 0 paper or font changed, 1-4 the top, bottom, left or right margin
// was edited. Margins that leave less than 10 mm are brought back, then lin
// and col are cut into the new range.
void ClampMargins(PageSetupRec& page, int which, const PrintGridMetrics& metrics, int forPrinter,
                  GridRange& range);

// A paper or orientation choice: a standard paper takes its size for the
// orientation, a user size keeps its own.
void ChoosePaper(PageSetupRec& page, int siz);
void ChooseOrientation(PageSetupRec& page, int ang);

// The user-size spins: up wraps from 999 to 1, down stops at 1.
int StepUserSide(int value, int up);
// The lin/col spins: up stops at the maximum, down at the minimum.
int StepWithin(int value, int up, int minimum, int maximum);
// A margin spin: up without bound, down while above the printer's minimum.
int StepMargin(int value, int up, int printerMinimum);

// The printed title as typed: at most 50 bytes, never half a character.
std::string CutPrintedTitle(std::string_view typed);
// The template title shown on a thumbnail: the first bytes up to limit, cut
// between characters, trailing blanks dropped.
std::string CutTitleBytes(std::string_view title, int limit);

// A font height in pixels of a device of dpi pixels per inch, as points
// rounded to whole points (the sign is dropped).
int FontPoints(int heightPx, int dpi);

// A user-size spin on the height (vertical 1) or width: the side steps,
// then the margins and the grid are clamped as for a paper change.
void SpinUserSide(PageSetupRec& page, int vertical, int up, const PrintGridMetrics& metrics,
                  int forPrinter, GridRange& range);

}  // namespace kvr
