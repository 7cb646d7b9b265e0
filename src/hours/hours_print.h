// The printed hours list: blocks of as many columns as a 79-column line
// holds, each block on pages of 25 rows under the list page header.
#pragma once

#include <array>
#include <string>

namespace kvr {

class HoursList;
class ListDevice;

inline constexpr int kHoursRowsPerPage = 25;

// Columns of a printed block: (79 - subject name length) / (class name
// length + 1), at least 1.
int HoursPrintColumnsPerBlock(const HoursList& list);
// Pages of the whole list: per block one page for every 25 rows, at least
// one. 0 when nothing is chosen (no columns).
int HoursPrintPageCount(const HoursList& list);

// Lines of a page: the page height less 20 mm, in printed lines of the list
// font, less 8 for the heading; the millimetres are vertical, so the
// vertical density converts them. At least 1.
int HoursPrintLinesPerPage(int pageHeight, int printerDpiY, int lineHeight, int screenDpiY);

// The three heading lines of the block starting at column first: the title
// with the grade's or teacher's name, the date line, the column line.
std::array<std::string, 3> FormatHoursPrintHeaders(const HoursList& list, int first);
// One row of the block: the label, then each value right-aligned in the
// class name length and a blank; cut at 78 bytes.
std::string FormatHoursPrintRow(const HoursList& list, int row, int first);

// Draws page (1-based) of the list: its header and rows. 0, or -1 when a
// line could not be output (the rest of the page is left).
int PrintHoursListPage(ListDevice& device, const HoursList& list, int page);

}  // namespace kvr
