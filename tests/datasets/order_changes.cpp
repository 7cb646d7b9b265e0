#include "order_changes.h"

#include <cstring>

#include "app_rules/select_list_session.h"
#include "app_rules/select_list_steps.h"
#include "base/screen_types.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "master/master_list_commands.h"
#include "master/master_list_kind.h"
#include "master/master_rows.h"
#include "master/member_pick.h"
#include "master/span_edit_rules.h"
#include "master/special_subject_list.h"
#include "master/student_subjects.h"

namespace kvr::test {

int RecordAt(int screen, std::size_t row) {
    const std::vector<MasterRow> rows = MasterRows(screen);
    return row < rows.size() ? rows[row].record : -1;
}

namespace {

bool CanMove(const MasterListKind& kind) {
    return kind.move != nullptr || (kind.named != nullptr && kind.named->swap != nullptr);
}

bool Move(int screen, std::size_t row, bool up) {
    const int record = RecordAt(screen, row);
    const int other = RecordAt(screen, up ? row - 1 : row + 1);
    int moved = record;
    return record > 0 && other > 0 && MoveMasterRecord(screen, record, other, up, &moved);
}

// The first subject head the special subject, course or elective group can
// take as a new member: for a group, one in no group that fits its frames.
int SubjectFor(int purpose, int target) {
    ElectiveGroupRec group{};
    if (purpose == kPickForElectiveGroup && GetNthElectiveGroup(target, &group) <= 0) return 0;
    for (int row = 1; row <= g_subjectCount; ++row) {
        const SubjectRec& s = g_subjects[row - 1];
        if (IsSubjectContRow(s)) continue;
        if (purpose == kPickForSpecialSubject && SpecialSubjectHasMember(target, s.code)) continue;
        if (purpose == kPickForElectiveGroup &&
            (GetElectiveGroupOfSubject(row - 1) >= 0 || s.units > group.frames))
            continue;
        return row;
    }
    return 0;
}

// A member picked for the first special subject that has members, the first
// course or the first elective group, put before its other members.
bool InsertMember(int purpose) {
    int target = 0;
    if (purpose == kPickForSpecialSubject) {
        // One with another special subject below it, whose rows move: one
        // with members where there is one.
        int empty = 0;
        for (int row = 1; row <= g_specialSubjectCount && target == 0; ++row) {
            const SpecialSubjectRec& s = g_specialSubjects[row - 1];
            if (IsSpecialSubjectContRow(s) || IsElectiveSpecialSubject(row) != 0 ||
                row + s.memberCount >= g_specialSubjectCount)
                continue;
            if (s.memberCount > 0)
                target = row;
            else if (empty == 0)
                empty = row;
        }
        if (target == 0) target = empty;
        if (target == 0) return false;
    } else if (purpose == kPickForCourse) {
        target = RecordAt(SCREEN_COURSE_INFO, 0);
        if (target < 1) return false;
    } else if (g_electiveGroupCount == 0) {
        return false;
    }
    // An elective group's member goes after the group's others: into the
    // first group, before the later groups' rows.
    const int subject = SubjectFor(purpose, target);
    if (subject == 0 || AddPickedMember(purpose, target, subject) != 0) return false;
    FinishMemberPicking(purpose);
    return true;
}

// A subject chosen by the first student, put before its other choices as
// the student's detail adds it; the detail open on another student keeps
// showing that one.
bool InsertStudentChoice() {
    const int head = RecordAt(SCREEN_STUDENT_INFO, 0);
    if (head < 1) return false;
    char shown[sizeof g_shownStudentCode];
    std::memcpy(shown, g_shownStudentCode, sizeof shown);
    bool added = false;
    if (ShowStudentOfRow(head)) {
        for (int row = 1; row <= g_subjectCount && !added; ++row) {
            if (IsSubjectContRow(g_subjects[row - 1]) || StudentChoiceOfSubject(head, row) > 0)
                continue;
            added = ToggleStudentChoice(row) == ChoiceToggle::kAdded;
        }
    }
    std::memcpy(g_shownStudentCode, shown, sizeof shown);
    return added;
}

// The row of the list (from 0) deleted through its command, or when that
// is refused (a continuation row, the none record, a special subject an
// elective group owns) the next one that goes, walking by step. A span
// that refuses the table's deletes is asked once.
bool DeleteFrom(int screen, std::ptrdiff_t row, int step) {
    const auto rows = static_cast<std::ptrdiff_t>(MasterRows(screen).size());
    const bool once = MayEditInCurrentSpan(screen, g_currentSpan) == 0;
    for (; row >= 0 && row < rows; row += step) {
        const int record = RecordAt(screen, static_cast<std::size_t>(row));
        if (record > 0 && DeleteMasterRecord(screen, record)) return true;
        if (once) break;
    }
    return false;
}

}  // namespace

std::vector<OrderChange> ChangesOf(const MasterListKind& kind) {
    const int screen = kind.screen;
    // The subject areas are held by their codes only: no rows they hold move.
    const bool held = screen != SCREEN_SUBJECT_AREA_INFO;
    std::vector<OrderChange> changes;
    if (CanMove(kind)) {
        changes.push_back({"move down", held, [screen] { return Move(screen, 0, false); }});
        changes.push_back({"move up", held, [screen] { return Move(screen, 2, true); }});
    }
    if (kind.sort != nullptr && kind.columns != nullptr) {
        const int columns = static_cast<int>(kind.columns().size());
        for (int column = 0; column < columns; ++column) {
            for (int order : {1, 0}) {
                changes.push_back(
                    {"sort by column " + std::to_string(column) + " order " + std::to_string(order),
                     false, [screen, column, order] {
                         SortMasterRecords(screen, column, order);
                         return true;
                     }});
            }
        }
    }
    const int purpose = screen == kSpecialSubjectScreen        ? kPickForSpecialSubject
                        : screen == SCREEN_COURSE_INFO         ? kPickForCourse
                        : screen == SCREEN_ELECTIVE_GROUP_INFO ? kPickForElectiveGroup
                                                               : 0;
    if (purpose != 0)
        changes.push_back({"insert before", true, [purpose] { return InsertMember(purpose); }});
    // The students are followed by their heads: a choice put in moves none.
    if (screen == SCREEN_STUDENT_INFO)
        changes.push_back({"insert before", false, InsertStudentChoice});
    const bool wholeYearOnly = !ScreenHas(screen, kEditedInAnySpan);
    changes.push_back({"delete middle", held,
                       [screen] {
                           return DeleteFrom(
                               screen, static_cast<std::ptrdiff_t>(MasterRows(screen).size() / 2),
                               1);
                       },
                       wholeYearOnly});
    changes.push_back(
        {"delete first", held, [screen] { return DeleteFrom(screen, 0, 1); }, wholeYearOnly});
    // The last row is the one every screen stands on.
    changes.push_back({"delete last", held,
                       [screen] {
                           return DeleteFrom(
                               screen, static_cast<std::ptrdiff_t>(MasterRows(screen).size()) - 1,
                               -1);
                       },
                       wholeYearOnly});
    return changes;
}

bool AddRowsToReorder() {
    const MasterListKind* specials = FindMasterListKind(kSpecialSubjectScreen);
    for (const char* name : {"総合", "道徳"})
        if (specials == nullptr || specials->create == nullptr || !specials->create(name))
            return false;
    if (g_schoolKind != kHighSchoolEdition) return true;
    const MasterListKind* courses = FindMasterListKind(SCREEN_COURSE_INFO);
    if (courses == nullptr || courses->create == nullptr || !courses->create("英語コース"))
        return false;
    ElectiveGroupRec first{};
    if (GetNthElectiveGroup(0, &first) <= 0) return false;
    for (const char* name : {"英語選択", "体育選択"}) {
        ElectiveGroupRec head = first;
        if (MakeNewElectiveGroupCode(head.code) != 0) return false;
        std::memset(head.name, ' ', sizeof head.name);
        std::memcpy(head.name, name, std::strlen(name));
        head.memberCount = 0;
        head.frameMask = 0;
        if (AppendElectiveGroupRow(head) < 0) return false;
    }
    g_electiveGroupsModified = 1;
    return true;
}

std::vector<OrderChange> SelectionListChanges() {
    std::vector<OrderChange> changes;
    for (int kind : {kSelectClasses, kSelectTeachers}) {
        // Classes sort by their codes two ways, teachers eight.
        for (int key = 0; key <= (kind == kSelectClasses ? 1 : 7); ++key) {
            changes.push_back(
                {"sort " + std::to_string(kind) + " by " + std::to_string(key), false, [kind, key] {
                     SelectListSession session;
                     session.kind = kind;
                     return session.Sort(key, false) == 1;
                 }});
        }
    }
    changes.push_back({"sort rooms", false, [] {
                           SelectListSession session;
                           session.kind = kSelectRooms;
                           return session.Sort(-1, true) == 1;
                       }});
    for (int kind : {kSelectClasses, kSelectTeachers, kSelectRooms, kSelectStudents}) {
        if (kind == kSelectStudents && g_studentCount == 0) continue;
        changes.push_back({"move " + std::to_string(kind), true,
                           [kind] { return SelectListMove(kind, 1, 3) == 1; }});
    }
    return changes;
}

}  // namespace kvr::test
