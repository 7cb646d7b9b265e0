// One line of a timetable file or snapshot: a placed class cell as the
// piece code, day, period, state and class code in fixed columns.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The line of the class cell; -1 when it holds no piece. Week mode 1
// writes the days of week 2 numbered from 1.
int FormatTimetableLine(int cls, int day, int period, std::string* line);
// The same without renumbering the days (snapshots).
int FormatSaveFileLine(int cls, int day, int period, std::string* line);

// Places the piece a line names with LoadPieceIntoGrid (week 1 of week
// mode 1 gets its days back); a line whose piece is unknown, or that is too
// short to name one, is skipped. 0 placed, -1 skipped.
int ParseTimetableLine(std::string_view line, int week);
int ParseSaveFileLine(std::string_view line);

}  // namespace kvr
