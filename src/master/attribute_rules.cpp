/*
 * Decides which mark a cell of an attribute grid shows and what a click does to it. A cell's own
 * value ranks below the values of wider grids: the school's, then the grade's for a class, or the
 * duty's, homeroom class's and meeting's for a teacher. AttrCellMark walks these layers and
 * returns the first mark found, its colour telling the layer. CycleCellAttr asks ClosedByWiderGrid
 * before advancing a value, writes only the entity's own grid and then raises the global change
 * flags.
 */
#include "master/attribute_rules.h"

#include <string>

#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teachers.h"
#include "master/school_info.h"

namespace kvr {

namespace {

std::string HomeroomMark() {
    return g_schoolKind == 2 ? "HR" : "学";
}

bool In(int v, int low, int high) {
    return v >= low && v <= high;
}

// The mark of a value by the ranges that recognise inherited marks.
std::string RangeMark(int v, bool blocked, bool homeroom, bool moral, bool others,
                      bool discretion) {
    // The ranges do not overlap, so the order of the tests is free; the flags pick which of them
    // count for the caller. For example -10 gives × only with blocked set, and -41 gives CB only
    // with others set.
    if (blocked && In(v, -11, -9)) return "×";
    if (homeroom && In(v, -22, -20)) return HomeroomMark();
    if (moral && In(v, -32, -30)) return "道";
    if (others) {
        if (In(v, -42, -40)) return "CB";
        if (In(v, -52, -50)) return "集";
        if (In(v, -62, -60)) return "総";
        if (In(v, -72, -70)) return "選";
    }
    if (discretion && In(v, -77, -75)) return "裁";
    return {};
}

int ClassState(int cls, int day, int period) {
    return cls > 0 ? GetClassCellState(cls, day, period) : 0;
}

int TeacherHomeroom(int teacher) {
    return GetTeacherHomeroomClass(teacher);
}

// A teacher has five meeting slots, numbered from 1; those holding 0 or less are skipped, and one
// meeting set at this time is enough.
bool TeacherInMeeting(int teacher, int day, int period) {
    for (int k = 1; k <= 5; ++k) {
        const int meeting = GetTeacherMeeting(teacher, k);
        if (meeting > 0 && GetMeetingCellAttr(meeting, day, period) == 1) return true;
    }
    return false;
}

int GradeValue(int cls, int day, int period) {
    const int grade = cls > 0 ? GetGradeOfClass(cls) : 0;
    return grade > 0 ? GetGradeCellAttr(grade, day, period) : 0;
}

std::string OwnMark(int kind, int entity, int day, int period) {
    switch (kind) {
        case ATTR_GRID_GRADE: {
            const int v = GetGradeCellAttr(entity, day, period);
            // Only the middle value of each range counts as the grade's own mark: -21 shows
            // homeroom here, while -20 and -22 show nothing.
            switch (v) {
                case -10:
                    return "×";
                case -21:
                    return HomeroomMark();
                case -31:
                    return "道";
                case -41:
                    return "CB";
                case -51:
                    return "集";
                case -61:
                    return "総";
                case -71:
                    return "選";
                case -76:
                    return "裁";
                default:
                    return {};
            }
        }
        case ATTR_GRID_ROOM:
        case ATTR_GRID_CLASS:
        case ATTR_GRID_TEACHER:
        case ATTR_GRID_TEACHER_VIEW: {
            const int v = kind == ATTR_GRID_ROOM    ? GetRoomCellAttr(entity, day, period)
                          : kind == ATTR_GRID_CLASS ? GetClassCellState(entity, day, period)
                                                    : GetTeacherCellAttr(entity, day, period);
            if (v == -9) return "×";
            if (v == -20) return HomeroomMark();
            // -5 has a mark only in the two teacher grids; a room or class cell holding it stays
            // blank.
            if (v == -5 && kind != ATTR_GRID_ROOM && kind != ATTR_GRID_CLASS) return "△";
            return {};
        }
        case ATTR_GRID_MEETING:
            return GetMeetingCellAttr(entity, day, period) == 1 ? "○" : "";
        case ATTR_GRID_TEACHER_PICK:
            return GetTeacherCellPiece(entity, day, period) >= 1 ? "授" : "";
        default:
            return {};
    }
}

// Tests single values, not the ranges used for drawing, so a cell can show an inherited mark and
// still be open to editing. A school value of -11 closes it, for instance, while -10 is drawn as ×
// but does not by itself close a teacher's cell.
bool ClosedByWiderGrid(int kind, int entity, int day, int period) {
    const int s = GetSchoolCellAttr(day, period);
    if (s == -11 || s == -42 || s == -52 || s == -62 || s == -72) return true;
    if ((kind == ATTR_GRID_GRADE || kind == ATTR_GRID_CLASS) && (s == -22 || s == -32)) return true;
    if (kind == ATTR_GRID_CLASS) {
        const int grade = GetGradeOfClass(entity);
        // A class without a grade is tested against the school value instead.
        const int g = grade > 0 ? GetGradeCellAttr(grade, day, period) : s;
        if (g == -10 || g == -21 || g == -31 || g == -41 || g == -51 || g == -61 || g == -71) {
            return true;
        }
    }
    // A teacher's cell is closed by either duty, by a meeting, or by homeroom time of the
    // teacher's own class, whether that is set at school, class or grade level.
    if (kind == ATTR_GRID_TEACHER) {
        for (int duty : {GetTeacherDuty1(entity), GetTeacherDuty2(entity)}) {
            if (duty > 0 && GetDutyCellAttr(duty, day, period) == -10) return true;
        }
        if (TeacherInMeeting(entity, day, period)) return true;
        const int cls = TeacherHomeroom(entity);
        if (cls > 0) {
            if (s == -22 || ClassState(cls, day, period) == -20) return true;
            const int grade = GetGradeOfClass(cls);
            if (grade > 0 && GetGradeCellAttr(grade, day, period) == -21) return true;
        }
    }
    return false;
}

// Steps to the value after v and wraps at the end: with {0, -9, -20}, -9 gives -20 and -20 gives
// 0. A value outside the cycle is treated like the first entry and gives -9. The list must not be
// empty, as its size is the divisor.
int Next(int v, std::initializer_list<int> cycle) {
    const int* first = cycle.begin();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (first[i] == v) return first[(i + 1) % cycle.size()];
    }
    return first[1 % cycle.size()];
}

void SetClassState(int cls, int day, int period, int state) {
    if (g_classCellState == nullptr) return;
    int& cell = g_classCellState[GridIndex(cls, day, period) - 1];
    // A cell closed for the school keeps that state; neither stepping nor clearing may overwrite
    // it.
    if (cell != kClosedForSchool) cell = state;
}

}  // namespace

// When weeks are not six days long, the sixth label is skipped: day 5 uses label 5, day 6 uses
// label 7. Results outside 1 to 14 give an empty heading.
std::string AttrDayLabel(int day) {
    int label = day;
    if (g_sixDayWeeks == 0 && day >= 6) ++label;
    return label >= 1 && label < 15 ? g_dayLabels[label] : std::string();
}

AttrMark AttrCellMark(int kind, int entity, int day, int period) {
    const int s = GetSchoolCellAttr(day, period);
    if (kind == ATTR_GRID_SCHOOL) {
        const int slot = SlotOfCell(day, period);
        if (slot > 0) return {"D" + std::to_string(slot), MarkColour::kBlack};
        return {SchoolCellMark(s), MarkColour::kBlack};
    }
    // Relies on the numeric order of the grid kinds, so renumbering them changes which grids
    // inherit school marks.
    const bool editingOrView = kind == ATTR_GRID_GRADE || (kind >= 3 && kind <= 7);
    if (editingOrView) {
        // Homeroom and moral are left out here because only grades and classes take them straight
        // from the school; teachers get them further down through their homeroom class.
        std::string m = RangeMark(s, true, false, false, true, true);
        if (!m.empty()) return {m, MarkColour::kRed};
    }
    if (kind == ATTR_GRID_GRADE || kind == ATTR_GRID_CLASS) {
        if (s == kClosedForSchool) return {"※", MarkColour::kRed};
        std::string m = RangeMark(s, false, true, true, false, false);
        if (!m.empty()) return {m, MarkColour::kRed};
    }
    if (kind == ATTR_GRID_CLASS) {
        const int grade = GetGradeOfClass(entity);
        if (grade > 0) {
            const int g = GetGradeCellAttr(grade, day, period);
            if (g == kClosedForSchool) return {"※", MarkColour::kBlue};
            // The grade's discretion range is switched off, so a grade value of -76 does not show
            // in the class grid.
            std::string m = RangeMark(g, true, true, true, true, false);
            if (!m.empty()) return {m, MarkColour::kBlue};
        }
    }
    if (kind == ATTR_GRID_TEACHER || kind == ATTR_GRID_TEACHER_VIEW) {
        // Duties come before homeroom, and homeroom before meetings: a teacher blocked by a duty
        // shows × even when a meeting falls at the same time.
        for (int duty : {GetTeacherDuty1(entity), GetTeacherDuty2(entity)}) {
            if (duty > 0 && In(GetDutyCellAttr(duty, day, period), -11, -9)) {
                return {"×", MarkColour::kBlue};
            }
        }
        const int cls = TeacherHomeroom(entity);
        if (cls > 0) {
            if (s == -22 || ClassState(cls, day, period) == -20 ||
                In(GradeValue(cls, day, period), -22, -20)) {
                return {HomeroomMark(), MarkColour::kBlue};
            }
            if (s == -32 || ClassState(cls, day, period) == -30 ||
                In(GradeValue(cls, day, period), -32, -30)) {
                return {"道", MarkColour::kBlue};
            }
        }
        if (TeacherInMeeting(entity, day, period)) return {"会", MarkColour::kBlue};
    }
    // Reached only when no wider layer gave a mark, so an own value can be present yet hidden.
    return {OwnMark(kind, entity, day, period), MarkColour::kBlack};
}

// Button 1 advances the value and any other button clears it to 0. False means the grid kind
// cannot be edited or the cell is closed or holds a lesson; nothing is written then.
bool CycleCellAttr(int kind, int entity, int day, int period, int button) {
    if (kind != ATTR_GRID_GRADE && (kind < ATTR_GRID_ROOM || kind > ATTR_GRID_MEETING)) {
        return false;
    }
    // Only advancing is refused, so an own value hidden under a wider mark can still be cleared.
    if (button == 1 && ClosedByWiderGrid(kind, entity, day, period)) return false;
    // A placed lesson is not an attribute: its cell stays as it is.
    if (kind == ATTR_GRID_CLASS && GetClassCellPiece(entity, day, period) > 0) return false;
    switch (kind) {
        case ATTR_GRID_GRADE: {
            const int v = GetGradeCellAttr(entity, day, period);
            SetGradeCellAttr(entity, day, period, 0, button == 1 ? Next(v, {0, -10, -21, -31}) : 0);
            break;
        }
        case ATTR_GRID_ROOM: {
            const int v = GetRoomCellAttr(entity, day, period);
            SetRoomCellAttr(entity, day, period, 0, button == 1 ? Next(v, {0, -9}) : 0);
            break;
        }
        case ATTR_GRID_CLASS: {
            const int v = GetClassCellState(entity, day, period);
            SetClassState(entity, day, period, button == 1 ? Next(v, {0, -9, -20}) : 0);
            break;
        }
        case ATTR_GRID_TEACHER: {
            const int v = GetTeacherCellAttr(entity, day, period);
            SetTeacherCellAttr(entity, day, period, 0, button == 1 ? Next(v, {0, -9, -5}) : 0);
            break;
        }
        case ATTR_GRID_MEETING: {
            const int v = GetMeetingCellAttr(entity, day, period);
            SetMeetingCellAttr(entity, day, period, button == 1 ? Next(v, {0, 1}) : 0);
            break;
        }
        default:
            // Returns ahead of the flags below, so a kind without a case leaves no trace of a
            // change.
            return false;
    }
    g_attributesModified = 1;
    // Only ever raised to 1, so a higher pending value is kept.
    if (g_rebuildNeeded < 1) g_rebuildNeeded = 1;
    return true;
}

}  // namespace kvr
