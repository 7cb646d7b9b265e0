// Writes of the timetable and its work copy held back while the board stands
// for a timetable that could not be placed whole: written from that board,
// the files would lose the placements it lacks.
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

}  // namespace kvr
