// The cells of the exam timetable as the exam screen reads and changes them:
// who supervises which class in which slot, and what is examined there.
// Classes and teachers are 0-based table positions; the cells hold 1-based
// positions, 0 for none.
#pragma once

namespace kvr::exam {

inline constexpr char kExamCaption[] = "試験時間割";

// One row per class, or one row per teacher.
enum class ExamRows { kTeachers = 0, kClasses = 1 };

int& SubjectAt(int cls, int slot);
int& SupervisorAt(int cls, int slot);

// The first class in table order that the teacher supervises in the slot;
// -1 when none.
int SupervisedClass(int teacher, int slot);
// Cells of the timetable the teacher supervises.
int CountTeacherCells(int teacher);
// Slots in which the class has a supervisor.
int CountSupervisedSlots(int cls);
// The count column of a row; -1 for a row beyond its table.
int CountSupervisions(ExamRows rows, int row);
int RowCount(ExamRows rows);

// Whether some piece of the class lists the teacher among its teachers.
bool TeachesClass(int teacher, int cls);

enum class AssignKind { kSubject, kSupervisor, kClass };
inline constexpr int kNoClassInSlot = -2;
inline constexpr int kConflict = -3;
// Stores a picked position (0-based; -1 none) into the cell of the row in
// the slot: a subject (into the class the teacher row supervises), a
// supervisor of a class row, or the class a teacher row supervises. The
// previous cell value - 1, kNoClassInSlot or kConflict (nothing changed).
int AssignCell(ExamRows rows, AssignKind kind, int slot, int row, int value);
// Empties subject and supervisor of the row's cell in the slot.
void ClearCell(ExamRows rows, int slot, int row);

}  // namespace kvr::exam
