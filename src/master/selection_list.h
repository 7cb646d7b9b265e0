// The selection list of an elective group: how many students chose both
// subjects of each pair of its members, the students behind one pair, and
// the cell texts of the triangular matrix.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// 0-based subject row of each member of the group (0-based head ordinal),
// -1 for a member whose subject no longer exists; empty for no such group.
std::vector<int> SelectionMemberSubjects(int group);
// Students who chose both subjects (0-based subject rows); 0 when either is
// no subject.
int CountCoChoices(int subjectA, int subjectB);
// counts[j][i] for member j above member i (j < i): the co-choices, taken in
// one pass over the students; the rest 0.
std::vector<std::vector<int>> CoChoiceMatrix(int group);
// A cell of width w (3..20): for j < i the count right-aligned, "*" when it
// does not fit; otherwise w blanks with "-" at w / 2.
std::string SelectionCellText(int row, int column, int count, int width);
// The label of a member's heading cut to width bytes between characters.
std::string SelectionHeading(int subjectRow, bool abbreviation, int width);

// The students who chose both subjects, in table order: 0-based head rows.
std::vector<int> StudentsChoosingBoth(int subjectA, int subjectB);
// The four cells of a student of the selected-students dialog: name (8
// bytes), "男"/"女", class name, course name (20 bytes, blank when none).
std::vector<std::string> SelectedStudentCells(int headRow);

}  // namespace kvr
