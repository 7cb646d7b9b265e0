// What the two calendar pickers decide, apart from their windows: the month
// matrix, the moves between months inside the school year, the week rows
// of the week calendar and the hit areas of the pop-up calendar.
#pragma once

namespace kvr {

// A month laid out in 6 weeks of 7 days (Sunday first): the days of the
// previous month before the 1st, then the month, then 1, 2, ... of the next.
struct MonthMatrix {
    int cells[6][7] = {};
    int firstWeekday = 0;  // of the 1st
    int days = 0;          // of the month
};
// year: the calendar year of the month (for the leap February).
MonthMatrix BuildMonthMatrix(int month, int year);

// The week calendar: one week row (1-6) of a month of the school year and a
// running week number.
struct WeekCalendar {
    int month = 4;
    int year = 0;       // calendar year of the month
    int yearHalf = 99;  // 99 April ... December, 1 January ... March
    int row = 1;
    int week = 1;
    MonthMatrix matrix;

    void Rebuild() { matrix = BuildMonthMatrix(month, year); }
    // 1 when the month changed; a move past March or before April is refused.
    int NextMonth();
    int PreviousMonth();
    // 1 when row (1-6) may be chosen in this month and was chosen.
    int SelectRow(int row);
    bool RowOffered(int row) const;
};

// The pop-up calendar of one day of the school year.
struct PopupCalendar {
    int year = 0;  // calendar year of the shown month
    int month = 4;
    int day = 1;
    int highlightRow = 0;
    int highlightColumn = 0;
    int openMonth = 4;
    int openDay = 1;
    int confirmed = 0;

    void Open(int month, int day);
    bool HasPrevious() const { return month != 4; }
    bool HasNext() const { return month != 3; }
    // The day shown in the grid cell (column, row) of the current month,
    // 0 when the cell belongs to another month.
    int DayAt(int column, int row) const;
    // Moves to the previous or next month; the highlight keeps its cell
    // (day 18 when that cell holds no day of the month). 0 when refused.
    int ShowPrevious();
    int ShowNext();
    // Click on grid cell (column, row): a day becomes the highlighted day,
    // a blank before the 1st or after the last day changes the month.
    // 1 when something changed.
    int ClickCell(int column, int row);
    // Ends without a pick: the opening date comes back unless confirmed.
    void Cancel();
};

// Geometry of the pop-up calendar (cw character width, lh line height).
struct PopupCalendarHit {
    enum Kind { kNone, kPrevious, kNext, kCell } kind = kNone;
    int column = 0;
    int row = 0;
};
PopupCalendarHit HitTestPopupCalendar(int x, int y, int cw, int lh);

// Geometry of the week calendar in its client area: 0 nothing, 1 previous
// arrow, 2 next arrow, 3 the row under y (rowOut 1-6).
int HitTestWeekCalendar(int x, int y, int cw, int lh, int* rowOut);
// A double click that chooses: the grid band down to row 5's bottom.
bool WeekCalendarDoubleClickChooses(int x, int y, int cw, int lh);

}  // namespace kvr
