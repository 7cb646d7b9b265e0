// Available cells and assigned hours kept in the class, teacher and room
// records. In the two-week modes both pack week 1 in the low byte and week 2
// as a multiple of 256: week 1 = value % 256, week 2 = value / 256.
#pragma once

namespace kvr {

int RecountClassHours();
int RecountTeacherHours();
// Hours still to place (from the remaining copies) and free cells of week 1,
// for the planning screens.
int RecountTeacherFreeSlots();
int RecountRoomHours();

// Adds hours + 256 x week-2 hours to the entity's assigned hours once when
// some row of the subject block names it: 1; 0 when no row does; -1 for
// subject row -1.
int AddSubjectHoursToTeacher(int subjectRow, int hours, int week2Hours, int teacher);
int AddSubjectHoursToRoom(int subjectRow, int hours, int week2Hours, int room);

}  // namespace kvr
