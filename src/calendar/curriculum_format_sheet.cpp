/*
 * Lets the print format be edited in place: the changes go straight into the global format and
 * item blocks, not into a private copy. The constructor therefore saves those blocks before
 * loading the file, Accept writes the edited ones and Cancel puts the saved ones back. Limits
 * gives the range that Type and Step hold a box to. Changes that affect the page limits end in
 * Recompute, because a new paper, margin or week length moves the limits of other boxes.
 */
#include "calendar/curriculum_format_sheet.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/fixed_field.h"

namespace kvr {

namespace {

constexpr int kUserPaper = 4;
constexpr int kTitleBytes = 30;
constexpr int kOpenLimit = 250;

}  // namespace

FormatPaper PaperOfFormat(const CurriculumPrintFormatRec& format) {
    static constexpr int kCodes[4] = {9, 13, 12, 8};  // A4, B5, B4, A3
    FormatPaper paper;
    paper.landscape = format.orientation == 1;
    if (format.paper == kUserPaper) {
        paper.code = 256;
        // The record keeps millimetres, so 297 becomes 2970 tenths. Only the user size carries its
        // own measures; a paper number outside 0-4 leaves code, length and width as FormatPaper
        // initialises them.
        paper.lengthTenths = format.paperHeight * 10;
        paper.widthTenths = format.paperWidth * 10;
    } else if (format.paper >= 0 && format.paper < 4) {
        paper.code = kCodes[format.paper];
    }
    return paper;
}

CurriculumFormatSheet::CurriculumFormatSheet(std::string folder, bool results,
                                             std::string_view face, int dpiY)
    : folder_(std::move(folder)),
      results_(results),
      savedFormats_(g_curriculumFormats),
      savedSpare_(g_curriculumFormatSpare),
      savedItems_(g_curriculumItems) {
    // The members above have already saved the old blocks. Defaults go in before the read because
    // a missing or short file leaves records untouched; the spare blocks and items have no such
    // reset and then keep their current values.
    g_curriculumFormats.fill(DefaultCurriculumFormat(face, dpiY));
    ReadCurriculumPrintFormat(folder_, FileName(), face, dpiY);
    Recompute();
}

void CurriculumFormatSheet::Measure(const PrinterMetrics& metrics) {
    metrics_ = metrics;
    Recompute();
}

void CurriculumFormatSheet::Recompute() {
    CurriculumPrintFormatRec& f = Format();
    if (metrics_.Known()) {
        // This may change the record too: the lines and columns are clamped to what the printer
        // can hold.
        ranges_ = ComputeFormatRanges(f, metrics_.dpiX, metrics_.dpiY, metrics_.lineHeight,
                                      metrics_.charWidth, g_curriculumItems.weekLength, results_);
        return;
    }
    // Without the printer only the rows the chart needs bound the boxes.
    ranges_.minLines = ranges_.minColumns = 1;
    ranges_.maxLines = ranges_.maxColumns = kOpenLimit;
    // The same sums as in ComputeFormatRanges, which must stay in step, but here the record's
    // lines and columns are left as they are.
    ranges_.maxMonths =
        std::max(f.columnsPerPage / (std::max<int>(g_curriculumItems.weekLength, 1) * 5), 1);
    ranges_.maxClasses = std::max((f.linesPerPage - 7) / (results_ ? 6 : 3), 1);
}

// The pointer leads into the shared record, so writing through it is an edit; callers that write
// must call Recompute afterwards.
std::int32_t* CurriculumFormatSheet::Field(FormatBox box) const {
    CurriculumPrintFormatRec& f = Format();
    switch (box) {
        case FormatBox::kPaperHeight:
            return &f.paperHeight;
        case FormatBox::kPaperWidth:
            return &f.paperWidth;
        case FormatBox::kLines:
            return &f.linesPerPage;
        case FormatBox::kColumns:
            return &f.columnsPerPage;
        case FormatBox::kMonths:
            return &f.monthsPerPage;
        case FormatBox::kClasses:
            return &f.classesPerPage;
        case FormatBox::kMarginTop:
            return &f.marginTop;
        case FormatBox::kMarginBottom:
            return &f.marginBottom;
        case FormatBox::kMarginLeft:
            return &f.marginLeft;
        case FormatBox::kMarginRight:
            return &f.marginRight;
    }
    return &f.linesPerPage;
}

void CurriculumFormatSheet::Limits(FormatBox box, int* low, int* high) const {
    const CurriculumPrintFormatRec& f = Format();
    *low = 1;
    switch (box) {
        // For a standard paper the range is 1 to 0, which is empty: Type refuses every value and
        // Step does nothing. The sides can be edited for the user size alone.
        case FormatBox::kPaperHeight:
        case FormatBox::kPaperWidth:
            *high = f.paper == kUserPaper ? 999 : 0;
            return;
        case FormatBox::kLines:
            *low = ranges_.minLines;
            *high = ranges_.maxLines;
            return;
        case FormatBox::kColumns:
            *low = ranges_.minColumns;
            *high = ranges_.maxColumns;
            return;
        case FormatBox::kMonths:
            *high = ranges_.maxMonths;
            return;
        case FormatBox::kClasses:
            *high = ranges_.maxClasses;
            return;
        // A margin may take a quarter of its side at most: height 297 gives 74.
        case FormatBox::kMarginTop:
        case FormatBox::kMarginBottom:
            *high = f.paperHeight / 4;
            return;
        case FormatBox::kMarginLeft:
        case FormatBox::kMarginRight:
            *high = f.paperWidth / 4;
            return;
    }
}

int CurriculumFormatSheet::Value(FormatBox box) const {
    return *Field(box);
}

bool CurriculumFormatSheet::Type(FormatBox box, int value) {
    int low = 0, high = 0;
    Limits(box, &low, &high);
    // A typed value out of range is refused, not clamped, and the box keeps its old value.
    if (value < low || value > high) return false;
    *Field(box) = value;
    Recompute();
    return true;
}

bool CurriculumFormatSheet::Step(FormatBox box, int delta) {
    int low = 0, high = 0;
    Limits(box, &low, &high);
    // An empty range must end here, since std::clamp is undefined when low exceeds high.
    if (high < low) return false;
    // At the limit nothing changes: 12 months with high 12 and delta 1 stays 12 and returns false.
    // A value already beyond the limit is pulled back: margin 80 with high 74 becomes 74.
    const int next = std::clamp(Value(box) + delta, low, high);
    if (next == Value(box)) return false;
    *Field(box) = next;
    Recompute();
    return true;
}

void CurriculumFormatSheet::ChoosePaper(int paper) {
    CurriculumPrintFormatRec& f = Format();
    f.paper = std::clamp(paper, 0, kUserPaper);
    // The user size starts from A4 in the orientation chosen.
    PaperSize(f.paper == kUserPaper ? 0 : f.paper, f.orientation, &f.paperHeight, &f.paperWidth);
    Recompute();
}

void CurriculumFormatSheet::ChooseOrientation(int orientation) {
    CurriculumPrintFormatRec& f = Format();
    f.orientation = orientation == 1 ? 1 : 0;
    // Turning the paper sets both sides afresh, so a typed user size gives way to A4 in the new
    // orientation.
    PaperSize(f.paper == kUserPaper ? 0 : f.paper, f.orientation, &f.paperHeight, &f.paperWidth);
    Recompute();
}

void CurriculumFormatSheet::ChooseTitleMode(int mode, std::string_view title) {
    Format().titleMode = std::clamp(mode, 0, 2);
    SetTitle(title);
}

void CurriculumFormatSheet::SetTitle(std::string_view title) {
    CurriculumPrintFormatRec& f = Format();
    // All 50 bytes are cleared because PutRecord writes the whole field; the tail of a longer old
    // title would otherwise reach the file.
    std::memset(f.title, 0, sizeof f.title);
    StoreTerminatedText(f.title, kTitleBytes, title);
}

bool CurriculumFormatSheet::ChoosePrintFont(const StoredFont& font) {
    if (!StoredFontUsable(font)) return false;
    Format().printFont = font;
    return true;
}

void CurriculumFormatSheet::SetWeekLength(int value) {
    g_curriculumItems.weekLength = std::clamp(value, 5, 20);
    // The week length divides the columns into months: with 84 columns, going from 5 to 10 lowers
    // the limit from 3 months to 1. The class length enters no limit, so SetClassLength needs no
    // Recompute.
    Recompute();
}

void CurriculumFormatSheet::SetClassLength(int value) {
    g_curriculumItems.classLength = std::clamp(value, 5, 8);
}

bool CurriculumFormatSheet::Accept() {
    // When writing fails the edits stay in the global blocks, and Cancel can still undo them.
    return WriteCurriculumPrintFormat(folder_, FileName());
}

void CurriculumFormatSheet::Cancel() {
    // All three blocks go back together, to their state before the constructor read the file; the
    // file itself is not touched.
    g_curriculumFormats = savedFormats_;
    g_curriculumFormatSpare = savedSpare_;
    g_curriculumItems = savedItems_;
}

}  // namespace kvr
