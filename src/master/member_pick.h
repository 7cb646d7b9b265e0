// What picking a subject does to the special subject, course or elective
// group it is picked for: each refusal is told through the host and changes
// nothing.
#pragma once

#include "base/screen_types.h"

namespace kvr {

enum MemberPickPurpose : int {
    kPickForSpecialSubject = SCREEN_SPECIAL_SUBJECT_DETAIL,
    kPickForCourse = SCREEN_COURSE_DETAIL,
    kPickForElectiveGroup = SCREEN_ELECTIVE_GROUP_DETAIL,
};

// The special subject whose detail screen is open: its 1-based head row.
extern int g_specialSubjectRow;

// target: the special subject's or course's 1-based head row, or the
// elective group's 0-based number. subjectRow: 1-based. 0 when the member
// was added, -1 when refused.
int AddPickedMember(int purpose, int target, int subjectRow);

// The picker closed, whether or not it added a member: the special subjects
// are linked to their pieces again and the elective groups saved again.
void FinishMemberPicking(int purpose);

// Whether the special subject headed at row already lists the subject.
bool SpecialSubjectHasMember(int head, const char* subjectCode);

}  // namespace kvr
