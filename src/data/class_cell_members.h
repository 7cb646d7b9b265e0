// The teachers and rooms that the piece standing in each class cell names,
// kept beside the class grid. Releasing a teacher's or a room's cell looks
// for another piece still using it class by class; with the members at
// hand that look costs a comparison per class instead of walking every
// class's piece through its subjects.
#pragma once

namespace kvr {

// The piece in the first class (in class order) whose cell at (day, period)
// holds a piece naming this teacher, or this room, among the members that
// GetPieceTeacher, or GetPieceRoom, lists from k = 1 up to the first -1;
// 0 when none does. day and period must be a cell of the cycle.
int FirstClassPieceNamingTeacher(int day, int period, int teacher);
int FirstClassPieceNamingRoom(int day, int period, int room);

// The class cell was written: what it held is forgotten.
void ForgetClassCellMembers(int cls, int day, int period);
// The links from pieces to their teachers and rooms may have changed (a
// relink, a rebuild): everything is forgotten.
void ForgetAllClassCellMembers();

}  // namespace kvr
