// The select list's reordering: moving one entity of the list to another
// place and sorting by the key the sort-key list names.
#pragma once

namespace kvr {

// List kinds of the select list.
inline constexpr int kSelectClasses = 0;
inline constexpr int kSelectTeachers = 1;
inline constexpr int kSelectRooms = 2;
inline constexpr int kSelectStudents = 3;

// Moves the source-th entity of the list (1-based) to stand at the
// target-th place. Students are counted by head, and a student moves with
// its chosen-subject rows. 1 when the order changed.
int SelectListMove(int kind, int source, int target);

// The table field a sort-key row names: classes 0 code, 1 grade; teachers 0
// code, 1 subject area, 2 homeroom, 3-7 meetings 1-5. 0 when none.
int SelectListSortField(int kind, int key);
// Sorts classes or teachers by that field; 1 when sorted.
int SelectListSort(int kind, int key);

}  // namespace kvr
