// Carrying the edits made on the whole year's shared kinds (subject names,
// subject areas, meetings, grades, classes, rooms, teachers) into the copy
// every span keeps in its own folder.
#pragma once

#include <map>
#include <vector>

#include "data/name_dict_entry.h"
#include "data/span_sync.h"

namespace kvr {

class CTableSnapshot;

// Told once a carrying has taken the whole year up again: the screens left
// open, which may have painted a span's tables while it ran, show the
// whole year's again. None without a frame.
extern void (*g_spansCarried)();

// The notes carried, by the type of their screen.
using SpanSyncChanges = std::map<int, SpanSyncNotes>;

// Whether a closed screen of this type left something to carry: a noted
// code, or for the subject names a table marked modified before the save.
bool HasSpanSyncChanges(int screenType, const CTableSnapshot& before);

// Carries the notes of a closed screen's type into every span as one step
// (a program ended anywhere in it leaves every span folder as before, with
// the notes still on disk, or as after, the next start finishing it),
// saving each span's flagged kinds in its folder, and comes back to the
// whole year with its board and timetable flags as they were. The notes of
// other types wait for their own screens. A note the whole year's tables do
// not bear out is dropped. The notes carried are forgotten once every span
// took them. Nothing is carried from inside a span (its type's notes are
// forgotten). 1 done or nothing to do, 0 when a span could not be taken up
// or could not take the notes (the others are still done).
int PropagateToSpans(int screenType, const CTableSnapshot& before);

// For the start, once the span list is read: the notes a run ended before
// carrying them left on disk are carried as above, every type at once, and
// the user is told. 0 when a span could not take them.
int CarryNotesLeftBehind();

// The whole year's dictionary entries of the codes noted as added or
// changed: taken while the whole year is current, before any span is.
std::vector<NameDictEntry> WholeYearNamesOf(const SpanSyncChanges& changes);

// Span n (1 the first behind the whole year) made current, the notes
// carried into its tables and its flagged kinds saved. The span keeps its
// own name dictionary: only the names given (of the noted codes) are added
// or changed, and the entries of deleted codes removed. 0 when there is no
// span n, its dictionary had no room for a name, a file of the span could
// not be read whole (told; nothing is carried into the span and nothing of
// it saved), or a kind it could not save kept it from taking the notes. The
// span stays current.
// A kind whose save failed sets saveFailed.
int ApplySpanSyncToSpan(int n, const SpanSyncChanges& changes, const CTableSnapshot& before,
                        const std::vector<NameDictEntry>& names, bool* saveFailed = nullptr);

}  // namespace kvr
