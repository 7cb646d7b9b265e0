// What a construction board does with the timetable when it closes.
#pragma once

namespace kvr {

// A changed timetable is written as the work copy "TEMP9999" in the data-set
// folder: 0 written or unchanged; -1 after the message
// "TEMP9999が書き込めませんでした。", the timetable still marked changed so
// that nothing is taken for saved. The caller finishes closing either way.
int SaveWorkTimetableOnClose();

}  // namespace kvr
