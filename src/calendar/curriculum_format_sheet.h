// One run of the curriculum charts' 書式設定: the blocks set aside, every
// record started from the defaults and the chart's own file, each box's
// change kept within its limits, and OK writing the file or Cancel putting
// the blocks back.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/curriculum_format.h"

namespace kvr {

// The number boxes of the pages 用紙設定 and 余白設定.
enum class FormatBox {
    kPaperHeight,
    kPaperWidth,
    kLines,
    kColumns,
    kMonths,
    kClasses,
    kMarginTop,
    kMarginBottom,
    kMarginLeft,
    kMarginRight,
};

// The print font measured on the printer: its line height, average
// character width and the printer's pixels per inch.
struct PrinterMetrics {
    int dpiX = 0, dpiY = 0;
    int lineHeight = 0, charWidth = 0;
    bool Known() const { return dpiX > 0 && dpiY > 0 && lineHeight > 0 && charWidth > 0; }
};

// The printer's paper for a format: the device's paper code (256 the user
// size in tenths of a millimetre) and whether it lies landscape.
struct FormatPaper {
    int code = 9;
    bool landscape = false;
    int lengthTenths = 0, widthTenths = 0;
};
FormatPaper PaperOfFormat(const CurriculumPrintFormatRec& format);

class CurriculumFormatSheet {
  public:
    // Sets the blocks aside, gives every record the defaults and reads the
    // chart's file (prinr1.dat for the results chart) over them.
    CurriculumFormatSheet(std::string folder, bool results, std::string_view face, int dpiY);

    bool Results() const { return results_; }
    const char* FileName() const { return results_ ? kResultsFormatFile : kPlanFormatFile; }
    CurriculumPrintFormatRec& Format() const { return g_curriculumFormats[0]; }

    // The ranges of lines and columns come from the print font on the
    // printer; unknown metrics leave them open (1-250).
    void Measure(const PrinterMetrics& metrics);
    const FormatRanges& Ranges() const { return ranges_; }
    // The limits a box's value must keep; the paper lengths are fixed (low
    // above high) unless the paper is the user size.
    void Limits(FormatBox box, int* low, int* high) const;
    int Value(FormatBox box) const;

    // A typed value outside its limits is dropped: false, nothing changes.
    bool Type(FormatBox box, int value);
    // An arrow: one up or down, stopping at the limits.
    bool Step(FormatBox box, int delta);
    void ChoosePaper(int paper);
    void ChooseOrientation(int orientation);
    void ChooseTitleMode(int mode, std::string_view title);
    void SetTitle(std::string_view title);
    // The print font chosen on the printer; Measure gives its ranges. False,
    // nothing changed, for a description that is no font.
    bool ChoosePrintFont(const StoredFont& font);
    // The item page's lengths are clamped into 5-20 and 5-8.
    void SetWeekLength(int value);
    void SetClassLength(int value);

    // OK: the chart's file written (false when it could not be).
    bool Accept();
    // Cancel: the blocks as they were before the sheet opened.
    void Cancel();

  private:
    std::int32_t* Field(FormatBox box) const;
    void Recompute();

    std::string folder_;
    bool results_;
    std::array<CurriculumPrintFormatRec, 6> savedFormats_;
    std::array<std::array<char, kFormatSpareBytes>, 6> savedSpare_;
    CurriculumItemSettings savedItems_;
    PrinterMetrics metrics_;
    FormatRanges ranges_;
};

}  // namespace kvr
