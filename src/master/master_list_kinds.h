// The master list kinds, each defined beside the helpers its columns need;
// FindMasterListKind holds them in one list.
#pragma once

#include "master/master_list_kind.h"

namespace kvr {

extern const MasterListKind kSubjectNameList;
extern const MasterListKind kSubjectAreaList;
extern const MasterListKind kMeetingList;
extern const MasterListKind kGradeList;
extern const MasterListKind kClassList;
extern const MasterListKind kRoomList;
extern const MasterListKind kTeacherList;
extern const MasterListKind kSubjectList;
extern const MasterListKind kSpecialSubjectList;
extern const MasterListKind kCourseList;
extern const MasterListKind kStudentList;
extern const MasterListKind kElectiveGroupList;

// Marks what a changed order of the kind's records changes, the list's
// rebuild included.
void NoteMasterOrderChanged(const MasterListKind& kind);

}  // namespace kvr
