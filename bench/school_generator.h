// Generated schools for the benchmarks and the command-line tools: a large
// high school and one at the limits of the data model, built into the data
// model and written as data-set folders through the program's own writers.
#pragma once

#include <string>

namespace kvr::bench {

struct SchoolShape {
    int grades = 3;
    int classesPerGrade = 12;
    int days = 6;
    int periods = 6;
    // Lessons of a subject split into pieces of one lesson each (many piece
    // rows, as schools that keep a piece per lesson have them); otherwise
    // one piece per subject and class.
    bool pieceRowPerLesson = true;
    // Hours of every subject are multiplied by hourScale / hourDivisor
    // (larger weeks); double lessons stay whole.
    int hourScale = 1;
    int hourDivisor = 1;
};

// 36 classes, about 100 teachers (some part-time), 50 rooms, 6 x 6 cells,
// about 1,300 piece rows with joint lessons, double lessons, an elective
// special subject and inter-subject conditions.
SchoolShape LargeHighSchool();
// 100 classes in 7 x 9 = 63 cells.
SchoolShape LimitSchool();

// Builds the school into a freshly allocated data model (the previous one
// is freed).
void BuildSchool(const SchoolShape& shape);
// Writes the data model as a data-set folder (created when missing): an
// empty string, or what could not be written.
std::string WriteSchool(const std::string& folder);

}  // namespace kvr::bench
