// The timetable snapshot: a work file of the class grid with the date and
// time it was taken and the span it belongs to, written where the caller
// says (the compare, curriculum and hours screens use "ST_TEMP.$$$").
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "data/data_paths.h"

namespace kvr {

inline constexpr std::string_view kSnapshotName = kPutAsideBoardName;

// The snapshot's place in a data folder; "" when no folder is set, where a
// snapshot would land in whatever folder the program was started from.
std::string SnapshotPath(std::string_view folder);

// Writes the snapshot in full at path (a stored path) through a temporary
// file: 0, 1 in a read-only data set (no file is touched), or -2 when it
// could not be written (the previous snapshot then stays). slot and the second argument are
// unused; progress 1 shows the host's progress.
int WriteTimetableSaveFile(int slot, int ignored, std::string_view path, int progress);
// The same with the time stamp given (tests, reproducible files).
int WriteTimetableSaveFileAt(std::string_view path, int progress, const std::tm& when);
// Loads g_baseDir\name into the class grid: 0, or 1 when it cannot be opened.
int ReadTimetableSaveFile(int ignored, std::string_view name, int progress);
// The same from a snapshot at path (a stored path).
int ReadTimetableSaveFileAt(std::string_view path, int progress);

}  // namespace kvr
