// The columns of the master lists, by name: the lists' cells, their edits
// and their prints all count columns from these.
#pragma once

namespace kvr {

// Subject areas (202): a name and an abbreviation only.
namespace area_column {
enum : int { kName, kAbbreviation };
}

// Meetings (204) and grades (205).
namespace meeting_column {
enum : int { kName, kAbbreviation, kAttribute };
}

namespace class_column {
enum : int { kName, kAbbreviation, kGrade, kAttribute };
}

namespace room_column {
enum : int { kName, kAbbreviation, kCapacity, kGradeCapacity, kAttribute };
}

namespace teacher_column {
inline constexpr int kMeetings = 5;  // one column for each of a teacher's meetings
enum : int {
    kDisplayOrder,
    kName,
    kAbbreviation,
    kSubjectArea,
    kHomeroom,
    kFirstMeeting,
    kLastMeeting = kFirstMeeting + kMeetings - 1,
    kConsecutive,
    kDaily,
    kWeeklyLoad,
    kPartTime,
    kAttribute,
};
}  // namespace teacher_column

// Regular subjects (209). The elective mark shows in the high-school
// edition only, and the extra hours (ExtraHoursColumn) after the last.
namespace subject_column {
enum : int {
    kName,
    kAbbreviation,
    kSubjectArea,
    kTeacher,
    kRoom,
    kClassCount,
    kConsecutive,
    kUnits,
    kCondition,
    kElective,
};
}

// Special subjects (301); the extra hours follow in week mode 3.
namespace special_subject_column {
enum : int {
    kName,
    kAbbreviation,
    kSubjects,
    kClassCount,
    kConsecutive,
    kHours,
    kCondition,
    kExtraHours,
};
}

namespace course_column {
enum : int { kName, kSubjects };
}

namespace student_column {
enum : int { kName, kAbbreviation, kSex, kClass, kCourse, kSubjects, kUnits };
}

namespace elective_group_column {
enum : int { kName, kSubjects, kUnits };
}

}  // namespace kvr
