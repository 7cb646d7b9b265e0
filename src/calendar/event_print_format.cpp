/*
 * Holds the print format record of the two event forms: its defaults, its text file, and the rules
 * that tie it to paper and printer. A record starts from the defaults, is overlaid line by line
 * from its file, and goes back out in the same layout of a key followed by a value from the sixth
 * byte. Choosing paper or margins changes the sizes in the record, and the limits are computed
 * from those sizes and the printer's figures. Page counting and paper fitting take the limits as
 * given, so recompute them after such a change.
 */
#include "calendar/event_print_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/dbcs.h"
#include "base/host.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/file_header.h"
#include "data/text_file_reader.h"
#include "display/printer_units.h"

namespace kvr {

namespace {

// The position in this table is the field's index in values, so its order must stay that of
// EventFormatField and of kRanges. It ends at the start month; the end month, continuous choice,
// title output and spare field have no keyword, and a read leaves them as the caller set them.
constexpr const char* kKeywords[17] = {"siz", "ang", "yln", "xln", "lin", "col",
                                       "uma", "dma", "lma", "rma", "evd", "lni",
                                       "mtd", "dyd", "fno", "fsz", "til"};
constexpr char kFormatCaption[] = "書 式";

struct Range {
    int low, high;
};
// What each field may hold; a value read outside takes the default.
constexpr Range kRanges[17] = {{0, 4},          {0, 1},   {1, 999}, {1, 999}, {1, 999},
                               {1, 250},        {0, 999}, {0, 999}, {0, 999}, {0, 999},
                               {1, 3},          {2, 30},  {1, 12},  {1, 31},  {-99999, 99999},
                               {-99999, 99999}, {1, 12}};

// May come out a byte shorter than the limit, because a double-byte character is not split.
std::string Cut(std::string_view text, std::size_t bytes) {
    return std::string(text.substr(0, DbcsSafeLength(text, bytes)));
}

// substr throws when its start lies past the end, so a line too short for the column gives an
// empty view here instead.
std::string_view From(std::string_view line, std::size_t column) {
    return line.size() > column ? line.substr(column) : std::string_view();
}

}  // namespace

EventPrintFormatRec DefaultEventFormat(bool annual, const EventFormatFont& body) {
    EventPrintFormatRec rec;
    const std::int32_t values[kFormatFields] = {0,  0,  297, 210, 52, 84, 10, 10, 10, 10, 3,
                                                20, 12, 31,  0,   0,  4,  3,  0,  1,  0};
    for (int i = 0; i < kFormatFields; ++i) rec.values[i] = values[i];
    // The monthly form differs only in its longer event text and in leaving the heading font
    // empty.
    if (!annual) rec.values[kFormatTextLength] = 30;
    rec.body = {Cut(body.face, kFormatFaceBytes), body.height};
    if (annual) rec.heading = rec.body;
    return rec;
}

// The five-byte font keys are tried before the three-byte ones. An unknown or too short line
// leaves the record untouched.
void ParseEventPrintFormatLine(EventPrintFormatRec& rec, std::string_view line, bool annual) {
    if (line.size() >= 5) {
        const std::string_view key = line.substr(0, 5);
        EventFormatFont* font = key == "FonN " || key == "FonS "   ? &rec.body
                                : key == "FoN2 " || key == "FoS2 " ? &rec.heading
                                                                   : nullptr;
        if (font != nullptr) {
            // The face keys carry a capital N in different places, FonN in the fourth byte and
            // FoN2 in the third; FonS and FoS2 have it in neither and set the height.
            if (key[3] == 'N' || key[2] == 'N')
                font->face = Cut(From(line, 5), kFormatFaceBytes);
            else
                font->height = std::atoi(std::string(From(line, 5)).c_str());
            return;
        }
    }
    if (line.size() < 3) return;
    const std::string_view key = line.substr(0, 3);
    if (key == "ctl") {
        rec.title = Cut(From(line, 5), kFormatTitleBytes);
        return;
    }
    for (int i = 0; i < 17; ++i) {
        if (key != kKeywords[i]) continue;
        // A blank value reads as 0, so the range decides what follows: a blank lin lies below 1
        // and falls back to 52, while a blank uma is accepted as a margin of 0.
        const int value = std::atoi(std::string(From(line, 5).substr(0, 12)).c_str());
        if (value >= kRanges[i].low && value <= kRanges[i].high)
            rec.values[i] = value;
        else
            rec.values[i] = DefaultEventFormat(annual, rec.body).values[i];
        return;
    }
}

// Index 17 is the title line. Keyword and two blanks fill five bytes, which is where the parser
// starts reading, so 52 lines give "lin", two blanks and " 52".
std::string FormatEventPrintFormatLine(const EventPrintFormatRec& rec, int index) {
    if (index < 0 || index > 17) return "";
    if (index == 17) return "ctl  " + rec.title;
    char text[32];
    std::snprintf(text, sizeof text, "%s  %3d", kKeywords[index],
                  static_cast<int>(rec.values[index]));
    return text;
}

// Overlays rec instead of resetting it, so the caller fills in defaults first. Parsing starts only
// after the header check, so the nonzero returns leave rec unchanged.
int ReadEventPrintFormat(std::string_view folder, std::string_view name, EventPrintFormatRec& rec,
                         bool annual) {
    CTextFileReader reader;
    if (reader.Open(JoinFolder(folder, std::string(name) + ".DAT")) != 0) return -1;
    std::string line;
    if (reader.NextLine(&line) != 1) return 1;
    if (CheckDataFileHeader(line) <= 0) return 2;
    while (reader.NextLine(&line) == 1) ParseEventPrintFormatLine(rec, line.substr(0, 255), annual);
    return 0;
}

int WriteEventPrintFormat(std::string_view folder, std::string_view name,
                          const EventPrintFormatRec& rec, bool withHeading) {
    DataFileWriter writer;
    if (writer.Begin(folder, name) != kWritten) return kNotWritten;
    writer.WriteHeader();
    for (int i = 0; i <= 17; ++i) writer.WriteLine(FormatEventPrintFormatLine(rec, i));
    char height[16];
    writer.WriteLine("FonN " + rec.body.face);
    std::snprintf(height, sizeof height, "%3d", rec.body.height);
    writer.WriteLine(std::string("FonS ") + height);
    if (withHeading) {
        writer.WriteLine("FoN2 " + rec.heading.face);
        std::snprintf(height, sizeof height, "%3d", rec.heading.height);
        writer.WriteLine(std::string("FoS2 ") + height);
    } else {
        // Five bytes are enough for the parser to accept these keys, giving an empty face and a
        // height of 0.
        writer.WriteLine("FoN2 ");
        writer.WriteLine("FoS2 ");
    }
    return writer.Finish();
}

void PaperSize(int paper, int* height, int* width) {
    static constexpr int kSizes[4][2] = {{297, 210}, {257, 182}, {364, 257}, {420, 297}};
    if (paper < 0 || paper > 3) {
        *height = *width = 0;
        return;
    }
    *height = kSizes[paper][0];
    *width = kSizes[paper][1];
}

void ChoosePaper(EventPrintFormatRec& rec, int paper) {
    if (paper < 0 || paper > 4) return;
    rec.values[kFormatPaper] = paper;
    // Free size keeps the height and width already in the record.
    if (paper == 4) return;
    int height = 0, width = 0;
    PaperSize(paper, &height, &width);
    // The table is portrait, so landscape swaps the sides: A4 becomes 210 high and 297 wide.
    const bool landscape = rec.values[kFormatOrientation] == 1;
    rec.values[kFormatHeight] = landscape ? width : height;
    rec.values[kFormatWidth] = landscape ? height : width;
}

void ChooseOrientation(EventPrintFormatRec& rec, int orientation) {
    rec.values[kFormatOrientation] = orientation == 1 ? 1 : 0;
    // Must follow the store above, because ChoosePaper reads the orientation to order the sides.
    ChoosePaper(rec, rec.values[kFormatPaper]);
}

// The margin just edited gives way and its partner stays: a height of 297 has room for 287, so a
// top of 280 beside a bottom of 10 becomes 277. When neither margin of an oversized pair was the
// edited one, both become a twentieth of the size, here 14.
void ApplyMarginRule(EventPrintFormatRec& rec, int changed) {
    auto keep = [&](int sizeField, int first, int second) {
        const int room = rec.values[sizeField] - 10;
        std::int32_t& a = rec.values[first];
        std::int32_t& b = rec.values[second];
        if (room >= a + b) return;
        if (changed == first)
            a = room - b > 0 ? room - b : 0;
        else if (changed == second)
            b = room - a > 0 ? room - a : 0;
        else
            a = b = rec.values[sizeField] / 20;
    };
    keep(kFormatHeight, kFormatTop, kFormatBottom);
    keep(kFormatWidth, kFormatLeft, kFormatRight);
}

EventFormatLimits ComputeEventFormatLimits(EventPrintFormatRec& rec, bool annual,
                                           const FormatPrinter& printer) {
    EventFormatLimits limits;
    std::int32_t* v = rec.values;
    // Printable height and width in whole inches.
    const int inchesHigh =
        ConvertMmInch(v[kFormatHeight] - v[kFormatTop] - v[kFormatBottom], 1) / 100;
    const int inchesWide =
        ConvertMmInch(v[kFormatWidth] - v[kFormatLeft] - v[kFormatRight], 1) / 100;
    const int lineHeight = printer.lineHeight > 0 ? printer.lineHeight : 1;
    const int charWidth = printer.charWidth > 0 ? printer.charWidth : 1;
    // Whole inches round down: A4 less two 10 mm margins is 277 mm, counted as 10 inches. At 600
    // dpi with a line height of 100 that gives 6000 / 101 = 59 lines.
    limits.maxLines = inchesHigh > 0 ? inchesHigh * printer.dpiY / (lineHeight + 1) : 0;
    limits.minLines = limits.maxLines / 2;
    limits.maxChars = inchesWide > 0 ? inchesWide * printer.dpiX / charWidth : 0;
    if (limits.maxChars > 250) limits.maxChars = 250;
    limits.minChars = limits.maxChars / 2;
    // With no printable inch both limits are 0 and the field becomes 0, hence the guard on lines
    // before the pitch division.
    if (v[kFormatLines] > limits.maxLines) v[kFormatLines] = limits.maxLines;
    if (v[kFormatLines] < limits.minLines) v[kFormatLines] = limits.minLines;
    if (v[kFormatChars] > limits.maxChars) v[kFormatChars] = limits.maxChars;
    if (v[kFormatChars] < limits.minChars) v[kFormatChars] = limits.minChars;
    const int textLength = v[kFormatTextLength] >= 2 ? v[kFormatTextLength] : 2;
    // Uses the clamped characters. A month takes its text plus five: 84 / (20 + 5) = 3 months.
    limits.maxMonths = v[kFormatChars] / (textLength + 5);
    const int lines = v[kFormatLines] > 0 ? v[kFormatLines] : 1;
    int pitch = inchesHigh * printer.dpiY / lines;
    if (pitch < 1) pitch = 1;
    // Three heading lines expressed in body lines, rounded up: 52 lines on 6000 dots have a pitch
    // of 115, so a heading height of 150 needs 450 / 115, that is 4.
    const int headingLines = (3 * printer.headingLineHeight + pitch - 1) / pitch;
    const int perDay = v[kFormatEventsPerDay] >= 1 ? v[kFormatEventsPerDay] : 1;
    // With 52 lines, 4 heading lines and 3 events a day, the annual form gets 48 / 3 - 1 = 15
    // days. The result can be zero or negative, so test it before using it as a bound.
    limits.maxDays =
        annual ? (v[kFormatLines] - headingLines) / perDay - 1 : v[kFormatLines] / perDay - 2;
    return limits;
}

void KeepClosedFormatEdits(EventPrintFormatRec& record, const EventPrintFormatRec& edited) {
    EventPrintFormatRec kept = edited;
    for (int field : {kFormatStartMonth, kFormatEndMonth, kFormatContinuous})
        kept.values[field] = record.values[field];
    record = kept;
}

bool FitAnnualFormatToPaper(EventPrintFormatRec& rec, const EventFormatLimits& limits, Host& host) {
    std::int32_t* v = rec.values;
    // Both limits must reach 1 before the clamps below, since std::clamp is undefined when its low
    // bound exceeds its high one.
    if (limits.maxMonths < 1) {
        host.ShowText(
            "１か月分の行事が用紙の幅に入りません。\n"
            "「桁 数」を増やすか「行事の長さ」を短くしてください。",
            kFormatCaption, MessageIcon::kInformation);
        return false;
    }
    if (limits.maxDays < 1) {
        host.ShowText(
            "１日分の行事が用紙の高さに入りません。\n"
            "「行 数」を増やすか「１日行事数」を減らしてください。",
            kFormatCaption, MessageIcon::kInformation);
        return false;
    }
    v[kFormatMonthsPerPage] = std::clamp(v[kFormatMonthsPerPage], 1, limits.maxMonths);
    v[kFormatDaysPerPage] = std::clamp(v[kFormatDaysPerPage], 1, limits.maxDays);
    return true;
}

int SchoolOrderMonth(int month) {
    return month >= 1 && month <= 3 ? month + 12 : month;
}

int EventFormatPages(const EventPrintFormatRec& rec, bool annual, const EventFormatLimits& limits,
                     const int* monthFlags, Host& host) {
    const std::int32_t* v = rec.values;
    const int days = v[kFormatDaysPerPage] >= 1 ? v[kFormatDaysPerPage] : 1;
    // Each month counts as 31 days, rounded up to whole pages: 15 days a page give 45 / 15 = 3
    // blocks.
    const int blocks = (31 + days - 1) / days;
    if (!annual) {
        int months = 0;
        // Null flags count no month, so the result is 0 without a message.
        for (int m = 0; m < 12; ++m) months += monthFlags != nullptr && monthFlags[m] != 0;
        return months * blocks;
    }
    const int start = SchoolOrderMonth(v[kFormatStartMonth]);
    const int end = SchoolOrderMonth(v[kFormatEndMonth]);
    // A range cannot run past March: March to April is 15 to 4 and is refused.
    if (end < start) {
        host.ShowText("開始月と終了月の設定が正しくありません。", kFormatCaption,
                      MessageIcon::kInformation);
        return 0;
    }
    if (v[kFormatMonthsPerPage] > limits.maxMonths || v[kFormatDaysPerPage] > limits.maxDays ||
        v[kFormatMonthsPerPage] < 1 || v[kFormatDaysPerPage] < 1) {
        host.ShowText("Ｍａｘ数を越えています。", kFormatCaption, MessageIcon::kInformation);
        return 0;
    }
    const int months = v[kFormatMonthsPerPage];
    // April to March at 3 months a page is 14 / 3 = 4 groups; times 3 blocks, 12 pages.
    return (end - start + 1 + months - 1) / months * blocks;
}

}  // namespace kvr
