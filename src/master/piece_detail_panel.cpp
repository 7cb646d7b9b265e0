/*
 * Builds the label and value rows shown above a piece detail list. The entity's counters come from
 * its table record and the regular and other hours from g_pieceListTotals, so the collection for
 * the same entity must have run before. A head row is followed by one row for each week, two when
 * g_weekMode is 3.
 */
#include "master/piece_detail_panel.h"

#include <cstdio>

#include "construction/piece_lists.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"
#include "master/piece_detail.h"

namespace kvr {

namespace {

std::string PanelNumber(int value) {
    char text[16];
    std::snprintf(text, sizeof text, " %4d ", value);
    return text;
}

// Counters keep week 1 in the low 8 bits and week 2 in the 24 bits above: 0x0C1E gives 30 for week
// 1 and 12 for week 2.
int WeekPart(int packed, int week) {
    return week == 1 ? packed & 0xFF : (packed >> 8) & 0xFFFFFF;
}

}  // namespace

std::vector<PanelRow> PieceDetailPanel(int screenType) {
    // Each case checks its table and this 1-based number before indexing, so an entity of 0 or one
    // past the table gives an empty panel.
    const int entity = g_pieceDetailRow;
    const char* code = nullptr;
    int available = 0, assigned = 0, quota = 0;
    const char* nameLabel = "先生名";
    switch (screenType) {
        case kPieceDetailOfTeacher:
            if (g_teachers == nullptr || entity < 1 || entity > g_teacherCount) return {};
            code = g_teachers[entity - 1].code;
            quota = g_teachers[entity - 1].weeklyLoad;
            assigned = g_teachers[entity - 1].assignedHours;
            break;
        case kPieceDetailOfClass:
            if (g_classes == nullptr || entity < 1 || entity > g_classCount) return {};
            code = g_classes[entity - 1].code;
            available = g_classes[entity - 1].availableCells;
            assigned = g_classes[entity - 1].assignedHours;
            nameLabel = "ｸﾗｽ 名";
            break;
        case kPieceDetailOfRoom:
            if (g_rooms == nullptr || entity < 1 || entity > g_roomCount) return {};
            code = g_rooms[entity - 1].code;
            available = g_rooms[entity - 1].availableCells;
            assigned = g_rooms[entity - 1].assignedHours;
            nameLabel = "教室名";
            break;
        default:
            return {};
    }
    const bool teacher = screenType == kPieceDetailOfTeacher;
    std::vector<PanelRow> rows;
    PanelRow head{{nameLabel, NameOfCode(code, false), true}};
    // A teacher's quota is a single number for all weeks, so it stands in the head row; classes
    // and rooms show their available cells in each week's row instead.
    if (teacher) head.push_back({"持ちｺﾏ数", PanelNumber(quota), true});
    rows.push_back(head);
    const bool twoWeeks = g_weekMode == 3;
    for (int week = 1; week <= (twoWeeks ? 2 : 1); ++week) {
        PanelRow row;
        if (twoWeeks) row.push_back({week == 1 ? "１週目" : "２週目", "", false});
        if (!teacher)
            row.push_back({screenType == kPieceDetailOfClass ? "基準ｺﾏ数" : "可能ｺﾏ数",
                           PanelNumber(WeekPart(available, week)), true});
        row.push_back({"総ｺﾏ数", PanelNumber(WeekPart(assigned, week)), true});
        const PieceListTotals& t = g_pieceListTotals;
        // The list totals hold each week in a field of its own, so they are picked by week and not
        // unpacked with WeekPart.
        row.push_back({"普通", PanelNumber(week == 1 ? t.regular : t.regularWeek2), true});
        row.push_back({"特別", PanelNumber(week == 1 ? t.other : t.otherWeek2), true});
        rows.push_back(row);
    }
    return rows;
}

}  // namespace kvr
