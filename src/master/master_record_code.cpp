#include "master/master_record_code.h"

#include "base/screen_types.h"
#include "data/course_rec.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {

const char* MasterRecordCode(int screenType, int n) {
    auto pick = [n](auto* rows, int count) -> const char* {
        return rows != nullptr && n >= 1 && n <= count ? rows[n - 1].code : nullptr;
    };
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            return pick(g_subjectAreas, g_subjectAreaCount);
        case SCREEN_MEETING_INFO:
            return pick(g_meetings, g_meetingCount);
        case SCREEN_GRADE_INFO:
            return pick(g_grades, g_gradeCount);
        case SCREEN_CLASS_INFO:
            return pick(g_classes, g_classCount);
        case SCREEN_ROOM_INFO:
            return pick(g_rooms, g_roomCount);
        case SCREEN_TEACHER_INFO:
            return pick(g_teachers, g_teacherCount);
        case SCREEN_REGULAR_SUBJECT_INFO:
            return pick(g_subjects, g_subjectCount);
        case SCREEN_COURSE_INFO:
            return pick(g_courses, g_courseCount);
        case SCREEN_STUDENT_INFO:
            return pick(g_students, g_studentCount);
        default:
            return nullptr;
    }
}

}  // namespace kvr
