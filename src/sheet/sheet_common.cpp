/*
 * Answers the small questions the sheet routines share: labels, slot arithmetic, selection,
 * grouping and colours, read from the program's global tables and settings on each call. Days,
 * periods and entities count from 1 and slots from 0. A layout's pat picks the entity kind, and
 * that kind leads to the table, its count and its selection flags.
 */
#include "sheet/sheet_common.h"

#include <cstring>

#include "base/mark_colours.h"
#include "base/paint_globals.h"
#include "base/rule_line.h"
#include "base/screen_types.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/work_areas.h"
#include "sheet/student_rows.h"

namespace kvr {

std::string SheetDayLabel(int day) {
    // The shift comes before the range check: without Saturday, day 6 takes label 7, and day 14
    // becomes 15 and gives blanks.
    if (g_sixDayWeeks == 0 && day >= 6) ++day;
    if (day < 1 || day > 14) return "  ";
    std::string label = g_dayLabels[day];
    label.resize(2, ' ');
    return label;
}

std::string SheetPeriodLabel(int period) {
    if (period < 1 || period > 9) return "  ";
    std::string label = g_periodLabels[period];
    label.resize(2, ' ');
    return label;
}

char SheetDayLetter(int dayIndex) {
    static constexpr char kLetters[] = "MTWTFSS";
    const int week = g_sixDayWeeks != 0 ? 6 : 5;
    if (dayIndex < 0) return ' ';
    // A five-day week wraps before the S, so index 5 gives M again, while a six-day week gives S
    // there and M at index 6.
    return kLetters[dayIndex % week];
}

int SlotDay(int slot, int week) {
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    // With 6 periods a day, slot 7 is day 2, period 2; in week 1 with 5 first-week days it is day
    // 7.
    return slot / periods + 1 + (week == 1 ? g_firstWeekDays : 0);
}

int SlotPeriod(int slot) {
    const int periods = g_periodsPerDay > 0 ? g_periodsPerDay : 1;
    return slot % periods + 1;
}

bool IsHiddenSlot(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int day, int period) {
    return (layout.prn & 1) != 0 && ctx.Printed() && GetSchoolCellAttr(day, period) == -11;
}

int SheetEntityKind(const SheetLayoutRec& layout) {
    return layout.pat % 10;
}

bool IsEntityShown(const SheetDrawContext& ctx, const SheetLayoutRec& layout, int entity) {
    if (ScreenHas(ctx.screenType, kBoard)) return true;
    static constexpr int kArrays[2][4] = {{5, 6, 7, 14}, {8, 9, 10, 13}};
    const int kind = SheetEntityKind(layout);
    if (kind < 1 || kind > 4) return false;
    // The row follows the tens of pat and the column its last digit: pat 2 reads array 6, pat 22
    // reads array 9.
    const int n = kArrays[layout.pat % 100 >= 20 ? 1 : 0][kind - 1];
    const int* flags = g_rowFlagArrays[n];
    if (flags == nullptr || entity < 1 || entity > g_rowFlagLengths[n]) return false;
    return flags[entity - 1] == 1;
}

int SheetEntityCount(int kind) {
    switch (kind) {
        case 1:
            return g_classCount;
        case 2:
            return g_teacherCount;
        case 3:
            return g_roomCount;
        case 4:
            return StudentSheetCount();
        default:
            return 0;
    }
}

std::string SheetEntityGroup(int kind, int entity) {
    // This check keeps the table indexes below in range. Rooms have no branch, so they give an
    // empty group.
    if (entity < 1 || entity > SheetEntityCount(kind)) return {};
    if (kind == 1 && g_classes != nullptr) return std::string(g_classes[entity - 1].gradeCode, 10);
    if (kind == 2 && g_teachers != nullptr)
        return std::string(g_teachers[entity - 1].subjectAreaCode, 10);
    if (kind == 4 && g_classes != nullptr) {
        const int cls = StudentSheetClass(StudentSheetRow(entity));
        return cls > 0 ? std::string(g_classes[cls - 1].code, 10) : std::string();
    }
    return {};
}

bool IsPrintedSheet(const SheetDrawContext& ctx, const SheetLayoutRec& layout) {
    // A pat of 100 or more counts as printed even when the target is the screen.
    return layout.pat >= 100 || ctx.Printed();
}

Colour CellTextColour(const SheetDrawContext& ctx, int colourClass, const SheetLayoutRec& layout) {
    if (IsPrintedSheet(ctx, layout) && g_printColorMode == 0) return kBlack;
    switch (colourClass) {
        case 2:
            return MarkColour(g_markColors, kMarkRed);
        case 5:
            return MarkColour(g_markColors, kMarkBlue);
        case 6:
            return MarkColour(g_markColors, kMarkYellow);
        default:
            return kBlack;
    }
}

}  // namespace kvr
