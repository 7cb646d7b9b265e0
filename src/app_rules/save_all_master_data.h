// Saving every modified master-data kind into the folder of the current span,
// as screens close, at exit and on demand, and the step a closed screen runs.
#pragma once

#include <string>

namespace kvr {

class CTableSnapshot;

// The folder the master data of the current span live in: the base folder
// for the whole year, else the base folder's sub-folder named by the span's
// start and end (MMDD each).
std::string CurrentSpanFolder();
// That sub-folder's name, "" for the whole year.
std::string CurrentSpanFolderName();

// Writes each kind whose modified flag is set, in the fixed order, telling
// the user of each kind that could not be written; nothing is written unless
// the environment's update mode is 1. Returns the number of failed kinds.
int SaveAllMasterData();

// The modified kinds saved with a timetable being written, in its batch
// (with the work copy, when the board has changes it lacks and the
// timetable written is another); the screen that is current stays so.
void SaveKindsWithTimetable(bool workCopy);

// Carrying of whole-year edits into the spans after a screen of the type
// closed; none until the span screens install one.
using SpanPropagator = void (*)(int screenType, const CTableSnapshot& before);
void SetSpanPropagator(SpanPropagator propagator);

// A screen of this type closed: the subject names are copied, every modified
// kind saved, the edits carried into the spans for that type.
void SaveOnScreenClosed(int screenType);

// The edits noted so far carried into the spans as for a closed screen of
// this type, without a save before (the start-up's own conversions).
void CarryEditsIntoSpans(int screenType);

}  // namespace kvr
