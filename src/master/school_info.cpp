/*
 * Counts what the school holds, edits the school-wide cell marks and, when g_weekMode is 2, the
 * pairing slots. A slot in g_periodWeekValues stores its cell as day * 10 + period, with 0 for
 * empty. The -90 marks in the grid are derived from the slots: stepping or clearing a slot leaves
 * them as they were until RefreshPairingMarks runs, which closing the screen does before writing.
 * Edits set the modified flags, and CloseSchoolInfo resets the one for the basic settings once the
 * file is written.
 */
#include "master/school_info.h"

#include <cstdio>

#include "app_rules/exit_checks.h"
#include "base/host.h"
#include "data/basic_settings.h"
#include "data/data_file_writer.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/attribute_rules.h"

namespace kvr {

namespace {

constexpr int kPairedClosed = -90;
constexpr int kLastDay = 11;

std::string Count(int value) {
    char text[16];
    std::snprintf(text, sizeof text, " %3d", value);
    return text;
}

std::string Default(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%4d", value);
    return text;
}

int SlotCount() {
    return g_periodsPerDay < g_periodsLimit ? g_periodsPerDay : g_periodsLimit;
}

bool IsPairingMode() {
    return g_weekMode == 2;
}

// Only ever raises the level, so a cell edit (level 1) does not lower the 3 a slot change has
// asked for.
void RaiseSchoolRebuild(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

void NoteSlotChange() {
    g_basicSettingsModified = 1;
    g_rebuildNeeded = 3;
}

void NoteCellChange() {
    g_attributesModified = 1;
    RaiseSchoolRebuild(1);
}

std::string PeriodLabel(int period) {
    return period >= 0 && period < 10 ? g_periodLabels[period] : std::string();
}

}  // namespace

SchoolCountTable SchoolInfoCounts() {
    int areas = 0;
    for (int i = 0; g_nameDict != nullptr && i < g_nameDictCount; ++i) {
        if (g_nameDict[i].code[0] == 'S') ++areas;
    }
    // One entry is left out of the name count, and likewise of the areas below: 12 names show as
    // 11, and 0 or 1 both show as 0.
    const int names = g_subjectNameCount < 2 ? 0 : g_subjectNameCount - 1;
    SchoolCountTable table;
    table[0] = {{{" 科目名称数 ", Count(names)},
                 {" 教  科  数 ", Count(areas > 0 ? areas - 1 : 0)},
                 {" 先  生  数 ", Count(g_teacherCount)},
                 {" クラス  数 ", Count(g_classCount)},
                 {" 普通科目数 ", Count(g_subjectCount)}}};
    table[1] = {{{" 教  室  数 ", Count(g_roomCount)},
                 {" 学  年  数 ", Count(g_gradeCount)},
                 {" 校  務  数 ", Count(g_dutyCount)},
                 {" 会  議  数 ", Count(g_meetingCount)},
                 {" 特別科目数 ", Count(g_specialSubjectCount)}}};
    table[2] = {{{" 科 目 条 件 数 ", Count(g_subjectPairConditionCount)},
                 {"", ""},
                 {" 先生一日時限数 ", Default(g_defaultTeacherDailyMax)},
                 {" 先生連続時限数 ", Default(g_defaultTeacherConsecutiveMax)},
                 {" 先生持ち時限数 ", Default(g_defaultTeacherWeeklyLoad)}}};
    return table;
}

int NextSchoolCellValue(int value) {
    switch (value) {
        case 0:
            return -11;
        case -11:
            return -22;
        case -22:
            return -32;
        case -32:
            return -62;
        case -62:
            return -72;
        case -72:
            return -77;
        // A click never leads from an empty cell to -42 or -52; a cell already holding one steps
        // on to -62 and from there follows the common cycle.
        case -42:
            return -52;
        case -52:
            return -62;
        default:
            return 0;
    }
}

std::string SchoolCellMark(int value) {
    switch (value) {
        case -11:
            return "×";
        case -22:
            return "学";
        case -32:
            return "道";
        case -42:
            return "CB";
        case -52:
            return "集";
        case -62:
            return "総";
        case -72:
            return "選";
        case -77:
            return "裁";
        default:
            return "";
    }
}

int SlotOfCell(int day, int period) {
    // Outside pairing mode no cell counts as designated, whatever the slots still hold, so
    // ClickSchoolCell then accepts every cell in the grid.
    if (!IsPairingMode()) return 0;
    for (int p = 1; p <= SlotCount(); ++p) {
        // Day 8, period 3 is looked up as 83 and day 11, period 4 as 114. The test for 0 keeps
        // empty slots from matching.
        if (g_periodWeekValues[p - 1] != 0 && g_periodWeekValues[p - 1] == day * 10 + period)
            return p;
    }
    return 0;
}

void RefreshPairingMarks() {
    if (!IsPairingMode()) return;
    for (int d = 1; d <= g_daysPerCycle; ++d) {
        for (int p = 1; p <= g_periodsPerDay; ++p) {
            // Clearing has to come first, or it would wipe the marks just set. Only -90 is
            // cleared, so marks set by clicking survive unless a slot designates their cell.
            if (GetSchoolCellAttr(d, p) == kPairedClosed) SetSchoolCellAttr(d, p, 0);
        }
    }
    for (int s = 1; s <= SlotCount(); ++s) {
        const int v = g_periodWeekValues[s - 1];
        if (v > 0) SetSchoolCellAttr(v / 10, v % 10, kPairedClosed);
    }
}

bool ClickSchoolCell(int day, int period) {
    if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) return false;
    if (SlotOfCell(day, period) != 0) return false;
    SetSchoolCellAttr(day, period, NextSchoolCellValue(GetSchoolCellAttr(day, period)));
    RefreshPairingMarks();
    NoteCellChange();
    return true;
}

bool ClearSchoolCell(int day, int period) {
    if (day < 1 || day > g_daysPerCycle || period < 1 || period > g_periodsPerDay) return false;
    // A designated cell is accepted here, unlike in ClickSchoolCell; its slot still points to it,
    // so the next RefreshPairingMarks closes it again.
    SetSchoolCellAttr(day, period, 0);
    NoteCellChange();
    return true;
}

bool StepPairingSlot(int slot, bool byDay) {
    if (!IsPairingMode() || slot < 1 || slot > SlotCount()) return false;
    const int current = g_periodWeekValues[slot - 1];
    int day = current > 0 ? current / 10 : 0;
    int period = current > 0 ? current % 10 : 1;
    // The loops step before they test, so an empty slot starts one place ahead of day 1, period 1:
    // at day 0 by day, at period 0 by period.
    if (current <= 0 && !byDay) day = 1, period = 0;
    const int days = g_daysPerCycle < kLastDay ? g_daysPerCycle : kLastDay;
    // The search runs forward from the current cell and does not wrap to the start. By day, 53
    // skips day 6 and tries 73 next; after the last day it goes on with day 1 of the following
    // period. Every pass advances first, so the continue lines below cannot loop forever.
    for (;;) {
        if (byDay) {
            if (++day > days) day = 1, ++period;
            if (period > g_periodsPerDay) break;
        } else {
            if (++period > g_periodsPerDay) period = 1, ++day;
            if (day > days) break;
        }
        // The first week's Saturday is the one the slots pair from.
        if (day == 6) continue;
        const int owner = SlotOfCell(day, period);
        // A cell held by another slot is passed over, since a cell may belong to one slot only.
        if (owner != 0 && owner != slot) continue;
        const int value = GetSchoolCellAttr(day, period);
        // A -90 cell is still acceptable: other slots' cells were ruled out above, so the mark can
        // be a leftover of a slot that has since moved.
        if (value != 0 && value != kPairedClosed) continue;
        g_periodWeekValues[slot - 1] = day * 10 + period;
        NoteSlotChange();
        return true;
    }
    // A slot that already has a cell keeps it silently when the search runs out.
    if (current <= 0) CurrentHost().ShowText("設定できませんでした", "", MessageIcon::kError);
    return false;
}

void ClearPairingSlot(int slot) {
    if (!IsPairingMode() || slot < 1 || slot > SlotCount()) return;
    // The cell's -90 mark stays in the grid until RefreshPairingMarks finds no slot for it.
    g_periodWeekValues[slot - 1] = 0;
    NoteSlotChange();
}

std::array<std::string, 3> PairingSlotTexts(int slot) {
    if (!IsPairingMode() || slot < 1 || slot > SlotCount()) return {};
    const int v = g_periodWeekValues[slot - 1];
    if (v <= 0) return {};
    // Days 1 to 6 are the first week: 53 gives week 1, day 5, period 3, while 83 gives week 2, day
    // 8, period 3.
    return {v / 10 <= 6 ? "１週目" : "２週目", AttrDayLabel(v / 10), PeriodLabel(v % 10)};
}

bool RefuseUnpairedClosing() {
    if (!IsPairingMode()) return false;
    const std::string unpaired = UnpairedWeekCellsText();
    if (unpaired.empty()) return false;
    CurrentHost().ShowText(unpaired, "", MessageIcon::kInformation);
    return true;
}

SchoolInfoClosing CloseSchoolInfo(std::string_view folder, std::string_view baseName) {
    // The pairing check comes before the refresh and the write, so a refused closing leaves marks,
    // file and flags untouched.
    if (RefuseUnpairedClosing()) return SchoolInfoClosing::kReopen;
    RefreshPairingMarks();
    if (g_basicSettingsModified == 1) {
        if (WriteBasicSettingsFile(folder, baseName) != kWritten) {
            CurrentHost().ShowText(
                "基本設定ファイルの書込に失敗しました。\n変更は次に画面を閉じるときにもう一度書き込"
                "みます。",
                "学校情報設定", MessageIcon::kError);
            return SchoolInfoClosing::kWriteFailed;
        }
        // Reset only after a successful write, so a failed one is tried again at the next closing.
        // g_attributesModified is not reset here, as only the basic settings are written.
        g_basicSettingsModified = 0;
    }
    return SchoolInfoClosing::kClosed;
}

}  // namespace kvr
