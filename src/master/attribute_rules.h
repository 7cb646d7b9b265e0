// The marks of the time-attribute grid of a grade, room, class, teacher or
// meeting, with those inherited from the wider grids, and what a left or
// right click on a cell does to the record's own value.
#pragma once

#include <string>

namespace kvr {

inline constexpr int ATTR_GRID_GRADE = 1;
inline constexpr int ATTR_GRID_ROOM = 3;
inline constexpr int ATTR_GRID_CLASS = 4;
inline constexpr int ATTR_GRID_TEACHER = 5;
inline constexpr int ATTR_GRID_MEETING = 6;
inline constexpr int ATTR_GRID_TEACHER_VIEW = 7;
inline constexpr int ATTR_GRID_TEACHER_PICK = 8;
// The school-wide grid of 学校情報設定: its own marks in black, and the
// pairing slots' cells as "D" and the slot number.
inline constexpr int ATTR_GRID_SCHOOL = 9;

enum class MarkColour { kBlack, kRed, kBlue };

struct AttrMark {
    std::string text;  // empty for a blank cell
    MarkColour colour = MarkColour::kBlack;
};

AttrMark AttrCellMark(int kind, int entity, int day, int period);

// Button 1 steps the record's own value through its cycle unless a wider
// grid closes the cell; button 2 clears it. A class cell holding a placed
// lesson keeps it: the click changes nothing there, and a teacher's lessons
// are never touched. True when a value changed (the attributes are then
// marked modified and the rebuild level raised to at least 1).
bool CycleCellAttr(int kind, int entity, int day, int period, int button);

// The heading of day d: in a cycle without Saturday the days from the sixth
// on take the label after theirs, so week two starts on its own Monday.
std::string AttrDayLabel(int day);

}  // namespace kvr
