// The printed pages of the curriculum charts (month bands by class bands)
// and of the term results (rows per page).
#pragma once

namespace kvr {

struct WeekColumns;

// The ordinal among the months that have columns of the first month at or
// after calendar month m (April 0 when April has columns); -1 for no month.
int MonthOrdinal(const WeekColumns& columns, int month);
// The months with columns from first to last (calendar months); -1 when a
// month is no month or last lies before first in the school year.
int MonthsBetween(const WeekColumns& columns, int first, int last);

struct CurriculumItemSettings;

// The months a printed page of a chart holds: the format's months per page,
// but no more than fit the print width (columnsPerPage characters) beside
// the chart's row labels and its term block, five weeks a month.
int PrintedMonthsPerPage(int monthsPerPage, int columnsPerPage, const CurriculumItemSettings& items,
                         bool results);

struct ChartPage {
    int firstColumn = 0;
    int columnCount = 0;
    int firstRow = 0;  // among the print-flagged classes
    int rowCount = 0;
};

class ChartPagePlan {
  public:
    // classesPerPage and monthsPerPage of at least 1 (the caller refuses 0).
    ChartPagePlan(const WeekColumns& columns, int selectedClasses, int classesPerPage,
                  int monthsPerPage, int firstMonth, int lastMonth);
    int PageCount() const { return classPages_ * monthPages_; }
    // p from 1.
    ChartPage Page(int p) const;

  private:
    const WeekColumns& columns_;
    int selected_, classesPerPage_, monthsPerPage_;
    int firstOrdinal_ = 0, months_ = 0;
    int classPages_ = 0, monthPages_ = 0;
};

// Rows of the term results on a page: at least one.
int TermRowsPerPage(int pageHeight, int dpiX, int rowHeight);
int PageCountOf(int rows, int rowsPerPage);

}  // namespace kvr
