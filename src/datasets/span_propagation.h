// Carrying the edits made on the whole year's shared kinds (subject names,
// subject areas, meetings, grades, classes, rooms, teachers) into the copy
// every span keeps in its own folder.
#pragma once

namespace kvr {

class CTableSnapshot;

// Whether a closed screen of this type left something to carry: a noted
// code, or for the subject names a table marked modified before the save.
bool HasSpanSyncChanges(int screenType, const CTableSnapshot& before);

// Carries the noted codes of a closed screen into every span, saving each
// span's flagged kinds in its folder, and comes back to the whole year with
// its board and timetable flags as they were. The notes are emptied. Nothing
// is carried from inside a span. 1 done or nothing to do, 0 when a span
// could not be taken up (the others are still done).
int PropagateToSpans(int screenType, const CTableSnapshot& before);

// Span n (1 the first behind the whole year) made current, the noted codes
// carried into its tables and its flagged kinds saved. 0 when there is no
// span n. The span stays current.
int ApplySpanSyncToSpan(int n, int screenType, const CTableSnapshot& before);

}  // namespace kvr
