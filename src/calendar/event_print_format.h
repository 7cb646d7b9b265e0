// The print formats of the annual event calendar (KVRPRNEY) and the monthly
// event list (KVRPRNEM): the record, its file, and the limits the format
// dialog keeps it in. A field read out of its range takes its default, so
// no later division or column count can go wrong on a damaged file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

class Host;

enum EventFormatField {
    kFormatPaper = 0,  // 0 A4, 1 B5, 2 B4, 3 A3, 4 free size
    kFormatOrientation,
    kFormatHeight,
    kFormatWidth,
    kFormatLines,
    kFormatChars,
    kFormatTop,
    kFormatBottom,
    kFormatLeft,
    kFormatRight,
    kFormatEventsPerDay,
    kFormatTextLength,
    kFormatMonthsPerPage,
    kFormatDaysPerPage,
    kFormatFontNumber,
    kFormatFontSize,
    kFormatStartMonth,
    kFormatEndMonth,
    kFormatContinuous,
    kFormatTitleOutput,
    kFormatSpare,
    kFormatFields
};

inline constexpr int kFormatTitleBytes = 50;
inline constexpr int kFormatFaceBytes = 31;

struct EventFormatFont {
    std::string face;  // at most 31 bytes
    int height = 0;    // logical units of the display
    bool operator==(const EventFormatFont&) const = default;
};

struct EventPrintFormatRec {
    std::int32_t values[kFormatFields] = {};
    std::string title;  // at most 50 bytes
    EventFormatFont body;
    EventFormatFont heading;  // the annual form's title and month heads
    bool operator==(const EventPrintFormatRec&) const = default;
};

// The format dialog closed by its close box or Esc rather than 終 了: the
// record keeps every edit but the month range and the continuous choice,
// which only 終 了 hands over.
void KeepClosedFormatEdits(EventPrintFormatRec& record, const EventPrintFormatRec& edited);

// The defaults of the annual (annual true) or monthly form with its body font.
EventPrintFormatRec DefaultEventFormat(bool annual, const EventFormatFont& body);

// One line each way: "siz  %3d" ... "til", "ctl  " + title, "FonN " ...
void ParseEventPrintFormatLine(EventPrintFormatRec& rec, std::string_view line, bool annual);
std::string FormatEventPrintFormatLine(const EventPrintFormatRec& rec, int index);

// -1 when the file cannot be opened (the record keeps its defaults), 1 without
// a header line, 2 when the header is not a data-file header, 0 after reading.
int ReadEventPrintFormat(std::string_view folder, std::string_view name, EventPrintFormatRec& rec,
                         bool annual);
// The data-file writer's result; the monthly file ends with two empty
// heading-font lines.
int WriteEventPrintFormat(std::string_view folder, std::string_view name,
                          const EventPrintFormatRec& rec, bool withHeading);

// Paper height and width in mm of a paper kind, portrait (0 0 for free size).
void PaperSize(int paper, int* height, int* width);
// A paper or orientation chosen: the size from the table unless free size.
void ChoosePaper(EventPrintFormatRec& rec, int paper);
void ChooseOrientation(EventPrintFormatRec& rec, int orientation);
// The margin just changed (kFormatTop ... kFormatRight, or -1 for none)
// keeps the paper at least 10 mm of room in each direction.
void ApplyMarginRule(EventPrintFormatRec& rec, int changed);

// The printer's numbers the limits are made from.
struct FormatPrinter {
    int dpiX = 0, dpiY = 0;
    int lineHeight = 0, charWidth = 0;  // body font, printer units
    int headingLineHeight = 0;
};
struct EventFormatLimits {
    int minLines = 0, maxLines = 0, minChars = 0, maxChars = 0;
    int maxMonths = 0, maxDays = 0;
};
// The limits, with lines and characters clamped into them.
EventFormatLimits ComputeEventFormatLimits(EventPrintFormatRec& rec, bool annual,
                                           const FormatPrinter& printer);

// 印 字's checks: the pages to print, or 0 after the message. monthFlags:
// twelve flags from April.
int EventFormatPages(const EventPrintFormatRec& rec, bool annual, const EventFormatLimits& limits,
                     const int* monthFlags, Host& host);
// The annual calendar printed from the events screen: months and days per
// page lowered to what the paper holds, so that a format made for a larger
// paper still prints whole. False after a message naming the settings to
// change when not even one month or one day fits.
bool FitAnnualFormatToPaper(EventPrintFormatRec& rec, const EventFormatLimits& limits, Host& host);
// Months in school order: 1-3 count as 13-15.
int SchoolOrderMonth(int month);

}  // namespace kvr
