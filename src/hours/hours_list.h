// The hours list of the hours screen: for one grade or teacher, the
// subjects its pieces use (rows) and its classes (columns), and the lesson
// hours of each between two dates of the school year. The screen shows and
// prints it; what it holds is decided here.
#pragma once

#include <string>
#include <vector>

#include "hours/hours_over_spans.h"

namespace kvr {

struct HoursListSettings {
    int subjectNameLength = 20;  // 1-20
    int classNameLength = 8;     // 1-8
    int subjectAbbreviation = 0;
    int classAbbreviation = 0;
};

struct HoursRange {
    int startMonth = 4, startDay = 1, endMonth = 3, endDay = 31;
};

struct HoursListColumn {
    std::string name;          // 10 bytes, the class's dictionary name
    std::string abbreviation;  // 5 bytes
};

struct HoursListRow {
    HoursCode code{};   // 'L' subject-name code first, then 'J' special subjects
    std::string label;  // 'L': abbreviation (5); 'J': abbreviation (5) or name (8)
    std::string name;   // 'L': the subject name (20); 'J': as label
};

// One arrow of a length's up-down control: a proposed change of 0 or less
// (the upper arrow) raises the length while it is below most, a positive
// one lowers it while it is above 1.
int StepHoursLength(int length, int delta, int most);

// Class columns the screen shows at once in a client area clientWidth
// wide, with characters charWidth wide: what is left of the width beside
// the row labels, in columns of the class name length; at most 12 and at
// most count, at least 1 while there are columns.
int HoursShownColumns(int clientWidth, int charWidth, const HoursListSettings& settings, int count);
// The first shown column after a scroll request: line codes move it by one,
// page codes by five, a thumb track to the thumb's position; kept within
// 0 ... count - shown.
int ScrollHoursColumns(int first, int code, int thumb, int shown, int count);

class HoursList {
  public:
    static constexpr int kGrade = 1;
    static constexpr int kTeacher = 2;

    // The grade (kind 1) or teacher (kind 2) at 1-based position selection
    // of its table; rows and columns rebuilt, the result cleared.
    void Choose(int kind, int selection);
    // Back to no choice (a change of kind).
    void Clear(int kind);
    // Rows rebuilt after the settings changed (the labels follow them).
    void Relabel();

    // The date check (0, or 126 / 101 as CheckHoursDates), then the hours of
    // every row and column between the dates. Nothing is computed while no
    // grade or teacher is chosen. reading may be nullptr (read here).
    int Compute(const HoursSpanReading* reading);

    int Hours(int row, int column) const;
    // A value put in directly, for a list laid out without a computation
    // (the print layout's checks and the benchmark's school).
    void SetHours(int row, int column, int value);

    int kind = kGrade;
    int selection = -1;
    HoursCode teacherCode{};
    HoursRange range;
    HoursListSettings settings;
    std::vector<HoursListColumn> columns;
    std::vector<HoursListRow> rows;
    int subjectNameRows = 0;
    int specialSubjectRows = 0;

  private:
    void Build();
    // Sized to the rows and columns built, never indexed past them.
    std::vector<int> result_;
};

// The label the screen shows beside a row: the subject name or its
// abbreviation, a special subject its stored label; cut to the length.
std::string HoursRowCaption(const HoursList& list, int row);
// The heading of a column: its name (8) or abbreviation (3), cut to length.
std::string HoursColumnHeading(const HoursList& list, int column);
// The cell text: blanks up to the class name length and "%3d".
std::string HoursCellText(const HoursList& list, int row, int column);

// The name of the chosen grade or teacher (8 bytes, blank for none).
std::string HoursSelectionName(const HoursList& list);

}  // namespace kvr
