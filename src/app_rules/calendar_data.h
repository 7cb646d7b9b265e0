// The school-year lists read at start-up from the data set's base folder:
// the term dates and the span list with each span's week frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/span_list.h"

namespace kvr {

// Six MMDD texts: start and end of terms 1, 2 and 3.
extern char g_termDates[24];
inline constexpr char kDefaultTermDates[] = "040107310901123101010331";

// Every month 1-12, every day inside its month of the current school year
// (February of the next calendar year decides 29), each term ending on or
// after its start and starting after the previous term's end.
bool TermDatesConsistent(std::string_view dates);
// g_termDates from the base folder's gakibo.dat; the defaults when the file
// is missing, short, not digits or not consistent.
void ReadTermDates();

// A span-list line: number (1-2), start (4-7), end (9-12) and from 14 the
// timetable name. Nothing when a field is short, not digits or not a date.
std::optional<SpanNode> ParseSpanLine(std::string_view line);

// The week frame of a span from its folder's basic settings: the fourth
// character of lines 8, 20 and 27 (days per week, week mode, alternate
// Saturdays); a missing file or a field that is not a digit gives 5 days,
// week mode 0 and flag 1.
void ReadSpanWeekFrame(std::string_view folder, SpanNode& node);

// Term dates, span list (written as the whole year alone when the file is
// missing and the data set is writable). 1, or 0 when a node could not be
// had (the message was shown).
int LoadCalendarData();

// Frees every span node.
void FreeYearLists();

}  // namespace kvr
