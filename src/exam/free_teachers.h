// The free-teacher list of the supervision search: who has no lesson at a
// day and period, in the order of a sort key, and the supervision that a
// confirmed choice adds to the teacher's count.
#pragma once

#include <string>
#include <vector>

namespace kvr::exam {

inline constexpr char kSupervisionCaption[] = "自習監督検索";

// Sort keys: 0 teacher code, 1 subject-area code, 2 homeroom class code,
// 3 self-study count. Equal keys keep table order.
enum FreeListKey { kByCode = 0, kBySubjectArea = 1, kByHomeroom = 2, kBySelfStudy = 3 };

// 0-based table positions of the teachers without a lesson at the 1-based
// day and period.
std::vector<int> BuildFreeTeacherList(int day, int period, int key);

// "１週目" or "２週目" in cycles over seven days, the day's and period's
// labels and the absent teacher's (0-based) 8-byte name.
std::string FreeListTitle(int day, int period, int absentTeacher);

// The seven texts of a row: number, name, abbreviation, subject area,
// homeroom class, part-time mark, count.
std::vector<std::string> FreeListRowTexts(int listPosition, int teacher);

// After asking, one more supervision for the teacher at the list position;
// false (nothing asked, nothing changed) for a position the list lacks.
bool ConfirmFreeTeacher(const std::vector<int>& list, int position);

// The count typed on the keypad: a negative value (its 取消) keeps the old.
void SetSelfStudyCount(int teacher, int value);

}  // namespace kvr::exam
