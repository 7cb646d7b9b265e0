// The school information set-up: the capacities and the shape of the school
// week as the dialog shows them, its spin steps and range labels, and 実行,
// which checks every item before it stores any.
#pragma once

#include <array>
#include <string>

namespace kvr {

inline constexpr int kSetupItems = 22;
inline constexpr int kSetupYear = 15;
inline constexpr int kSetupDays = 16;
inline constexpr int kSetupPeriods = 17;
inline constexpr int kSetupMorning = 18;

struct SchoolSetup {
    std::array<int, kSetupItems> items{};
    int weekMode = 0;     // the checked mode radio, 0-3
    int sixDayWeeks = 1;  // the Saturday flag read on opening
};

// The items as the basic settings hold them (students in tens).
SchoolSetup ReadSchoolSetup();

// The items as the dialog opens on them: the mode and Saturday flag of the
// data set's basic settings; for a data set being created (no basic-settings
// file yet) a flag of 2 left by the new-data dialog is a weekly school with
// Saturdays, anything else a cycle.
SchoolSetup OpenSchoolSetup();

// Whether the mode radio (0 なし, 1 cycle, 2 固定, 3 変動) may be chosen under
// the Saturday flag and week mode the dialog opened on.
bool IsSetupModeEnabled(const SchoolSetup& setup, int mode);
// The caption of the cycle radio: "10ｻｲｸﾙ" for five-day weeks.
const char* CycleModeCaption(const SchoolSetup& setup);

// Whether a click opens the item's box (not the year, nothing hidden).
bool IsSetupItemEditable(int item);
// The box Tab moves to after item: 0, 1, ... 18, 0, skipping what is hidden
// but not the year, whose box then drops whatever is typed (its maximum is
// 999, so only the spin changes it).
int NextSetupItem(int item);

// Whether the item shows (items 12-14 not in the junior-high edition,
// items 19-21 never).
bool IsSetupItemShown(int item);

// A spin step: up adds 1 up to the item's limit, down takes 1 down to 1
// (the year stays within 1990-2036; the days of a cycle mode stay fixed;
// the morning periods never pass the periods). Stepping the periods cuts
// the morning periods with them.
void StepSetupItem(SchoolSetup& setup, int item, bool up);

// The range label of items 15-18, fitting the item's value to it.
std::string SetupRangeLabel(SchoolSetup& setup, int item);

// Empty when every item passes, else the first refusal's message. Nothing
// is stored either way.
std::string CheckSchoolSetup(const SchoolSetup& setup);

// Stores every item into the basic settings (after CheckSchoolSetup passed).
void StoreSchoolSetup(const SchoolSetup& setup);

// 実行: checks, and when every item passes stores them and writes the
// basic-settings file. The refusal's message, the write's failure, or empty.
std::string ExecuteSchoolSetup(const SchoolSetup& setup);

// The piece count typed into コマ数変更: empty when it is at least 1 and
// not below the pieces already in the table, else the message.
std::string CheckPieceCount(int count);
// 実行 of コマ数変更: the count becomes the piece table's next capacity.
bool ExecutePieceCount(int count);

}  // namespace kvr
