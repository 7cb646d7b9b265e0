// The three printed forms of the event table, drawn on the core's canvas:
// the annual event calendar (months side by side, a row per day), the
// monthly event list (a month a page, a line per day) and the event table
// (the events starting in a month, as list lines). The same drawing serves
// the printer and the preview.
#pragma once

#include <string>
#include <vector>

#include "base/canvas.h"
#include "calendar/event_print_format.h"

namespace kvr {

struct EventRec;
class ListDevice;

// What the pages print: the grades flagged (by table position, 0-based)
// and the months flagged for the monthly form (twelve, from April).
struct EventPrintChoice {
    std::vector<int> gradeFlags;
    std::vector<int> monthFlags;
};

// Printer units of a page: origin at the margins, the pitches of a
// character and a line, and the heading font's line height.
struct EventPageGeometry {
    int originX = 0, originY = 0;
    int charPitch = 1, linePitch = 1;
    int headingLineHeight = 1;
};

// The text an event prints on a day (school-day number), or "" when it is
// not printed there: the name to its first blank, the start or end mark of
// a multi-day event printed on its first and last day only, the flagged
// grades it concerns, all cut to textLength bytes at a character boundary.
std::string EventDayText(const EventRec& event, int dayNumber, int continuous, int textLength,
                         const EventPrintChoice& choice);

// The part of the year a page of the annual form shows.
struct AnnualPageRange {
    int firstMonth = 4;  // school order, 4 ... 15
    int months = 0;
    int firstDay = 1, lastDay = 31;
};
int AnnualPageCount(const EventPrintFormatRec& rec);
AnnualPageRange AnnualPageAt(const EventPrintFormatRec& rec, int page);
int MonthlyPageCount(const EventPrintFormatRec& rec, const EventPrintChoice& choice);
// The calendar month and first day of a monthly page; month 0 past the last.
void MonthlyPageAt(const EventPrintFormatRec& rec, const EventPrintChoice& choice, int page,
                   int* month, int* firstDay);

// The title and the month heads in the heading font (its height in printer
// units; 0 keeps the body font the canvas has).
void DrawAnnualPage(Canvas& canvas, const EventPrintFormatRec& rec, int page,
                    const EventPageGeometry& geometry, const EventPrintChoice& choice,
                    const EventFormatFont& heading = {});
void DrawMonthlyPage(Canvas& canvas, const EventPrintFormatRec& rec, int page,
                     const EventPageGeometry& geometry, const EventPrintChoice& choice);

// The event table of the events starting in month: its heading lines and a
// line per event, day by day in table order.
std::string EventTableTitle(int month);
std::string EventTableColumnHeads();
std::vector<std::string> EventTableLines(int month);
// Millimetres in dots of a printer of resolution dpi, truncated.
int MmToDots(int mm, int dpi);
// The event table's lines a page: the physical page height (dots) less
// 20 mm, in list lines of lineHeight, less the eight of the page header;
// at least one.
int EventTableLinesPerPage(int pageHeight, int dpiY, int lineHeight);
// One page of the event table on the text-list printer: the list page
// header with the table's title and column heads, then the page's lines
// (linesPerPage of them from the page's first). 0, or -1 as soon as a line
// cannot be output.
int PrintEventTablePage(ListDevice& device, int month, const std::vector<std::string>& lines,
                        int page, int linesPerPage);

}  // namespace kvr
