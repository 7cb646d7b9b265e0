// Carrying the edits made on the whole year's shared kinds (subject names,
// subject areas, meetings, grades, classes, rooms, teachers) into the copy
// every span keeps in its own folder.
#pragma once

#include <vector>

#include "data/name_dict_entry.h"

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

// The whole year's dictionary entries of the codes noted as added or
// changed: taken while the whole year is current, before any span is.
std::vector<NameDictEntry> WholeYearNamesOfNotes();

// Span n (1 the first behind the whole year) made current, the noted codes
// carried into its tables and its flagged kinds saved. The span keeps its
// own name dictionary: only the names given (of the noted codes) are added
// or changed, and the entries of deleted codes removed. 0 when there is no
// span n, its dictionary had no room for a name, or a file of the span
// could not be read whole (told; nothing is carried into the span and
// nothing of it saved). The span stays current.
int ApplySpanSyncToSpan(int n, int screenType, const CTableSnapshot& before,
                        const std::vector<NameDictEntry>& names);

}  // namespace kvr
