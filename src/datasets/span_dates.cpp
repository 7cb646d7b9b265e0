/*
 * Turns the four-digit dates of the spans into values that can be compared or subtracted, and
 * keeps the linked span list in order by them. Two scales are in use: SpanDateValue gives a plain
 * order value without needing a year, while SpanLengthInDays needs the school year to count real
 * days. The list functions work on the chain that starts at g_spanList, whose head stands for the
 * whole year and stays first.
 */
#include "datasets/span_dates.h"

#include <cstring>

#include "data/data_paths.h"

namespace kvr {

namespace {

bool TwoDigits(std::string_view text, int* value) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9')
        return false;
    *value = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

// The checks run left to right, so month and day are compared only after both were parsed. The day
// is held to 31 whatever the month: "0231" passes here and is turned down by SchoolYearDay.
bool MonthDay(std::string_view mmdd, int* month, int* day) {
    return mmdd.size() == 4 && TwoDigits(mmdd.substr(0, 2), month) &&
           TwoDigits(mmdd.substr(2, 2), day) && *month >= 1 && *month <= 12 && *day >= 1 &&
           *day <= 31;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 1 January of year 1 (proleptic Gregorian), for differences.
std::int64_t DayNumber(int year, int month, int day) {
    // The divisions add the leap days of the years before; the leap day of the year itself comes
    // in through DaysInMonth.
    std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    return days + day;
}

// A date of the school year starting in April of schoolYear; false when
// the day does not exist in its month.
bool SchoolYearDay(std::string_view mmdd, int schoolYear, std::int64_t* number) {
    int month = 0, day = 0;
    if (!MonthDay(mmdd, &month, &day)) return false;
    // January to March fall in the next calendar year: "0229" exists for school year 2023, as 2024
    // is a leap year, but not for 2024.
    const int year = month <= 3 ? schoolYear + 1 : schoolYear;
    if (day > DaysInMonth(year, month)) return false;
    *number = DayNumber(year, month, day);
    return true;
}

}  // namespace

int SpanDateValue(std::string_view mmdd) {
    int month = 0, day = 0;
    if (!MonthDay(mmdd, &month, &day)) return -1;
    const int value = month * 100 + day;
    // Adding 1200 moves 331 to 1531, behind 1231. The values have gaps between months, so they
    // serve for order and not for counting days.
    return value < 400 ? value + 1200 : value;
}

std::string SpanFolderPath(const SpanNode* node) {
    return SpanFolderUnder(g_baseDir, node);
}

int SpanLengthInDays(const SpanNode& node, int schoolYear) {
    std::int64_t start = 0, end = 0;
    // The order of the tests matters: start and end are compared only once both hold a day number.
    // "0401" to "0731" gives 30 + 31 + 30 + 31 = 122 days.
    if (!SchoolYearDay(std::string_view(node.start, 4), schoolYear, &start) ||
        !SchoolYearDay(std::string_view(node.end, 4), schoolYear, &end) || end < start)
        return 0;
    return static_cast<int>(end - start + 1);
}

std::string SpanTitleSuffix(const SpanNode* node) {
    // The head is known by its address, not by its dates.
    if (node == nullptr || node == g_spanList) return " 通年";
    std::string text = " (";
    text.append(node->start, 2).append("/").append(node->start + 2, 2).append("-");
    text.append(node->end, 2).append("/").append(node->end + 2, 2).append(")");
    return text;
}

namespace {

// Whether a belongs after b.
bool After(const SpanNode* a, const SpanNode* b) {
    const int startA = SpanDateValue(std::string_view(a->start, 4));
    const int startB = SpanDateValue(std::string_view(b->start, 4));
    if (startA != startB) return startA > startB;
    // The comparison is turned round for the ends: with equal starts, a span ending 0731 belongs
    // after one ending 0930.
    return SpanDateValue(std::string_view(a->end, 4)) < SpanDateValue(std::string_view(b->end, 4));
}

}  // namespace

void SortSpanList() {
    if (g_spanList == nullptr) return;
    // Insertion into a new chain: stable, so equal spans keep their order.
    SpanNode* sorted = nullptr;
    SpanNode* rest = g_spanList->next;
    while (rest != nullptr) {
        SpanNode* node = rest;
        // The next link must be taken before the node goes into the new chain, which overwrites
        // it.
        rest = rest->next;
        // Pointing at the link rather than at a node lets an insertion at the front work like one
        // further on.
        SpanNode** at = &sorted;
        while (*at != nullptr && !After(*at, node)) at = &(*at)->next;
        node->next = *at;
        *at = node;
    }
    g_spanList->next = sorted;
    // The head keeps its number, so the first span is 2. Two characters are written without a zero
    // byte after them.
    int number = 2;
    for (SpanNode* node = sorted; node != nullptr; node = node->next, ++number) {
        node->number[0] = static_cast<char>('0' + number / 10 % 10);
        node->number[1] = static_cast<char>('0' + number % 10);
    }
}

int SpanCount() {
    int count = 0;
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next) ++count;
    return count;
}

SpanNode* SpanAt(int n) {
    SpanNode* node = g_spanList;
    for (int i = 0; i < n && node != nullptr; ++i) node = node->next;
    // A negative n skips the loop and would otherwise give the head.
    return n < 0 ? nullptr : node;
}

std::string SpanTimetableName(const SpanNode& node) {
    std::size_t n = 0;
    while (n < sizeof node.timetableName && node.timetableName[n] != ' ' &&
           node.timetableName[n] != '\0')
        ++n;
    return std::string(node.timetableName, n);
}

void SetSpanTimetableName(SpanNode& node, std::string_view name) {
    // Clearing the whole field first leaves no tail of a longer old name behind. A name with a
    // blank in it is stored in full, but SpanTimetableName reads it back only up to that blank.
    std::memset(node.timetableName, 0, sizeof node.timetableName);
    // The field keeps a terminating zero byte.
    const std::size_t n = std::min(name.size(), sizeof node.timetableName - 1);
    std::memcpy(node.timetableName, name.data(), n);
}

std::string SpanMonthDay(std::string_view mmdd) {
    // Text shorter than four characters gives an empty string; the characters are not checked to
    // be digits.
    if (mmdd.size() < 4) return {};
    return std::to_string((mmdd[0] - '0') * 10 + (mmdd[1] - '0')) + "/" +
           std::to_string((mmdd[2] - '0') * 10 + (mmdd[3] - '0'));
}

}  // namespace kvr
