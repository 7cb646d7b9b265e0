/*
 * Splits a chart into printed pages and counts the rows and pages of lists. Months are handled as
 * ordinals among the months that really have columns, so a month without columns takes no room on
 * a page. ChartPagePlan works out its counts once in the constructor, and Page then derives a
 * page's columns and rows from them.
 */
#include "calendar/chart_pages.h"

#include <algorithm>

#include "calendar/curriculum_chart.h"
#include "calendar/curriculum_format.h"
#include "calendar/week_columns.h"

namespace kvr {

namespace {

// School-year order: April is 0, December 8, January 9 and March 11.
int IndexOfMonth(int month) {
    return month >= 4 ? month - 4 : month + 8;
}

// The distinct month indexes that have columns, in order.
int DistinctMonthsBelow(const WeekColumns& columns, int index) {
    int count = 0, seen = -1;
    for (const WeekColumn& column : columns.columns) {
        // Stopping here relies on the columns being in month order.
        if (column.monthIndex >= index) break;
        if (column.monthIndex > seen) {
            ++count;
            seen = column.monthIndex;
        }
    }
    return count;
}

}  // namespace

int MonthOrdinal(const WeekColumns& columns, int month) {
    if (month < 1 || month > 12) return -1;
    return DistinctMonthsBelow(columns, IndexOfMonth(month));
}

int MonthsBetween(const WeekColumns& columns, int first, int last) {
    if (first < 1 || first > 12 || last < 1 || last > 12) return -1;
    const int a = IndexOfMonth(first), b = IndexOfMonth(last);
    if (b < a) return -1;
    // Counting up to b + 1 includes the last month itself.
    return DistinctMonthsBelow(columns, b + 1) - DistinctMonthsBelow(columns, a);
}

int PrintedMonthsPerPage(int monthsPerPage, int columnsPerPage, const CurriculumItemSettings& items,
                         bool results) {
    // The class names (and the results' row labels "計画", "実績") left of
    // the chart and the term block right of it, in characters, as the
    // chart lays them.
    const int termColumns = results ? kResultsTermColumns : kPlanTermColumns;
    const int beside = (results ? kResultsLabelColumns : 0) + items.classLength + 1 +
                       (items.showTermHours == 1 ? termColumns : 1);
    // With weekLength 4 a month takes 20 characters; 100 per page with 30 beside leaves 70, so 3
    // months fit.
    const int month = std::max(items.weekLength, 1) * 5;
    return std::clamp((columnsPerPage - beside) / month, 1, std::max(monthsPerPage, 1));
}

// The plan keeps a reference to columns, which must outlive it.
ChartPagePlan::ChartPagePlan(const WeekColumns& columns, int selectedClasses, int classesPerPage,
                             int monthsPerPage, int firstMonth, int lastMonth)
    : columns_(columns),
      selected_(selectedClasses),
      classesPerPage_(std::max(classesPerPage, 1)),
      monthsPerPage_(std::max(monthsPerPage, 1)) {
    firstOrdinal_ = std::max(MonthOrdinal(columns, firstMonth), 0);
    months_ = MonthsBetween(columns, firstMonth, lastMonth);
    if (months_ <= 0) months_ += 12;
    classPages_ = PageCountOf(selected_, classesPerPage_);
    monthPages_ = PageCountOf(months_, monthsPerPage_);
}

ChartPage ChartPagePlan::Page(int p) const {
    ChartPage page;
    // This also guards the divisions below: with no classes classPages_ is 0, and so is PageCount.
    if (p < 1 || p > PageCount()) return page;
    // Class bands run first: with 2 class pages, pages 1 and 2 show the first months and page 3
    // starts the next month band.
    const int monthBand = (p - 1) / classPages_;
    const int classBand = (p - 1) % classPages_;
    const int months = std::min(monthsPerPage_, months_ - monthBand * monthsPerPage_);
    const int first = firstOrdinal_ + monthBand * monthsPerPage_;
    int ordinal = -1, seen = -1;
    for (int n = 0; n < static_cast<int>(columns_.columns.size()); ++n) {
        const int index = columns_.columns[static_cast<std::size_t>(n)].monthIndex;
        // Ordinals are counted as in DistinctMonthsBelow, so they compare directly with
        // firstOrdinal_.
        if (index > seen) {
            ++ordinal;
            seen = index;
        }
        if (ordinal < first || ordinal >= first + months) continue;
        if (page.columnCount == 0) page.firstColumn = n;
        ++page.columnCount;
    }
    page.firstRow = classBand * classesPerPage_;
    page.rowCount = std::min(classesPerPage_, selected_ - page.firstRow);
    return page;
}

int TermRowsPerPage(int pageHeight, int dpiX, int rowHeight) {
    if (rowHeight <= 0) return 1;
    // At dpiX 300 the margin is about 354; a height of 3000 with rows of 50 gives 50.9, cut to 50.
    const int rows = static_cast<int>(
        (pageHeight - dpiX * 0.03937007874015748 * 30 - 2 * rowHeight) / rowHeight);
    return std::max(rows, 1);
}

int PageCountOf(int rows, int rowsPerPage) {
    if (rows <= 0) return 0;
    // Rounds up: 41 rows at 20 per page make 3 pages.
    return (rows + std::max(rowsPerPage, 1) - 1) / std::max(rowsPerPage, 1);
}

}  // namespace kvr
