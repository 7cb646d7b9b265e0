// Loading a second saved timetable into the compare grids while the
// timetable being edited stays as it is: it is put aside in the snapshot
// file, the other one is opened and copied, and the first read back.
#pragma once

#include <string_view>

namespace kvr {

enum class CompareLoad {
    kLoaded,
    kNoName,          // the file dialog was cancelled
    kSnapshotFailed,  // the current timetable could not be put aside
    kOpenFailed,      // the compared file could not be opened
    kRestoreFailed,   // the current timetable could not be read back
};

// name: the chosen timetable, blank-padded, cut at its first blank for the
// file name; folderName: the span's folder under the base folder ("" for
// the whole year). The timetable's name, its unsaved flag and its build
// state are those it had before, whatever happened; on kLoaded the compare
// grids hold the other timetable and g_compareLoaded is 1, otherwise both
// are as they were. Failures are told through the host.
CompareLoad LoadComparedTimetable(std::string_view name, std::string_view folderName);

}  // namespace kvr
