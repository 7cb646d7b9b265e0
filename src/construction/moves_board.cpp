/*
 * Works out what the moves dialog draws: the days and headings of the shown week, the window size,
 * and one mark per cell. MovesCellMark walks the sources of a closed cell in a fixed order and
 * returns at the first that applies, so the order is the precedence: school, then grade and class
 * state for a class, or duties, homeroom class, meetings and own attribute for a teacher. The
 * colour tells the source: red for a school mark, black for the entity's own cell, blue for what
 * reaches it through a grade, duty, homeroom class or meeting.
 */
#include "construction/moves_board.h"

#include <cstring>

#include "data/default_names.h"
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

// The upper bound comes first because the codes are negative: -21 lies within (-20, -22), and
// swapped bounds would match nothing.
bool Within(int code, int high, int low) {
    return code <= high && code >= low;
}

// The school-wide and grade marks share their codes: -9..-11 blocked,
// -20..-22 class activity, -30..-32 moral education, -40..-42 club,
// -50..-52 assembly, -60..-62 integrated study, -70..-72 electives.
const char* BlockName(int code, bool classActivityAsHr) {
    if (Within(code, -9, -11)) return "×";
    if (Within(code, -20, -22)) return classActivityAsHr ? "HR" : "学";
    if (Within(code, -30, -32)) return "道";
    if (Within(code, -40, -42)) return "CB";
    if (Within(code, -50, -52)) return "集";
    if (Within(code, -60, -62)) return "総";
    if (Within(code, -70, -72)) return "選";
    if (code == -90) return "※";
    return nullptr;
}

CellMark Mark(const char* text, int colour) {
    CellMark mark;
    mark.text = text;
    mark.colour = colour;
    return mark;
}

// 0 when the teacher is out of range or the homeroom code finds no class, so the caller can test
// the result as a condition.
int HomeroomClass(int teacher) {
    if (teacher < 1 || teacher > g_teacherCount) return 0;
    const int cls = TableFindByCode(ClassTable(), g_teachers[teacher - 1].homeroomClassCode);
    return cls > 0 ? cls : 0;
}

}  // namespace

int MovesDialogDays(int shownWeek) {
    if (shownWeek == 2 || g_weekMode == 0) return g_daysPerCycle;
    return shownWeek == 1 ? 5 : g_firstWeekDays;
}

MovesHeadings MakeMovesHeadings(int shownWeek) {
    MovesHeadings headings;
    headings.days = MovesDialogDays(shownWeek);
    if (headings.days > kMovesDayHeadings) headings.days = kMovesDayHeadings;
    headings.periods =
        g_periodsPerDay < kMovesPeriodHeadings ? g_periodsPerDay : kMovesPeriodHeadings;
    for (int k = 1; k <= headings.days; ++k) {
        // A ten-day cycle has no label of its own for day 6.
        const int slot = g_daysPerCycle == 10 && k >= 6 ? k + 1 : k;
        // So in a ten-day cycle day 5 reads label 5, day 6 label 7 and day 10 label 11.
        headings.dayLabels[k - 1] = slot <= 14 ? g_dayLabels[slot] : std::string();
    }
    for (int p = 1; p <= headings.periods; ++p) headings.periodLabels[p - 1] = g_periodLabels[p];
    return headings;
}

MovesDialogSize MovesDialogSizeFor(int charWidth, int lineHeight, int days, int periods) {
    // Five days of six periods at character width 8 and line height 16 give 5 * 24 + 64 = 184 by 7
    // * 17 + 112 = 231.
    return {3 * charWidth * days + 4 * lineHeight,
            (periods + 1) * (lineHeight + 1) + 7 * lineHeight};
}

CellMark MovesCellMark(int kind, int entity, int day, int period) {
    const int school = GetSchoolCellAttr(day, period);
    // Class activity and moral education are left out here, since they mark a teacher's cell only
    // through the homeroom class below. The wide second range has gaps: a code such as -45 gets no
    // name and falls through.
    if (Within(school, -9, -11) || Within(school, -40, -72)) {
        if (const char* name = BlockName(school, false)) return Mark(name, kMoveMarkRed);
    }
    if (kind == 4) {
        if (Within(school, -20, -22)) return Mark("学", kMoveMarkRed);
        if (Within(school, -30, -32)) return Mark("道", kMoveMarkRed);
        if (school == -90) return Mark("※", kMoveMarkRed);
        const int grade = GetGradeOfClass(entity);
        if (grade > 0) {
            if (const char* name = BlockName(GetGradeCellAttr(grade, day, period), true))
                return Mark(name, kMoveMarkBlue);
        }
        const int state = GetClassCellState(entity, day, period);
        if (state == -20) return Mark("学", kMoveMarkBlack);
        if (state == -9) return Mark("×", kMoveMarkBlack);
        return {};
    }
    for (int duty : {GetTeacherDuty1(entity), GetTeacherDuty2(entity)}) {
        if (duty > 0 && Within(GetDutyCellAttr(duty, day, period), -9, -11))
            return Mark("×", kMoveMarkBlue);
    }
    if (const int cls = HomeroomClass(entity)) {
        const int grade = GetGradeOfClass(cls);
        const int gradeCode = grade > 0 ? GetGradeCellAttr(grade, day, period) : 0;
        const int classCode = GetClassCellState(cls, day, period);
        // Two passes, so class activity from any of the three sources wins over moral education:
        // school -30 with grade -20 gives 学.
        for (int code : {school, classCode, gradeCode}) {
            if (Within(code, -20, -22)) return Mark("学", kMoveMarkBlue);
        }
        for (int code : {school, classCode, gradeCode}) {
            if (Within(code, -30, -32)) return Mark("道", kMoveMarkBlue);
        }
    }
    if (entity >= 1 && entity <= g_teacherCount) {
        for (const auto& code : g_teachers[entity - 1].meetingCodes) {
            const int meeting = TableFindByCode(MeetingTable(), code);
            if (meeting > 0 && GetMeetingCellAttr(meeting, day, period) == 1)
                return Mark("会", kMoveMarkBlue);
        }
    }
    const int attr = GetTeacherCellAttr(entity, day, period);
    if (attr == -20) return Mark("学", kMoveMarkBlack);
    if (attr == -9) return Mark("×", kMoveMarkBlack);
    if (attr == -5) return Mark("△", kMoveMarkBlack);
    return {};
}

}  // namespace kvr
