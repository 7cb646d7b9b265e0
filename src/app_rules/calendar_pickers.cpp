/*
 * Does the date arithmetic of the two calendar pickers without touching a window. Both move only
 * from April to March of g_schoolYear, stepping the calendar year at the turn from December to
 * January. WeekCalendar works from a stored matrix, which must be rebuilt whenever month or year
 * changes, while PopupCalendar computes its days afresh on each call. The hit tests turn pixels
 * into the cells and rows that the moves accept.
 */
#include "app_rules/calendar_pickers.h"

#include "app_rules/school_calendar.h"
#include "data/settings.h"

namespace kvr {

namespace {

int CalendarYearOf(int month) {
    return month <= 3 ? g_schoolYear + 1 : g_schoolYear;
}

// The fifth week row ends in the next month: the month spans four full
// weeks after its first, so the next month starts a week earlier.
int WeeksToNext(const MonthMatrix& m) {
    // With 31 days from a Friday the cell holds 30, giving 5; with 30 days from a Sunday it has
    // wrapped to 5, giving 4.
    return m.cells[4][6] < 29 ? 4 : 5;
}

}  // namespace

MonthMatrix BuildMonthMatrix(int month, int year) {
    MonthMatrix m;
    m.firstWeekday = DayOfWeek(month, 1);
    m.days = DaysInMonth(month, year);
    const int previousMonth = month == 1 ? 12 : month - 1;
    const int previousDays = DaysInMonth(previousMonth, month == 1 ? year - 1 : year);
    for (int i = 0; i < 42; ++i) {
        // With the 1st on column 3 and 31 days in the previous month, cell 0 gives -2 and becomes
        // 29, and cell 3 gives 1.
        const int d = i - m.firstWeekday + 1;
        int value = d;
        if (d < 1)
            value = previousDays + d;
        else if (d > m.days)
            value = d - m.days;
        m.cells[i / 7][i % 7] = value;
    }
    return m;
}

int WeekCalendar::NextMonth() {
    if (month == 3) return 0;
    // Measured on the month being left, so it must come before Rebuild, and the matrix must
    // already be current.
    const int step = WeeksToNext(matrix);
    if (month == 12) {
        month = 1;
        ++year;
        yearHalf = 1;
    } else {
        ++month;
    }
    week += step;
    Rebuild();
    return 1;
}

int WeekCalendar::PreviousMonth() {
    if (month == 4) return 0;
    if (month == 1) {
        month = 12;
        --year;
        yearHalf = 99;
    } else {
        --month;
    }
    // Rebuilt first because the distance is that of the earlier month; this makes the move the
    // exact inverse of NextMonth.
    Rebuild();
    week -= WeeksToNext(matrix);
    return 1;
}

bool WeekCalendar::RowOffered(int r) const {
    if (r < 1 || r > 6) return false;
    // The row's Sunday shows whether it still belongs to the month: a wrapped day is at most 8, a
    // real one at least 23 here and 30 in row 6.
    if (r == 5) return matrix.cells[4][0] >= 11;
    if (r == 6) return matrix.cells[5][0] >= 21;
    return true;
}

int WeekCalendar::SelectRow(int r) {
    if (!RowOffered(r)) return 0;
    // The week number moves with the row: from row 2 in week 10 to row 5 gives week 13.
    week += r - row;
    row = r;
    return 1;
}

void PopupCalendar::Open(int m, int d) {
    month = m >= 1 && m <= 12 ? m : 4;
    year = CalendarYearOf(month);
    day = d;
    openMonth = m;
    openDay = d;
    confirmed = 0;
    const int w1 = DayOfWeek(month, 1);
    // With the 1st on column 3, day 18 has index 20: column 6, row 2.
    highlightColumn = (w1 + day - 1) % 7;
    highlightRow = (w1 + day - 1) / 7;
    if (highlightRow < 0 || highlightRow > 5) highlightRow = 0;
}

int PopupCalendar::DayAt(int column, int row) const {
    if (column < 0 || column > 6 || row < 0 || row > 5) return 0;
    const int d = row * 7 + column - DayOfWeek(month, 1) + 1;
    return d >= 1 && d <= DaysInMonth(month, year) ? d : 0;
}

namespace {

void KeepHighlight(PopupCalendar& c) {
    // DayAt needs the year of the new month for its length, so this comes first.
    c.year = CalendarYearOf(c.month);
    const int d = c.DayAt(c.highlightColumn, c.highlightRow);
    if (d != 0) {
        c.day = d;
        return;
    }
    // Day 18 exists in each month and lands in grid row 2 or 3.
    c.day = 18;
    const int w1 = DayOfWeek(c.month, 1);
    c.highlightColumn = (w1 + 17) % 7;
    c.highlightRow = (w1 + 17) / 7;
}

}  // namespace

int PopupCalendar::ShowPrevious() {
    if (!HasPrevious()) return 0;
    month = month == 1 ? 12 : month - 1;
    KeepHighlight(*this);
    return 1;
}

int PopupCalendar::ShowNext() {
    if (!HasNext()) return 0;
    month = month == 12 ? 1 : month + 1;
    KeepHighlight(*this);
    return 1;
}

int PopupCalendar::ClickCell(int column, int row) {
    if (column < 0 || column > 6 || row < 0 || row > 5) return 0;
    const int index = row * 7 + column;
    const int w1 = DayOfWeek(month, 1);
    // The highlight keeps its own cell on a month change; the clicked blank is not selected.
    if (index < w1) return ShowPrevious();
    if (index - w1 + 1 > DaysInMonth(month, year)) return ShowNext();
    day = index - w1 + 1;
    highlightColumn = column;
    highlightRow = row;
    return 1;
}

void PopupCalendar::Cancel() {
    if (confirmed) return;
    month = openMonth;
    day = openDay;
    year = CalendarYearOf(month);
}

PopupCalendarHit HitTestPopupCalendar(int x, int y, int cw, int lh) {
    PopupCalendarHit hit;
    const int arrowWidth = 2 * cw + cw / 2;
    if (y >= 2 && y < 2 + lh) {
        if (x >= 2 && x < 2 + arrowWidth) hit.kind = PopupCalendarHit::kPrevious;
        if (x >= 21 * cw && x < 21 * cw + arrowWidth) hit.kind = PopupCalendarHit::kNext;
        if (hit.kind != PopupCalendarHit::kNone) return hit;
    }
    const int left = 2 * cw;
    const int top = 2 * (lh + 2) + 5;
    // Division truncates toward zero, so points just left of or above the grid must be refused
    // before it.
    if (cw <= 0 || lh < 0 || x < left || y < top) return hit;
    const int column = (x - left) / (3 * cw);
    const int row = (y - top) / (lh + 2);
    if (column > 6 || row > 5) return hit;
    hit.kind = PopupCalendarHit::kCell;
    hit.column = column;
    hit.row = row;
    return hit;
}

int HitTestWeekCalendar(int x, int y, int cw, int lh, int* rowOut) {
    if (y >= lh && y < 2 * lh) {
        if (x >= 6 * cw && x < 8 * cw) return 1;
        if (x >= 36 * cw && x < 38 * cw) return 2;
    }
    if (x < 4 * cw || x >= 36 * cw || lh <= 0) return 0;
    // Rows are one and a half lines high from 3.5 lines: count in half lines.
    const int twice = 2 * y;
    if (twice < 7 * lh || twice >= 25 * lh) return 0;
    // With lh 16 the rows start at y 56 and are 24 high: y 100 gives (200 - 112) / 48 + 1 = 2.
    const int r = (twice - 7 * lh) / (3 * lh) + 1;
    if (rowOut != nullptr) *rowOut = r;
    return 3;
}

bool WeekCalendarDoubleClickChooses(int x, int y, int cw, int lh) {
    // Five rows of 1.5 lines from 3.5 lines end at 11 lines.
    return x >= 4 * cw && x < 36 * cw && 2 * y >= 7 * lh && y < 11 * lh;
}

}  // namespace kvr
