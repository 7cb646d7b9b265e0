// What the assignment dialog shows: three heading lines naming the clicked
// lesson and how many teachers or rooms to choose, and one row per teacher
// or room, marked when chosen and red when it is busy in the clicked cell.
#pragma once

#include <string>

namespace kvr {

// The class (its first nine bytes), the week, the day and the period.
std::string AssignPlaceHeading(int cls, int day, int period);
// The piece's subject label and its teacher (mode 0) or room label, eight
// bytes each, as an all-classes sheet shows them.
std::string AssignPieceHeading(int piece, int mode);
// "先生数 (n)" or "教室数 (n)".
std::string AssignCountHeading(int mode, int required);
// "○" and the name for a chosen row, two blanks and the name otherwise
// (entity: 1-based teacher or room).
std::string AssignRowText(int mode, int entity, bool chosen);
// The teacher already teaches in the cell, or the room is full there.
bool AssignRowBusy(int mode, int entity, int day, int period);

}  // namespace kvr
