// Switching the current span: its week, its folder's tables and its own
// board; and following a change of the current span's own week.
#pragma once

#include <string>

#include "data/span_list.h"

namespace kvr {

// The timetable the display screens compare with (blanks when none).
extern std::string g_compareTimetableName;

// Told after the current span changed: the frame names the span in its
// caption. None without a frame.
extern void (*g_spanTitleChanged)();

// Makes node n (0 the whole year) current and loads its folder's tables,
// each file as the start reads it. A kind whose file is there but could not
// be read whole, and every kind naming its records, is kept from being
// saved until it is read whole again, so a save never writes part of a
// table back. Such files are told with the start's words, or when notLoaded
// is given, described there (one line per file; "" when every file loaded
// whole) for the caller to tell with what it does not do. 1 switched, 0 no
// node n.
int SelectSpan(int n, std::string* notLoaded = nullptr);

// The user's switch to span n: work only the work copy holds is kept under
// a name in the span it belongs to first, and the board as it stands
// becomes that span's work copy; then span n's own board is shown, as the
// teacher last left it there. 0 when the work could not be kept or written
// (told; the span stays), when a file of span n could not be read whole
// (told; the span left is taken up again) or there is no node n.
int SwitchSpan(int n);

// When node is the current span: the settings follow its week and the
// lesson files are read again.
void ApplySpanSettings(const SpanNode* node);

// Of those settings what a change from the span list takes: the timetable's
// state, the week, the reserved names and the lessons read again.
void ApplySpanCycle(const SpanNode* node);

// Subjects, special subjects, pieces and attribute grids of the current
// span read again from its folder.
void ReloadCurrentSpanLessons();

}  // namespace kvr
