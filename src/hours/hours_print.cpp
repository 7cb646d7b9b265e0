/*
 * Lays the hours list out as lines of text and sends them to a list device, one page per call.
 * PrintHoursListPage splits a page number into a block of columns and a part of the rows; pages
 * run through the parts of one block before the next block begins. The block's first column index
 * goes to both formatters, so headings and values cover the same columns.
 */
#include "hours/hours_print.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fixed_field.h"
#include "display/list_output.h"
#include "hours/hours_list.h"

namespace kvr {

namespace {

constexpr int kLineCut = 78;

// Overwrites bytes in place, so text further right does not move. A line that is too short first
// grows with blanks: "xy" put at 4 into "ab" gives "ab  xy". A negative position is ignored.
void Put(std::string& line, int at, std::string_view text) {
    if (at < 0) return;
    const std::size_t end = static_cast<std::size_t>(at) + text.size();
    if (line.size() < end) line.resize(end, ' ');
    line.replace(static_cast<std::size_t>(at), text.size(), text);
}

std::string Number2(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", value);
    return text;
}

int PagesPerBlock(const HoursList& list) {
    const int rows = static_cast<int>(list.rows.size());
    // Rounds up: 25 rows need 1 page, 26 need 2. An empty list still gets one, which keeps the
    // divisor in PrintHoursListPage above zero.
    return std::max(1, (rows + kHoursRowsPerPage - 1) / kHoursRowsPerPage);
}

int BlockCount(const HoursList& list) {
    const int per = HoursPrintColumnsPerBlock(list);
    return (static_cast<int>(list.columns.size()) + per - 1) / per;
}

}  // namespace

int HoursPrintColumnsPerBlock(const HoursList& list) {
    // The extra byte is the blank between columns. With a subject name length of 20 and a class
    // name length of 4, (79 - 20) / 5 gives 11 columns.
    const int width = std::max(1, list.settings.classNameLength + 1);
    return std::max(1, (79 - list.settings.subjectNameLength) / width);
}

int HoursPrintPageCount(const HoursList& list) {
    return BlockCount(list) * PagesPerBlock(list);
}

int HoursPrintLinesPerPage(int pageHeight, int printerDpiY, int lineHeight, int screenDpiY) {
    if (screenDpiY <= 0 || lineHeight <= 0 || printerDpiY <= 0) return 1;
    // Scales the height from screen to printer dots: 16 at 96 dpi is 100 at 600 dpi. A page height
    // of 6600 less 472 dots for the 20 mm holds 61 lines, so 53 remain.
    const double line = static_cast<double>(lineHeight) * printerDpiY / screenDpiY;
    const int lines = static_cast<int>((pageHeight - 20.0 * printerDpiY / 25.4) / line) - 8;
    return std::max(1, lines);
}

std::array<std::string, 3> FormatHoursPrintHeaders(const HoursList& list, int first) {
    std::array<std::string, 3> lines;
    lines[0] = "時 数 一 覧 ";
    Put(lines[0], 15, HoursSelectionName(list));
    lines[1] = "              開始日  xx 月 xx 日　～　終了日  xx 月 xx 日";
    // The numbers replace the xx marks by byte offset, with two bytes for a full-width character:
    // 14 blanks, 6 bytes and 2 blanks lead to 22. A change to the template text moves these
    // offsets.
    Put(lines[1], 22, Number2(list.range.startMonth));
    Put(lines[1], 28, Number2(list.range.startDay));
    Put(lines[1], 47, Number2(list.range.endMonth));
    Put(lines[1], 53, Number2(list.range.endDay));
    const int per = HoursPrintColumnsPerBlock(list);
    const int count = std::min<int>(per, static_cast<int>(list.columns.size()) - first);
    const int length = list.settings.classNameLength;
    for (int i = 0; i < count; ++i) {
        const HoursListColumn& column = list.columns[static_cast<std::size_t>(first + i)];
        const bool abbreviated = list.settings.classAbbreviation != 0 && length > 3;
        std::string heading(static_cast<std::size_t>(abbreviated ? 3 : length), ' ');
        CopyTextDbcsSafe(heading.data(), abbreviated ? column.abbreviation : column.name,
                         static_cast<int>(heading.size()));
        Put(lines[2], list.settings.subjectNameLength + 7 + i * (length + 1), heading);
    }
    for (std::string& line : lines) {
        if (line.size() > kLineCut) line.resize(kLineCut);
    }
    return lines;
}

std::string FormatHoursPrintRow(const HoursList& list, int row, int first) {
    const HoursListRow& r = list.rows[static_cast<std::size_t>(row)];
    const int nameLength = list.settings.subjectNameLength;
    std::string label;
    if (r.code[0] == 'J') {
        label.assign(8, ' ');
        CopyTextDbcsSafe(label.data(), r.label, 8);
    } else if (list.settings.subjectAbbreviation != 0) {
        label.assign(5, ' ');
        CopyTextDbcsSafe(label.data(), r.label, 5);
    } else {
        label.assign(static_cast<std::size_t>(nameLength), ' ');
        CopyTextDbcsSafe(label.data(), r.name, nameLength);
    }
    std::string line = label;
    const int length = list.settings.classNameLength;
    const int per = HoursPrintColumnsPerBlock(list);
    const int count = std::min<int>(per, static_cast<int>(list.columns.size()) - first);
    char format[16];
    std::snprintf(format, sizeof format, "%%%dd ", length);
    for (int j = 0; j < count; ++j) {
        char value[32];
        std::snprintf(value, sizeof value, format, list.Hours(row, first + j));
        // Values start at fixed bytes, so a short label is padded and a value too wide for its
        // column does not shift the next one.
        Put(line, nameLength + 1 + j * (length + 1), value);
    }
    if (line.size() > kLineCut) line.resize(kLineCut);
    return line;
}

int PrintHoursListPage(ListDevice& device, const HoursList& list, int page) {
    const int pagesPerBlock = PagesPerBlock(list);
    // A page outside the list draws nothing and still returns 0.
    if (page < 1 || page > HoursPrintPageCount(list)) return 0;
    // With 30 rows a block has 2 pages: page 2 prints rows 25 to 29 of block 0, and page 3 starts
    // block 1.
    const int block = (page - 1) / pagesPerBlock;
    const int part = (page - 1) % pagesPerBlock;
    const int first = block * HoursPrintColumnsPerBlock(list);
    const std::array<std::string, 3> headers = FormatHoursPrintHeaders(list, first);
    ResetListOutput();
    if (PrintListPageHeader(device, page, headers[0].c_str(), headers[1].c_str(), "") != 0)
        return -1;
    if (OutputListLine(headers[2].c_str(), device) == -1) return -1;
    if (OutputListLine("", device) == -1) return -1;
    const int rows = static_cast<int>(list.rows.size());
    const int last = std::min(rows, (part + 1) * kHoursRowsPerPage);
    for (int r = part * kHoursRowsPerPage; r < last; ++r) {
        if (OutputListLine(FormatHoursPrintRow(list, r, first).c_str(), device) == -1) return -1;
    }
    return 0;
}

}  // namespace kvr
