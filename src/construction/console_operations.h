// What the creation console does to the board outside the engine's runs:
// initialising and confirming a week, its statistics table, and the work
// copy it leaves behind when it closes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The week the console builds and shows (0 week 1, 1 week 2).
extern int g_targetWeek;
// The week last chosen in the confirmation dialog (0, 1, 2 both); the
// partial confirmation board starts on it.
extern int g_confirmWeek;

// The console builds and shows this week from now on (it opens on week 1).
void ShowConsoleWeek(int week);
// The week the confirmation dialog closed on, chosen or not.
void ChooseConfirmWeek(int week);
// The automatic-creation dialog's choices: what the run creates
// (g_autoCreateOption) and how it swaps (g_swapOption).
void ChooseAutoCreateOption(int option);
void ChooseSwapOption(int option);
// A run of the automatic-creation dialog starts on this week and stops its
// repeated swap passes at this many red units.
void PrepareAutoCreateRun(int week, int stopRedCount);

// Week choices of the initialise and confirm dialogs.
inline constexpr int kWeekBoth = 2;

// Days the initialise and confirm actions cover for week w (0, 1, 2 both).
void ActionWeekDays(int week, int* firstDay, int* lastDay);

// Choices of the initialise dialog.
inline constexpr int kInitialiseAll = 1;
inline constexpr int kInitialiseUnconfirmed = 2;
// Asks "初期化してもよろしいですか。" through the host; on Yes empties the
// week (kInitialiseAll) or takes every placed, unconfirmed piece off it with
// its partner (kInitialiseUnconfirmed). True when the board was touched.
bool InitialisePieces(int choice, int week);

// Asks "全コマ確定解除してもよろしいですか。"; on Yes releases every confirmed
// piece of the week. True when asked and answered Yes.
bool UnconfirmAllPieces(int week);
// Asks "全コマ確定してもよろしいですか。"; on Yes ConfirmAllPieces.
bool AskConfirmAllPieces(int week);
// Confirms every placed cell of the week but those closed for the school
// (-90) and rewrites the confirmed, good, consider and absolute counters of
// the week's statistics column; with both weeks of the variable two-week
// mode each week is counted in its own column. 1.
int ConfirmAllPieces(int week);

// The statistics table: its column captions, row captions and the text of a
// value cell ("%4d") for the week shown.
inline constexpr int kStatsColumns = 6;
inline constexpr int kStatsRows = 2;
extern const char* const kStatsColumnCaptions[kStatsColumns];
extern const char* const kStatsRowCaptions[kStatsRows];
// The counter shown in (row, column) for the shown week.
int StatisticsValue(int row, int column, int shownWeek);
std::string StatisticsText(int row, int column, int shownWeek);

// Writes the work copy "TEMP9999" into the folder (the current span's,
// WorkCopyFolder) when the timetable was changed since; nothing when it was
// not. On failure shows "TEMP9999が書き込めませんでした。" (caption "終了")
// and keeps g_timetableModified. True unless a write failed. A written work copy marks
// the timetable as not saved under a name, whether the board was left by
// 終了, by a switch to another board or by its window closing.
bool SaveWorkCopyOnLeave(std::string_view folder);

// Writes the board as the work copy "TEMP9999" into the folder: the
// result of WriteTimetableFile; a failure other than held writes (which
// were told of) shows "TEMP9999が書き込めませんでした。" with the caption.
int WriteBoardAsWorkCopy(std::string_view folder, const char* caption);

}  // namespace kvr
