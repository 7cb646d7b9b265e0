// The subjects offered when a subject is picked as a member of a special
// subject, a course or an elective group: every subject head in table order,
// or only the marked ones (elective groups take marked subjects only).
#pragma once

#include <string>
#include <vector>

namespace kvr {

int CountPickableSubjects(bool markedOnly);
// The 1-based subject row of list position n (1-based); 0 when there is none.
int PickableSubjectRow(int n, bool markedOnly);
// The six cells of a subject's row: name, teachers, rooms, class count,
// consecutive length and units ("%2d(%2d)" with the week-2 hours in week
// mode 3). Unresolved names show as "   ******   ".
std::vector<std::string> PickableSubjectCells(int subjectRow);

inline constexpr const char* kPickSubjectHeadings = "科目名@先  生@教  室@ｸﾗｽ&数@連&続@単位@";
inline constexpr int kPickSubjectWidths[6] = {20, 8, 8, 3, 3, 6};

}  // namespace kvr
