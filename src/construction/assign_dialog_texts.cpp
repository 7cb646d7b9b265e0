/*
 * Builds the strings and the busy flag for choosing teachers or rooms for a lesson, reading the
 * shared global tables on each call and keeping no state of its own. The place, piece and count
 * headings and the rows are independent, so they can be asked for in any order. A mode of
 * kAssignRooms selects rooms; other values are taken as teachers. Class and entity numbers are
 * 1-based, hence the minus one at each table access.
 */
#include "construction/assign_dialog_texts.h"

#include "base/fixed_field.h"
#include "base/sheet_layout_defaults.h"
#include "base/sheet_layout_rec.h"
#include "construction/assign_cell.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

// An index outside 0 to count - 1 yields two blanks instead of reading past the label table.
std::string AssignLabel(const std::string* labels, int index, int count) {
    return index >= 0 && index < count ? labels[index].substr(0, 2) : std::string("  ");
}

}  // namespace

std::string AssignPlaceHeading(int cls, int day, int period) {
    std::string text;
    if (cls >= 1 && cls <= g_classCount) {
        // Zero-filled because ten bytes are viewed below whatever the length of the name.
        char name[24] = {};
        GetNameByCode(g_classes[cls - 1].code, name);
        text = ToField(std::string_view(name, 10), 9);
    }
    text += day <= g_firstWeekDays ? "１週目" : "２週目";
    // A ten-day cycle without Saturdays skips the Saturday label.
    const int labelDay = g_sixDayWeeks == 0 && day >= 6 ? day + 1 : day;
    // Without Saturdays day 5 keeps label 5, while day 6 takes label 7.
    text += " " + AssignLabel(g_dayLabels, labelDay, 15) + " " +
            AssignLabel(g_periodLabels, period, 10);
    return text;
}

std::string AssignPieceHeading(int piece, int mode) {
    SheetLayoutRec layout{};
    InitSheetLayout(0, layout);
    PieceLabels labels;
    CellNameLists names;
    FormatPieceLabels(piece, layout, &labels, &names);
    return ToField(labels.subject, 8) + " " +
           ToField(mode == kAssignRooms ? labels.room : labels.teacher, 8);
}

std::string AssignCountHeading(int mode, int required) {
    return std::string(mode == kAssignRooms ? "教室数 (" : "先生数 (") + std::to_string(required) +
           ")";
}

std::string AssignRowText(int mode, int entity, bool chosen) {
    const int count = mode == kAssignRooms ? g_roomCount : g_teacherCount;
    std::string name;
    if (entity >= 1 && entity <= count) {
        const char* code =
            mode == kAssignRooms ? g_rooms[entity - 1].code : g_teachers[entity - 1].code;
        const int n = FindNameDictEntry(code, g_nameDictCount);
        // A code missing from the dictionary leaves the name empty; the row still gets its mark.
        if (n >= 0) name = ToField(std::string_view(g_nameDict[n].name, 10), 8);
    }
    return (chosen ? "○" : "  ") + name;
}

// A room of capacity 2 is free with one booking and busy with two, whereas one booking makes a
// teacher busy.
bool AssignRowBusy(int mode, int entity, int day, int period) {
    if (mode == kAssignRooms) {
        if (entity < 1 || entity > g_roomCount) return false;
        return GetRoomCellCount(entity, day, period) >= g_rooms[entity - 1].capacity;
    }
    return GetTeacherCellCount(entity, day, period) >= 1;
}

}  // namespace kvr
