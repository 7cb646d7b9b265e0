// Adding, changing and deleting spans and making one current, as the span
// list dialog and the span bar do it, and the texts and checks of the span
// entry dialog.
#pragma once

#include <string>
#include <string_view>

#include "data/span_list.h"

namespace kvr {

// A span's folder while it is made, and while it is removed: no span reads
// either name, and the start-up removes what is left under them (a folder
// made whole for a span the list names already takes that span's name).
inline constexpr char kSpanFolderMaking[] = ".new";
inline constexpr char kSpanFolderLeaving[] = ".del";

// A span's week cycle as the entry and edit dialogs give it.
struct SpanCycle {
    int weekMode = 0;
    int sixDayWeeks = 1;
    int daysPerWeek = 5;
};

// The cycle radios in their group order: 0 weekly (days from the days text),
// 1-3 the 6 + 5 modes 1-3, 4 and 5 the 5 + 5 modes 1 and 3.
inline constexpr int kCycleRadios = 6;
SpanCycle CycleOfRadio(int radio, int daysText);
// The radio and days a folder's basic-settings copy presets: radio 0 and 5
// days without the file; the days kept within 1-7.
int PresetRadio(std::string_view folder, int* days);

// " 通 年" for the whole year; else " 4月 1日～ 7月31日".
std::string SpanRowText(const SpanNode& node);
// An MMDD date in the entry dialog's "  月  日" template (blanks for none).
std::string SpanEntryDateText(std::string_view mmdd);
// The MMDD a date picked on the calendar stands for.
std::string PickedMmdd(int month, int day);
// Turns blanks at the tens of month and day into "0" in the 8-character
// start-and-end text and checks it: "" when the dates may be taken, else the
// message the entry dialog shows.
std::string CheckSpanEntryDates(std::string* dates);

// Whether [start, end] and [s, e] (order values) share a day while neither
// lies strictly inside the other; identical ranges conflict.
bool SpanRangesConflict(int start, int end, int s, int e);
// Whether the dates conflict with a span of the list other than the whole
// year and except.
bool ConflictsWithSpans(std::string_view start, std::string_view end, const SpanNode* except);

// The files a new span's folder is given from the current span's folder.
const char* const* SpanFolderFiles(int* count);

// Each operation shows its own messages (captioned "実施期間入力") and
// returns 1 when done, 0 when refused or failed.
// Checks whether a span may be added now (the list is not full, shared entry
// is off), before the dates are asked for.
int MayAddSpan(bool sharedEntry);
// Adds the span, makes its folder from the current span's files fitted to
// its cycle. dates: 8 characters, start and end.
int AddSpan(std::string_view dates, const SpanCycle& cycle);
// Asks and deletes span n (1 the first behind the whole year) with its
// folder. Refused for the whole year and the current span.
int DeleteSpan(int n);
// New dates and cycle of span n: its folder, made anew under its new name
// and fitted to the cycle, takes the place of the old one as the span list
// is written with the change; when anything fails before that nothing
// changes. The current span's settings follow its new cycle; from the span
// list the board is rescored first and the lessons alone are read again.
int ChangeSpanTo(int n, std::string_view dates, const SpanCycle& cycle, bool fromList = false);
// The whole year's cycle as the edit dialog chose it: the data set's own
// basic settings, attribute, special-subject and subject files fitted to it
// in one step; the whole year's settings follow it when it is current. 1
// done; 0 not (nothing changed, or the next start finishes the change: the
// message says which).
int ChangeWholeYearCycleTo(const SpanCycle& cycle);
// Makes span n current as the list dialog's run does: the board is rescored.
int RunSpan(int n);

}  // namespace kvr
