// Reassigning a placed lesson: the teachers (or rooms) chosen for the lesson
// in a class cell are written into its subject's rows, for the whole piece
// or, split off into a subject and a piece of their own, for that one
// lesson. A subject other pieces share is first copied for this piece. The
// lessons whose bookings change are taken off the board and put back where
// they stood, so that the engine books and scores them anew.
#pragma once

#include <vector>

namespace kvr {

inline constexpr int kAssignTeachers = 0;
inline constexpr int kAssignRooms = 1;
inline constexpr int kAssignWholePiece = 1;
inline constexpr int kAssignOneLesson = 2;

enum class AssignOutcome {
    kNothing,   // no lesson the board may change there, or a wrong choice
    kAssigned,  // the tables and the board changed
    kRefused,   // a full table: told, nothing changed
};

// The piece in the class cell that may be reassigned: 0 for an empty cell,
// a special subject's lesson, a pair half or a piece without its subject.
int AssignablePiece(int cls, int day, int period);
// How many teachers or rooms the choice must name: the rows of the piece's
// subject.
int AssignRequiredCount(int piece);

// chosen: per teacher (mode kAssignTeachers) or room in table order,
// nonzero when chosen; exactly AssignRequiredCount of them. scope
// kAssignWholePiece rewrites the subject of the piece; kAssignOneLesson
// splits the lesson in the cell off (a piece of a single lesson is
// rewritten whole). Every lesson keeps its confirmed state.
AssignOutcome AssignChosen(int cls, int day, int period, int mode, int scope,
                           const std::vector<int>& chosen);

}  // namespace kvr
