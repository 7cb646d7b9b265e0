#include "construction/console_operations.h"

#include <cstdio>

#include "base/host.h"
#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/partner_placement.h"
#include "construction/piece_shape.h"
#include "construction/remaining_counts.h"
#include "construction/timetable_files.h"
#include "construction/timetable_write_hold.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

int g_targetWeek = 0;
int g_confirmWeek = 0;

void ShowConsoleWeek(int week) {
    g_targetWeek = week;
}

void ChooseConfirmWeek(int week) {
    g_confirmWeek = week;
}

void ChooseAutoCreateOption(int option) {
    g_autoCreateOption = option;
}

void ChooseSwapOption(int option) {
    g_swapOption = option;
}

void PrepareAutoCreateRun(int week, int stopRedCount) {
    g_targetWeek = week;
    g_stopRedCount = stopRedCount;
}

const char* const kStatsColumnCaptions[kStatsColumns] = {"未定", "確定", "○", "△", "×", "不可"};
const char* const kStatsRowCaptions[kStatsRows] = {"普通", "特別"};

namespace {

// The table's columns in the engine's counters.
constexpr int kColumnCounter[kStatsColumns] = {kStatUndecided, kStatConfirmed, kStatGood,
                                               kStatConsider,  kStatAbsolute,  kStatImpossible};

constexpr const char* kConfirmCaption = "コマ確定";

// The statistics column of a week: week 2's only in the variable two-week mode.
int StatsWeek(int week) {
    return g_weekMode == 3 && week == 1 ? 1 : 0;
}

template <typename Visit>
void ForEachActionCell(int week, Visit visit) {
    int first = 1, last = 0;
    ActionWeekDays(week, &first, &last);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = first; day <= last; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) visit(cls, day, period);
        }
    }
}

}  // namespace

void ActionWeekDays(int week, int* firstDay, int* lastDay) {
    *firstDay = 1;
    *lastDay = g_daysPerCycle;
    if (g_weekMode != 3 || week == kWeekBoth) return;
    if (week == 0) {
        *lastDay = g_firstWeekDays;
    } else {
        *firstDay = g_firstWeekDays + 1;
        *lastDay = g_firstWeekDays + 5;
    }
    if (*lastDay > g_daysPerCycle) *lastDay = g_daysPerCycle;
}

bool InitialisePieces(int choice, int week) {
    if (choice != kInitialiseAll && choice != kInitialiseUnconfirmed) return false;
    if (!CurrentHost().AskYesNo("初期化してもよろしいですか。", "コマ初期化")) return false;
    if (choice == kInitialiseAll) {
        if (week == kWeekBoth) {
            // A clear of week 1 in the variable two-week mode leaves week 2.
            ClearPlacements(0);
            if (g_weekMode == 3) ClearPlacements(1);
            InitRemainingCounts(0);
            InitRemainingCounts(1);
        } else {
            ClearPlacements(week);
            InitRemainingCounts(week);
        }
    } else {
        ForEachActionCell(week, [](int cls, int day, int period) {
            const int piece = GetClassCellPiece(cls, day, period);
            if (piece != 0 && GetClassCellState(cls, day, period) >= 0)
                TakePieceWithPartner(piece, day, period, 0);
        });
    }
    g_timetableModified = 1;
    return true;
}

bool UnconfirmAllPieces(int week) {
    if (!CurrentHost().AskYesNo("全コマ確定解除してもよろしいですか。", kConfirmCaption))
        return false;
    ForEachActionCell(week, [](int cls, int day, int period) {
        if (GetClassCellState(cls, day, period) == -1) TogglePieceConfirmed(cls, day, period);
    });
    return true;
}

bool AskConfirmAllPieces(int week) {
    if (!CurrentHost().AskYesNo("全コマ確定してもよろしいですか。", kConfirmCaption)) return false;
    ConfirmAllPieces(week);
    return true;
}

int ConfirmAllPieces(int week) {
    // Both weeks at once in the variable two-week mode: each week keeps its
    // own column, as if each had been confirmed on its own.
    const bool split = g_weekMode == 3 && week == kWeekBoth;
    const int firstColumn = split ? 0 : StatsWeek(week);
    const int lastColumn = split ? 1 : firstColumn;
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int group = 0; group < 2; ++group) g_placementStats[column][group][kStatConfirmed] = 0;
    }
    ForEachActionCell(week, [&](int cls, int day, int period) {
        const int index = GridIndex(cls, day, period) - 1;
        const int piece = g_classGrid[index];
        if (piece <= 0 || g_classCellState[index] == kClosedForSchool) return;
        if (g_classCellState[index] != -1) g_timetableModified = 1;
        g_classCellState[index] = -1;
        if (g_weekMode == 2 && day > g_firstWeekDays) return;
        const int column = split && day > g_firstWeekDays ? 1 : firstColumn;
        ++g_placementStats[column][StatGroupOfPiece(piece)][kStatConfirmed];
    });
    for (int column = firstColumn; column <= lastColumn; ++column) {
        for (int group = 0; group < 2; ++group) {
            g_placementStats[column][group][kStatGood] = 0;
            g_placementStats[column][group][kStatConsider] = 0;
            g_placementStats[column][group][kStatAbsolute] = 0;
        }
    }
    return 1;
}

int StatisticsValue(int row, int column, int shownWeek) {
    if (row < 0 || row >= kStatsRows || column < 0 || column >= kStatsColumns) return 0;
    return g_placementStats[StatsWeek(shownWeek)][row][kColumnCounter[column]];
}

std::string StatisticsText(int row, int column, int shownWeek) {
    char text[16];
    std::snprintf(text, sizeof(text), "%4d", StatisticsValue(row, column, shownWeek));
    return text;
}

int WriteBoardAsWorkCopy(std::string_view folder, const char* caption) {
    g_timetableBaseName = std::string(kWorkTimetableName);
    const int written = WriteTimetableFile(JoinFolder(folder, ""), kWorkTimetableName, 0);
    if (written != 0 && written != kTimetableWriteHeld) {
        CurrentHost().ShowText("TEMP9999が書き込めませんでした。", caption,
                               MessageIcon::kInformation);
    }
    return written;
}

bool SaveWorkCopyOnLeave(std::string_view folder) {
    if (g_timetableModified != 1) return true;
    const int written = WriteBoardAsWorkCopy(folder, "終了");
    // Held writes were told of; leaving must not wait for a mended data set.
    // Held otherwise, the user chose to keep the work copy as it is: the
    // board is not handed on, and the rest of the same leaving (the
    // window's closing after 終了) does not ask again.
    if (written == kTimetableWriteHeld) {
        if (!TimetableWritesHeld()) g_timetableModified = 0;
        return true;
    }
    if (written != 0) return false;
    g_timetableModified = 0;
    g_tempTimetableSaved = 1;
    // The work copy now holds changes no named timetable need hold, however
    // the board was left.
    g_timetableUnsaved = 1;
    return true;
}

}  // namespace kvr
