/*
 * Carries the school's capacities and week shape from the settings into a SchoolSetup, steps and
 * clamps that copy, and checks it before storing it back and writing the file. Reading, stepping
 * and labelling leave the settings alone; StoreSchoolSetup is what changes them, and
 * ExecuteSchoolSetup reaches it after CheckSchoolSetup has passed. An item number means the same
 * value throughout, as index into the copy's items and into the pointer table of SettingOf. The
 * piece count goes its own way, through the last two functions.
 */
#include "master/school_setup.h"

#include <cstdio>

#include "construction/board_state.h"
#include "data/basic_settings.h"
#include "data/data_file_writer.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

int* SettingOf(int item) {
    // The order here is the item numbering: 13 is the students and 15 to 18 are kSetupYear to
    // kSetupMorning. An entry moved would send values to another setting. item must lie in 0 to
    // kSetupItems - 1.
    int* const settings[kSetupItems] = {
        &g_maxTeachers,
        &g_maxGrades,
        &g_maxClasses,
        &g_maxRooms,
        &g_maxSubjects,
        &g_maxDuties,
        &g_maxMeetings,
        &g_maxSpecialSubjects,
        &g_maxEvents,
        &g_maxNameDictEntries,
        &g_maxSubjectNames,
        &g_maxSubjectPairConditions,
        &g_maxCourses,
        &g_maxStudents,
        &g_maxElectiveGroupClasses,
        &g_schoolYear,
        &g_daysPerCycle,
        &g_periodsPerDay,
        &g_lunchAfterPeriod,
        &g_defaultTeacherDailyMax,
        &g_defaultTeacherConsecutiveMax,
        &g_defaultTeacherWeeklyLoad,
    };
    return settings[item];
}

// Every school kind but 2 counts, which lowers the grade limit to 6 and hides items 12 to 14.
bool Junior() {
    return g_schoolKind != 2;
}

int UpperLimit(const SchoolSetup& s, int item) {
    switch (item) {
        case 1:
            return Junior() ? 6 : 12;
        case 2:
            return 100;
        case 13:
            // Counted in tens, so this stands for 20000 students.
            return 2000;
        case kSetupYear:
            return 2036;
        case kSetupDays:
            if (s.weekMode != 0) return s.sixDayWeeks != 0 ? 11 : 10;
            return s.sixDayWeeks != 0 ? 7 : 5;
        case kSetupPeriods:
            return 9;
        case kSetupMorning:
            // The limit is the periods as now set in the copy, not the stored setting.
            return s.items[kSetupPeriods];
        case 19:
        case 20:
            return 9;
        case 21:
            return 63;
        default:
            return 999;
    }
}

std::string Message(const char* what) {
    return std::string(what) + "の入力にエラーがありました。";
}

}  // namespace

SchoolSetup ReadSchoolSetup() {
    SchoolSetup s;
    for (int i = 0; i < kSetupItems; ++i) s.items[i] = *SettingOf(i);
    // Replaces what the loop copied. The division drops the remainder: 1205 students show as 120
    // and would be stored back as 1200.
    s.items[13] = g_maxStudents / 10;
    s.weekMode = g_weekMode;
    s.sixDayWeeks = g_sixDayWeeks;
    return s;
}

SchoolSetup OpenSchoolSetup() {
    SchoolSetup s = ReadSchoolSetup();
    if (!FileExists(JoinFolder(g_baseDir, g_basicSettingsName + ".DAT"))) {
        // The flag 2 is turned into the ordinary 1 here; the other functions only ask whether the
        // flag is 0.
        if (s.sixDayWeeks == 2) {
            s.sixDayWeeks = 1;
            s.weekMode = 0;
        } else {
            s.weekMode = 1;
        }
    }
    if (s.weekMode < 0 || s.weekMode > 3) s.weekMode = 0;
    return s;
}

bool IsSetupModeEnabled(const SchoolSetup& s, int mode) {
    // Without Saturdays modes 1 and 3 are open. With them a weekly school stays at 0, and a cycle
    // school may move among 1, 2 and 3.
    if (s.sixDayWeeks == 0) return mode == 1 || mode == 3;
    if (s.weekMode == 0) return mode == 0;
    return mode != 0;
}

const char* CycleModeCaption(const SchoolSetup& s) {
    return s.sixDayWeeks == 0 ? "10ｻｲｸﾙ" : "11ｻｲｸﾙ";
}

bool IsSetupItemEditable(int item) {
    return item >= 0 && item < kSetupItems && item != kSetupYear && IsSetupItemShown(item);
}

int NextSetupItem(int item) {
    for (int step = 1; step <= kSetupItems; ++step) {
        // Wraps to 0 after the last item, so 18 passes over 19 to 21 and reaches 0. With items 12
        // to 14 hidden, 11 is followed by the year.
        const int next = (item + step) % kSetupItems;
        if (next == kSetupYear || IsSetupItemEditable(next)) return next;
    }
    return item;
}

bool IsSetupItemShown(int item) {
    if (item >= 19) return false;
    return !(Junior() && item >= 12 && item <= 14);
}

void StepSetupItem(SchoolSetup& s, int item, bool up) {
    if (item < 0 || item >= kSetupItems) return;
    int& v = s.items[item];
    if (item == kSetupDays && s.weekMode != 0) {
        v = UpperLimit(s, item);
        return;
    }
    const int low = item == kSetupYear ? 1990 : 1;
    const int high = UpperLimit(s, item);
    if (up) {
        if (v < high) ++v;
    } else if (v > low) {
        --v;
    }
    // Called for its effect on the copy, the label being dropped: when the periods go from 5 to 4,
    // 5 morning periods become 4.
    if (item == kSetupPeriods) SetupRangeLabel(s, kSetupMorning);
}

std::string SetupRangeLabel(SchoolSetup& s, int item) {
    char text[32] = {};
    switch (item) {
        case kSetupDays:
            // Only the upper end is fitted here. Days or periods below 1 are left for
            // CheckSchoolSetup to refuse.
            if (s.weekMode == 0) {
                const int high = s.sixDayWeeks != 0 ? 7 : 5;
                if (s.items[item] > high) s.items[item] = high;
                std::snprintf(text, sizeof text, "(1～%4d)", high);
            } else {
                s.items[item] = s.sixDayWeeks != 0 ? 11 : 10;
                std::snprintf(text, sizeof text, "(%7d)", s.items[item]);
            }
            return text;
        case kSetupPeriods:
            if (s.items[item] > 9) s.items[item] = 9;
            return "(1～   9)";
        case kSetupMorning:
            if (s.items[item] > s.items[kSetupPeriods]) s.items[item] = s.items[kSetupPeriods];
            std::snprintf(text, sizeof text, "(1～%4d)", s.items[kSetupPeriods]);
            return text;
        // The year also comes here: it has no label and is not fitted.
        default:
            return {};
    }
}

std::string CheckSchoolSetup(const SchoolSetup& s) {
    const auto& v = s.items;
    // Capacities below 1 pass these tests, because StoreSchoolSetup raises items 0 to 14 to 1.
    if (v[1] > (Junior() ? 6 : 12)) return Message("学年数");
    if (v[2] > 100) return Message("全クラス数");
    // A cycle needs a day and a period to hold anything.
    if ((s.weekMode == 0 && v[kSetupDays] > 7) || v[kSetupDays] < 1) {
        return Message("１日サイクル日数");
    }
    if (v[kSetupPeriods] > 9 || v[kSetupPeriods] < 1) return Message("１日時限数");
    if (v[kSetupMorning] > v[kSetupPeriods]) return Message("午前中(迄)");
    if (v[19] > 9) return Message("先生１日時限数");
    if (v[20] > 9) return Message("先生連続時限数");
    if (v[21] > 63) return Message("先生持ち時限数");
    if (v[kSetupYear] < 1990) return Message("年度");
    return {};
}

void StoreSchoolSetup(const SchoolSetup& s) {
    g_weekMode = s.weekMode;
    for (int i = 0; i < kSetupItems; ++i) {
        int value = s.items[i];
        // This comes before the multiplication, so a students item of 0 becomes 1 and is stored as
        // 10.
        if (i <= 14 && value <= 0) value = 1;
        if (i == 13) value *= 10;
        *SettingOf(i) = value;
    }
    // The number of elective groups has no item of its own and follows item 14.
    g_maxElectiveGroups = g_maxElectiveGroupClasses;
    g_sixDayWeeks = s.sixDayWeeks;
    g_basicSettingsModified = 1;
    // Must follow the loop, which has just written item 16 to g_daysPerCycle: in these modes the
    // days come from the Saturday flag, whatever the item held.
    if (g_weekMode >= 1 && g_weekMode <= 3) {
        g_daysPerCycle = g_sixDayWeeks != 0 ? 11 : 10;
        g_daysPerCycleSaved = g_daysPerCycle;
    }
    g_firstWeekDays = g_sixDayWeeks != 0 ? 6 : 5;
}

std::string ExecuteSchoolSetup(const SchoolSetup& s) {
    std::string refusal = CheckSchoolSetup(s);
    if (!refusal.empty()) return refusal;
    StoreSchoolSetup(s);
    // The values stay in the settings either way; a file that was not
    // written is not reported as done, and the dialog stays open.
    if (WriteBasicSettingsFile(g_baseDir, g_basicSettingsName) != kWritten) {
        return "基本設定ファイル " + g_basicSettingsName + ".DAT に書き込めませんでした。";
    }
    return {};
}

std::string CheckPieceCount(int count) {
    if (count < 1 || count < g_pieceCount) return "コマ数の入力にエラーがありました。";
    return {};
}

bool ExecutePieceCount(int count) {
    if (!CheckPieceCount(count).empty()) return false;
    // The count is only noted here together with its flag; g_pieceCount and the table stay as they
    // are.
    g_newPieceCount = count;
    g_pieceCountChanged = 1;
    return true;
}

}  // namespace kvr
