// Dates, folders and the title text of the spans of the school year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/span_list.h"

namespace kvr {

// Most nodes the list holds: the whole year and 35 spans.
inline constexpr int kMaxSpans = 36;

// The order value of an MMDD date: January to March come after December
// (0401 gives 401, 0101 gives 1301). -1 when the text is no date.
int SpanDateValue(std::string_view mmdd);

// The folder of a span's files: the data set's base for the whole year,
// else the base and the start and end dates run together.
std::string SpanFolderPath(const SpanNode* node);

// Days from start to end inclusive in the school year starting in
// schoolYear; 0 when a date is invalid or the end lies before the start.
int SpanLengthInDays(const SpanNode& node, int schoolYear);

// What follows the edition's name in the main window's caption:
// " 通年" for the whole year, else " (MM/DD-MM/DD)".
std::string SpanTitleSuffix(const SpanNode* node);

// An MMDD date as "M/D" (no leading zeros), as the span tips and the
// division's list write it.
std::string SpanMonthDay(std::string_view mmdd);

// Puts the spans behind the head in order of start date (of two equal
// starts the later end first; equal spans keep their order) and renumbers
// them "02", "03", ...
void SortSpanList();

// The number of nodes of the list, the head included.
int SpanCount();
// Node n of the list (0 the head); nullptr past the end.
SpanNode* SpanAt(int n);

// The node's timetable name up to its first blank or zero byte.
std::string SpanTimetableName(const SpanNode& node);
// Replaces the node's timetable name; an empty name means none.
void SetSpanTimetableName(SpanNode& node, std::string_view name);

}  // namespace kvr
