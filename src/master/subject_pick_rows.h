// The subjects that the piece-adding and member-picking dialogs offer: the
// regular subjects, the special subjects or the split-lesson subjects, all
// of them or those one teacher teaches, and the texts of their rows.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kvr {

enum SubjectPickMode {
    kPickSubjects = 0,           // every subject head (or the marked ones)
    kPickSubjectsOfTeacher = 1,  // heads with a row the teacher teaches
    kPickSpecialSubjects = 2,    // special heads other than "JS", "JX"
    kPickSpecialOfTeacher = 3,   // as 2, with a member the teacher teaches
    kPickSplitLessons = 4,       // "JS" rows
    kPickSplitLessonsOfTeacher = 5,
};

inline constexpr int kSubjectPickColumns = 6;
using SubjectPickRowTexts = std::array<std::string, kSubjectPickColumns>;

// Whether the mode lists special-subject rows rather than subjects.
bool IsSpecialPickMode(int mode);

// The 1-based subject or special-subject rows the mode offers, in table
// order, each subject once however many of its rows the teacher teaches.
std::vector<int> CollectSubjectPickRecords(int mode, int teacher, bool markedOnly);
int CountSubjectPickRows(int mode, int teacher, bool markedOnly);

// The six column texts of the record (a subject row in modes 0 and 1, a
// special-subject row otherwise): name, teacher, room, classes, consecutive
// length and units (with the week-2 units in the variable two-week mode).
SubjectPickRowTexts FormatSubjectPickRow(int mode, int record);

}  // namespace kvr
