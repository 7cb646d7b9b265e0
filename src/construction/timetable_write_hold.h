// Writes of the timetable and its work copy held back while the board stands
// for a timetable that could not be placed whole: written from that board,
// the files would lose the placements it lacks. And writes over the work
// copy held while it holds work a keep could not save under a name.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Holds every later write; reason says why (a line the user is shown).
void HoldTimetableWrites(std::string_view reason);
// A whole data set or a timetable placed whole lets writes go again.
void ReleaseTimetableWrites();
bool TimetableWritesHeld();
// Tells the user why nothing is written: the first time after a hold only
// unless always, for a save the user asked for by name.
void TellTimetableWritesHeld(bool always);

// Asked before the board is written over the work copy; false keeps the work
// copy as it is (the check has told the user). The data-set layer installs
// it when the work copy could not be kept under a name; null lets every
// write go.
using WorkCopyOverwriteCheck = bool (*)();
void SetWorkCopyOverwriteCheck(WorkCopyOverwriteCheck check);
bool MayWriteOverWorkCopy();

}  // namespace kvr
