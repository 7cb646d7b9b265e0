// The swap board's advice: the heading colours that show where the piece
// being moved would fit, and the reasons a cell would break conditions.
// Every function leaves the board exactly as it found it.
#pragma once

#include <string>
#include <vector>

namespace kvr {

// Heading colour codes: red, blue, yellow; negative codes fill the heading.
inline constexpr int kAdviceRed = 2;
inline constexpr int kAdviceBlue = 5;
inline constexpr int kAdviceYellow = 6;

// Blue below the consider threshold, yellow below the absolute one, red
// from there on and where the piece cannot stand (-1).
int AdviceColourOf(int penalty);

// The reasons the piece, standing nowhere, would break conditions at the
// cell: one line per violated condition of its evaluation there, the
// lesser conditions only when their priority reaches the consider
// threshold. The number of lines; 0 with an empty text where the piece
// cannot stand or breaks nothing.
int ListAdviceMessages(int piece, int entity, int day, int period, std::string* text);
// At most that many lines of a CR LF text.
std::string FirstLines(const std::string& text, int lines);

// One colour per column (days from firstDay, periods across) of the shown
// week for a piece that stands nowhere. Class advice looks along the piece's
// first class: a cell inside another piece's run is red; an occupant is
// lifted for the evaluation, and the colour gets no better than the best
// other cell the occupant could go to.
std::vector<int> ClassAdviceColours(int piece, int firstDay, int days);
// Teacher advice looks along the piece's first teacher: a busy teacher cell
// is red, a free one coloured by the piece's penalty there; negative where a
// class cell of the piece is free to take it.
std::vector<int> TeacherAdviceColours(int piece, int firstDay, int days);

// The advice colours for a piece picked where it stands at (day, period):
// scored lifted, and left standing as it was (a confirmed piece stays
// confirmed).
std::vector<int> AdviceColoursForPick(int piece, int day, int period, bool teacherMode,
                                      int firstDay, int days);
// The advice messages for a piece dragged from (fromDay, fromPeriod) over
// (day, period): lifted from its source and, with occupantClass, the piece
// of that class's cell lifted too; no text over a cell inside another
// piece's run of that class. Everything stands as it was afterwards.
int ListMoveAdvice(int piece, int fromDay, int fromPeriod, int occupantClass, int day, int period,
                   std::string* text);

// The moves dialog's marks: one colour per cell of the shown week where the
// piece could be placed, 0 where it cannot. A piece standing at (standDay,
// standPeriod) is scored as lifted from there, so its own cell is free to
// it; standDay 0 for a piece that stands nowhere.
std::vector<int> PlacementMarks(int piece, int standDay, int standPeriod, int firstDay, int days);

}  // namespace kvr
