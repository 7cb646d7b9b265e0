// The teachers, rooms and hours of a piece, reached through its subject or
// special subject; what the grids and the hour counters need of them.
#pragma once

namespace kvr {

// Teacher (room) index of the k-th row of the subject block at subjectRow
// (k <= 1 the head). Returns the block's row count, 0 when k is its last row,
// -1 when k is past it; an invalid subject row gives -2 (teacher) or -1 (room).
int GetSubjectTeacher(int k, int subjectRow, int* teacher);
int GetSubjectRoom(int k, int subjectRow, int* room);

// The k-th teacher (room) of the piece head at row: 0, or -1 when the row is
// not a head, k is past the piece's teachers or the members run out.
int GetPieceTeacher(int k, int row, int* teacher);
int GetPieceRoom(int k, int row, int* room);

// Consecutive length, hours and week-2 hours of the piece at row, from its
// special subject or subject; all 0 without a valid one. 0, or -1 for a row
// outside the table.
int GetPieceHours(int row, int* length, int* hours, int* week2Hours);

// Positions that a class's or teacher's reference fields name; 0 for a none
// reference or a code not in its table.
int GetGradeOfClass(int cls);
int GetTeacherDuty1(int teacher);
int GetTeacherDuty2(int teacher);
// 1-based position of the record with this code, -1 when there is none.
int FindDutyByCode(const char* code);
int FindGradeByCode(const char* code);

}  // namespace kvr
