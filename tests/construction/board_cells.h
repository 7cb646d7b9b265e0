// The board and timetable files read by codes, so that a test compares what
// stands where by what it is, whatever rows the tables give it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace kvr {

// (entity code, day, period) -> piece code of every cell that holds one.
using PlacedCells = std::map<std::tuple<std::string, int, int>, std::string>;

std::string Trimmed(std::string text);
std::string PieceCodeOf(int piece);

// The cells of a timetable or snapshot file, skipping headLines lines.
PlacedCells ReadCells(const std::string& path, int headLines);

// The class, teacher and room grids as they stand.
PlacedCells BoardCells();
PlacedCells TeacherCells();
PlacedCells RoomCells();
// The compare grid of the classes.
PlacedCells CompareClassCells();

// The head codes of the piece table.
std::set<std::string> PieceCodes();

}  // namespace kvr
