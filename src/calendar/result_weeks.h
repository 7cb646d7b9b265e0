// The week the lesson results are entered for, picked on the week calendar
// (Sunday to Saturday, cut to the school year), and what the results table
// shows of a class in it.
#pragma once

#include <array>
#include <string>

namespace kvr {

struct ResultKey;

struct ResultWeek {
    int month = 4;  // the month it was picked in
    int weekOfMonth = 1;
    int weekNumber = 1;  // of the school year, 1 the week of 1 April
    int startMonth = 4, startDay = 1;
    int endMonth = 4, endDay = 7;

    int FirstDay() const;  // school-day numbers
    int LastDay() const;
};

// Week 1: 1 April to the first Saturday of g_schoolYear.
ResultWeek FirstResultWeek();
// Row 1-6 of month in the calendar of g_schoolYear, with the calendar's
// running week number. The week of 1 April starts on 1 April and the last
// week of March ends on 31 March.
ResultWeek PickResultWeek(int month, int row, int weekNumber);
// "5月第1週（4/28～5/4) ".
std::string ResultWeekLabel(const ResultWeek& week);

struct WeekResultRow {
    int planned = 0;
    int actual = 0;
    int plannedTotal = 0;  // from 1 April
    int actualTotal = 0;
    int difference = 0;  // negative while behind the plan
};
// lessons: the class's 366 planned day counts.
WeekResultRow ComputeWeekResultRow(const int* lessons, const ResultKey& key,
                                   const ResultWeek& week);

// Week of the school year of a date MMDD (week 1 from 1 April to the first
// Saturday, then Sunday to Saturday).
int WeekOfDate(const char* mmdd);
// The class's results per term by the term dates: a week in two terms
// counts for the later, a week between terms for none.
std::array<int, 3> ResultsByTerm(const ResultKey& key, const char* termDates24);
// The planned lessons of each term's days, both ends included.
std::array<int, 3> PlannedByTerm(const int* lessons, const char* termDates24);

}  // namespace kvr
