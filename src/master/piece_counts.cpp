/*
 * Recounts hours and formats them as one coloured row per teacher, class or room.
 * PreparePieceCounts has to run first, since FormatPieceCountRow only reads the counters standing
 * in the tables. Counters pack two weeks into one int, and both the number texts and the colours
 * are taken from the unpacked halves, the second week counting only when g_weekMode is 3.
 */
#include "master/piece_counts.h"

#include <cstdio>

#include "construction/relink.h"
#include "data/hour_counters.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

std::string CountNumber(const char* format, int a, int b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The low 8 bits hold week 1 and the 24 bits above them week 2: 0x0512 unpacks to 18 and 5.
int Week1(int packed) {
    return packed & 0xFF;
}
int Week2(int packed) {
    return (packed >> 8) & 0xFFFFFF;
}

std::string Assigned(int packed) {
    return g_weekMode == 3 ? CountNumber(" %4d(%4d) ", Week1(packed), Week2(packed))
                           : CountNumber("   %8d ", Week1(packed));
}

std::string Available(int packed) {
    return g_weekMode == 3 ? CountNumber(" %2d(%2d) ", Week1(packed), Week2(packed))
                           : CountNumber(" %6d ", Week1(packed));
}

PieceCountColour Compare(int assigned, int quota) {
    if (assigned < quota) return PieceCountColour::kBelow;
    if (assigned > quota) return PieceCountColour::kAbove;
    return PieceCountColour::kDefault;
}

// Week 1 decides, and in the variable two-week mode a week-2 difference
// decides over it.
PieceCountColour CompareCells(int assigned, int available) {
    PieceCountColour colour = Compare(Week1(assigned), Week1(available));
    if (g_weekMode == 3) {
        // Week 1 below and week 2 above gives kAbove; an equal week 2 leaves week 1's colour
        // standing.
        const PieceCountColour week2 = Compare(Week2(assigned), Week2(available));
        if (week2 != PieceCountColour::kDefault) colour = week2;
    }
    return colour;
}

PieceCountRow CellsRow(const char* code, int available, int assigned) {
    PieceCountRow row;
    row.name = NameOfCode(code, false);
    row.quota = Available(available);
    row.assigned = Assigned(assigned);
    row.colour = CompareCells(assigned, available);
    return row;
}

}  // namespace

int PreparePieceCounts(int screenType) {
    // Relinking comes before the recount and happens for an unknown screen type too, which then
    // returns -1.
    RelinkPieces();
    switch (screenType) {
        case kPiecesByTeacher:
            return RecountTeacherHours();
        case kPiecesByClass:
            return RecountClassHours();
        case kPiecesByRoom:
            return RecountRoomHours();
        default:
            return -1;
    }
}

int PieceCountRowTotal(int screenType) {
    switch (screenType) {
        case kPiecesByTeacher:
            return g_teachers != nullptr ? g_teacherCount : 0;
        case kPiecesByClass:
            return g_classes != nullptr ? g_classCount : 0;
        case kPiecesByRoom:
            return g_rooms != nullptr ? g_roomCount : 0;
        default:
            return 0;
    }
}

PieceCountRow FormatPieceCountRow(int screenType, int entity) {
    // PieceCountRowTotal answers 0 for a null table or an unknown screen type, so this one test
    // also guards the indexing below and leaves only rooms for the last case.
    if (entity < 1 || entity > PieceCountRowTotal(screenType)) return {};
    if (screenType == kPiecesByTeacher) {
        const TeacherRec& t = g_teachers[entity - 1];
        PieceCountRow row;
        row.name = NameOfCode(t.code, false);
        row.quota = CountNumber(" %6d ", t.weeklyLoad);
        row.assigned = Assigned(t.assignedHours);
        // The weekly load is one plain number, not a packed pair, so only week 1 is compared with
        // it even when Assigned prints both weeks.
        row.colour = Compare(Week1(t.assignedHours), t.weeklyLoad);
        return row;
    }
    if (screenType == kPiecesByClass) {
        const SchoolClassRec& c = g_classes[entity - 1];
        return CellsRow(c.code, c.availableCells, c.assignedHours);
    }
    const RoomRec& r = g_rooms[entity - 1];
    return CellsRow(r.code, r.availableCells, r.assignedHours);
}

}  // namespace kvr
