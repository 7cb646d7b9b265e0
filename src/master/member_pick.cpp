/*
 * Adds a picked subject to a special subject, a course or an elective group, chosen by the
 * purpose, and brings the differing results of the insert functions down to 0 or -1. The subject
 * row is checked once at the entry, because the helpers behind it index g_subjects with it. Adding
 * a member raises no flag here: FinishMemberPicking does that for two of the purposes when the
 * picking ends.
 */
#include "master/member_pick.h"

#include <cstring>

#include "base/host.h"
#include "data/courses.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/subject_rec.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr int kMsgNoMoreRoom = 115;
constexpr const char* kAlreadyChosen = "この科目は既に選択されています。";

// Compares exactly ten bytes, so neither code needs a terminator.
bool SameCode(const char* a, const char* b) {
    return std::memcmp(a, b, 10) == 0;
}

int AddToSpecialSubject(int head, int subjectRow) {
    if (g_specialSubjectCount >= g_maxSpecialSubjects) {
        CurrentHost().ShowNumberedMessage(kMsgNoMoreRoom);
        return -1;
    }
    // A second member row for the same subject would book its teacher twice
    // in every piece of the special subject.
    if (SpecialSubjectHasMember(head, g_subjects[subjectRow - 1].code)) {
        CurrentHost().ShowText(kAlreadyChosen, "特別科目設定（詳細）", MessageIcon::kInformation);
        return -1;
    }
    return InsertSpecialSubjectMember(head, subjectRow) == 0 ? 0 : -1;
}

int AddToCourse(int head, int subjectRow) {
    if (InsertCourseSubject(head, subjectRow) != 0) {
        CurrentHost().ShowNumberedMessage(kMsgNoMoreRoom);
        return -1;
    }
    return 0;
}

int AddToElectiveGroup(int group, int subjectRow) {
    if (g_electiveGroupCount >= g_maxElectiveGroups) {
        CurrentHost().ShowText("選択群の制限を越えます。", "選択群", MessageIcon::kInformation);
        return -1;
    }
    // The lookup takes a 0-based subject, so row 5 asks for 4. Membership in another group refuses
    // the pick as well, not just membership in the target.
    if (GetElectiveGroupOfSubject(subjectRow - 1) >= 0) {
        CurrentHost().ShowText(kAlreadyChosen, "選択群", MessageIcon::kInformation);
        return -1;
    }
    ElectiveGroupRec head{};
    if (GetNthElectiveGroup(group, &head) <= 0) return -1;
    // The subject's units must fit the group's frames: 3 frames take a subject of 3 units and
    // refuse one of 4.
    if (head.frames < g_subjects[subjectRow - 1].units) {
        CurrentHost().ShowText("単位数は大きすぎます。", "エラー", MessageIcon::kInformation);
        return -1;
    }
    return InsertElectiveGroupSubject(group, subjectRow) == 0 ? 0 : -1;
}

}  // namespace

bool SpecialSubjectHasMember(int head, const char* subjectCode) {
    if (head < 1 || head > g_specialSubjectCount) return false;
    // Member rows follow their head directly, so the walk starts one row below it and ends at the
    // first row that is not a continuation. For head 4 the first record read is
    // g_specialSubjects[4], row 5.
    for (int row = head + 1; row <= g_specialSubjectCount; ++row) {
        const SpecialSubjectRec& rec = g_specialSubjects[row - 1];
        if (!IsSpecialSubjectContRow(rec)) break;
        if (SameCode(rec.memberSubjectCode, subjectCode)) return true;
    }
    return false;
}

void FinishMemberPicking(int purpose) {
    if (purpose == kPickForSpecialSubject) g_relinkNeeded = 1;
    if (purpose == kPickForElectiveGroup) g_electiveGroupsModified = 1;
}

int AddPickedMember(int purpose, int target, int subjectRow) {
    if (subjectRow < 1 || subjectRow > g_subjectCount) return -1;
    switch (purpose) {
        case kPickForSpecialSubject:
            return AddToSpecialSubject(target, subjectRow);
        case kPickForCourse:
            return AddToCourse(target, subjectRow);
        case kPickForElectiveGroup:
            return AddToElectiveGroup(target, subjectRow);
        default:
            return -1;
    }
}

}  // namespace kvr
