/*
 * Turns list positions and sort keys into calls on the class, teacher, room and student tables.
 * The table moves return 0 on success, which is turned round here so that 1 means the order
 * changed; bad positions, unknown kinds and keys without a field give 0 and change nothing.
 */
#include "app_rules/select_list_steps.h"

#include "data/classes.h"
#include "data/rooms.h"
#include "data/students.h"
#include "data/tables.h"
#include "data/teachers.h"

namespace kvr {

int SelectListMove(int kind, int source, int target) {
    if (source < 1 || target < 1 || source == target) return 0;
    switch (kind) {
        case kSelectClasses:
            return MoveClass(source, target) == 0 ? 1 : 0;
        case kSelectTeachers:
            return MoveTeacher(source, target) == 0 ? 1 : 0;
        case kSelectRooms:
            return MoveRoom(source, target) == 0 ? 1 : 0;
        case kSelectStudents: {
            // The list shows heads only; the table holds each head's block.
            const int from = GetNthStudentPos(source);
            const int to = GetNthStudentPos(target);
            if (from < 0 || to < 0) return 0;
            // The positions found are 0-based while the move takes 1-based rows: a head found at
            // index 3 is passed as row 4.
            return MoveStudent(from + 1, to + 1) == 0 ? 1 : 0;
        }
        default:
            return 0;
    }
}

int SelectListSortField(int kind, int key) {
    if (kind == kSelectClasses) return key == 0 || key == 1 ? key + 1 : 0;
    if (kind != kSelectTeachers) return 0;
    switch (key) {
        case 0:
            return 1;
        case 1:
            return 4;
        case 2:
            return 5;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            // Keys 3 to 7 map to fields 6 to 10, so key 5 sorts by field 8.
            return key + 3;
        default:
            return 0;
    }
}

int SelectListSort(int kind, int key) {
    const int field = SelectListSortField(kind, key);
    if (field == 0) return 0;
    if (kind == kSelectClasses)
        SortClassesByCode(field);
    else
        SortTeachersByCode(field);
    return 1;
}

}  // namespace kvr
