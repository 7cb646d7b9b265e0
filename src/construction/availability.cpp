/*
 * Recomputes in place which class, teacher and room cells are blocked. Each pass first clears the
 * codes an earlier run derived, keeping a few of the cell's own, and then lays the present codes
 * over them. Classes go first because the teacher pass reads the homeroom class's fresh cell
 * states.
 */
#include "construction/availability.h"

#include "data/code.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/piece_links.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

namespace {

// The codes are asked of every cell of every class, teacher and room at each
// rescore: a switch, not a walk over a list.
bool IsClassLevelCode(int state) {
    switch (state) {
        case -9:
        case -20:
        case -30:
        case -40:
        case -50:
        case -60:
        case -70:
        case -75:
            return true;
        default:
            return false;
    }
}

// School-wide codes that also take the teachers and rooms away (H.R., moral
// education and "no lessons" block only the classes).
bool BlocksTeachersAndRooms(int code) {
    // -22 and -32 are school-level but missing here, so a teacher gets them only through the
    // homeroom class and a room not at all.
    switch (code) {
        case -11:
        case -42:
        case -52:
        case -62:
        case -72:
        case -77:
            return true;
        default:
            return false;
    }
}

bool IsSchoolLevelCode(int code) {
    return BlocksTeachersAndRooms(code) || code == -22 || code == -32 || code == kClosedForSchool;
}

// Takes -20 to -22 and -30 to -32, so the school-wide -22 counts as well as the class's own -20,
// while -40 does not.
bool IsHomeroomOrMoral(int state) {
    return (state <= -20 && state >= -22) || (state <= -30 && state >= -32);
}

// GridIndex counts from 1, hence the - 1; the reference lets the passes change the cell in place.
int& CellOf(int* grid, int entity, int day, int period) {
    return grid[GridIndex(entity, day, period) - 1];
}

// 0 stands both for no reference and for a code the table lacks, so callers test only for > 0.
int ReferencedPosition(const char* code, int (*find)(const char*)) {
    if (IsNoneReference(code)) return 0;
    const int found = find(code);
    return found > 0 ? found : 0;
}

int FindClass(const char* code) {
    return TableFindByCode(ClassTable(), code);
}
int FindMeeting(const char* code) {
    return TableFindByCode(MeetingTable(), code);
}

void RebuildClassCells() {
    for (int cls = 1; cls <= g_classCount; ++cls) {
        const int grade = GetGradeOfClass(cls);
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                int& state = CellOf(g_classCellState, cls, day, period);
                // A closed cell keeps its state whatever the school and grade tables say now.
                if (state == kClosedForSchool) continue;
                // The class's own codes and -1 survive; the rest goes back to 0, so a grade block
                // that was lifted (-10) or an old penalty does not linger.
                if (!IsClassLevelCode(state) && state != -1) state = 0;
                const int school = GetSchoolCellAttr(day, period);
                if (IsSchoolLevelCode(school)) {
                    state = school;
                    continue;
                }
                // A class without a grade falls back on the school's code. Only codes below -8
                // block, so -5 or 0 leaves the state alone.
                const int above = grade > 0 ? GetGradeCellAttr(grade, day, period) : school;
                if (above < -8) state = above;
            }
        }
    }
}

void RebuildTeacherCells() {
    for (int t = 1; t <= g_teacherCount; ++t) {
        const TeacherRec& rec = g_teachers[t - 1];
        const int duty1 = GetTeacherDuty1(t);
        const int duty2 = GetTeacherDuty2(t);
        const int homeroom = ReferencedPosition(rec.homeroomClassCode, FindClass);
        // Only the meetings the teacher has, in their order: a later one
        // that holds the cell wins.
        int meetings[5];
        int meetingCount = 0;
        for (int k = 0; k < 5; ++k) {
            const int meeting = ReferencedPosition(rec.meetingCodes[k], FindMeeting);
            if (meeting > 0) meetings[meetingCount++] = meeting;
        }
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                int& attr = CellOf(g_teacherAttrGrid, t, day, period);
                // Keeps the teacher's own -9 and -5; old duty codes and meeting numbers are
                // cleared.
                if (attr != -9 && attr != -5) attr = 0;
                const int school = GetSchoolCellAttr(day, period);
                const int busy1 = duty1 > 0 ? GetDutyCellAttr(duty1, day, period) : 0;
                const int busy2 = duty2 > 0 ? GetDutyCellAttr(duty2, day, period) : 0;
                const int classState = homeroom > 0 ? GetClassCellState(homeroom, day, period) : 0;
                // The first match wins: school, first duty, second duty, homeroom. With -10 from
                // the first duty and -20 from the homeroom class the cell becomes -10. A match
                // also replaces a kept -9.
                if (BlocksTeachersAndRooms(school)) {
                    attr = school;
                } else if (busy1 >= -11 && busy1 <= -9) {
                    attr = busy1;
                } else if (busy2 >= -11 && busy2 <= -9) {
                    attr = busy2;
                } else if (IsHomeroomOrMoral(classState)) {
                    attr = classState;
                }
                // A blocked cell takes no meeting; 0 and -5 give way to one.
                if (attr < -8) continue;
                for (int k = 0; k < meetingCount; ++k) {
                    // The cell stores the meeting's table position, which is positive and so
                    // distinct from the negative codes.
                    if (GetMeetingCellAttr(meetings[k], day, period) != 0) attr = meetings[k];
                }
            }
        }
    }
}

void RebuildRoomCells() {
    for (int r = 1; r <= g_roomCount; ++r) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                int& attr = CellOf(g_roomAttrGrid, r, day, period);
                // Only the room's own -9 is kept, and a school block below still overrides it.
                if (attr != -9) attr = 0;
                const int school = GetSchoolCellAttr(day, period);
                if (BlocksTeachersAndRooms(school)) attr = school;
            }
        }
    }
}

}  // namespace

void RebuildAvailability() {
    // With one grid absent none is touched, so the three never disagree about which tables they
    // follow.
    if (g_classCellState == nullptr || g_teacherAttrGrid == nullptr || g_roomAttrGrid == nullptr) {
        return;
    }
    RebuildClassCells();
    RebuildTeacherCells();
    RebuildRoomCells();
}

}  // namespace kvr
