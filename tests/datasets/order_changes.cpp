#include "order_changes.h"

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
#include "master/special_subject_list.h"

namespace kvr::test {

int RecordAt(int screen, std::size_t row) {
    const std::vector<MasterRow> rows = MasterRows(screen);
    return row < rows.size() ? rows[row].record : -1;
}

namespace {

bool Move(int screen, std::size_t row, bool up) {
    const int record = RecordAt(screen, row);
    const int other = RecordAt(screen, up ? row - 1 : row + 1);
    int moved = record;
    return record > 0 && other > 0 && MoveMasterRecord(screen, record, other, up, &moved);
}

// The first subject head the special subject, course or elective group can
// take as a new member.
int SubjectFor(int purpose, int target) {
    for (int row = 1; row <= g_subjectCount; ++row) {
        const SubjectRec& s = g_subjects[row - 1];
        if (IsSubjectContRow(s)) continue;
        if (purpose == kPickForSpecialSubject && SpecialSubjectHasMember(target, s.code)) continue;
        if (purpose == kPickForElectiveGroup && GetElectiveGroupOfSubject(row - 1) >= 0) continue;
        return row;
    }
    return 0;
}

// A member picked for the first special subject that has members, the first
// course or the first elective group, put before its other members.
bool InsertMember(int purpose) {
    int target = 0;
    if (purpose == kPickForSpecialSubject) {
        for (int row = 1; row <= g_specialSubjectCount && target == 0; ++row) {
            const SpecialSubjectRec& s = g_specialSubjects[row - 1];
            if (!IsSpecialSubjectContRow(s) && IsElectiveSpecialSubject(row) == 0 &&
                s.memberCount > 0)
                target = row;
        }
        if (target == 0) return false;
    } else if (purpose == kPickForCourse) {
        target = RecordAt(SCREEN_COURSE_INFO, 0);
        if (target < 1) return false;
    } else if (g_electiveGroupCount == 0) {
        return false;
    }
    const int subject = SubjectFor(purpose, target);
    if (subject == 0 || AddPickedMember(purpose, target, subject) != 0) return false;
    FinishMemberPicking(purpose);
    return true;
}

}  // namespace

std::vector<OrderChange> ChangesOf(const MasterListKind& kind) {
    const int screen = kind.screen;
    std::vector<OrderChange> changes = {
        {"move down", true, [screen] { return Move(screen, 0, false); }},
        {"move up", true, [screen] { return Move(screen, 2, true); }},
    };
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
    changes.push_back({"delete middle", true, [screen] {
                           const std::size_t rows = MasterRows(screen).size();
                           const int record = RecordAt(screen, rows / 2);
                           return record > 0 && DeleteMasterRecord(screen, record);
                       }});
    changes.push_back({"delete first", true, [screen] {
                           const int record = RecordAt(screen, 0);
                           return record > 0 && DeleteMasterRecord(screen, record);
                       }});
    return changes;
}

std::vector<OrderChange> SelectionListChanges() {
    std::vector<OrderChange> changes;
    for (int kind : {kSelectClasses, kSelectTeachers}) {
        for (int key = 0; key <= 7; ++key) {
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
    for (int kind : {kSelectClasses, kSelectTeachers, kSelectRooms, kSelectStudents})
        changes.push_back({"move " + std::to_string(kind), true,
                           [kind] { return SelectListMove(kind, 1, 3) == 1; }});
    return changes;
}

}  // namespace kvr::test
