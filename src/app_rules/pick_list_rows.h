// The rows of the pick list: the entities that can be ticked for printing
// and the groups whose double click ticks all their members. Students are
// counted by head, as the sheet printers count them, so item i of the list
// is entry i of the flag array for every kind.
#pragma once

#include <string>
#include <vector>

namespace kvr {

inline constexpr int kPickClasses = 0;
inline constexpr int kPickTeachers = 1;
inline constexpr int kPickRooms = 2;
inline constexpr int kPickStudents = 10;

// "クラス一覧", "先生一覧", "教室一覧", "生徒一覧"; empty for another kind.
std::string PickListCaption(int kind);
// "学年", "教科", "クラス"; empty when the kind has no groups (rooms).
std::string PickGroupHeading(int kind);

// Names of the entities in table order (students: heads only), at most 8
// bytes, no character split.
std::vector<std::string> PickItemNames(int kind);
// Grades for classes, subject areas for teachers, classes for students.
std::vector<std::string> PickGroupNames(int kind);
// 0-based item indexes of the members of a group.
std::vector<int> PickGroupMembers(int kind, int group);

// The flag entries of the items that a double click on the group ticks; the
// others stay as they are. flags holds length entries.
void TickGroupMembers(int kind, int group, int* flags, int length);

}  // namespace kvr
