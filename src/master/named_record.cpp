#include "master/named_record.h"

#include "base/screen_types.h"
#include "data/classes.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "data/structure_kinds.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_area_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"

namespace kvr {

namespace {

void RaiseRebuild(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

}  // namespace

char NamedKindLetter(int screenType) {
    const ScreenType* screen = FindScreenType(screenType);
    return screen != nullptr ? screen->codeLetter : '\0';
}

bool IsNamedKindFull(int screenType) {
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            return g_subjectAreaCount >= g_maxSubjectAreas;
        case SCREEN_MEETING_INFO:
            return g_meetingCount >= g_maxMeetings;
        case SCREEN_GRADE_INFO:
            return g_gradeCount >= g_maxGrades;
        case SCREEN_CLASS_INFO:
            return g_classCount >= g_maxClasses;
        case SCREEN_ROOM_INFO:
            return g_roomCount >= g_maxRooms;
        case SCREEN_TEACHER_INFO:
            return g_teacherCount >= g_maxTeachers;
        case SCREEN_STUDENT_INFO:
            return g_studentCount >= g_maxStudents;
        default:
            return false;
    }
}

void AppendNamedRecord(int screenType, const char* code) {
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            if (IsSubjectAreaCodeUsed(code) == 0) {
                SubjectAreaRec rec{};
                AppendSubjectAreaWithCode(code, &rec);
                g_subjectAreasModified = 1;
            }
            break;
        case SCREEN_MEETING_INFO:
            if (IsMeetingCodeUsed(code) == 0) {
                MeetingRec rec{};
                AppendMeetingWithCode(code, &rec);
                g_meetingsModified = 1;
            }
            break;
        case SCREEN_GRADE_INFO:
            if (IsGradeCodeUsed(code) == 0) {
                GradeRec rec{};
                AppendGradeWithCode(code, &rec);
                g_gradesModified = 1;
            }
            break;
        case SCREEN_CLASS_INFO:
            if (IsClassCodeUsed(code) == 0) {
                SchoolClassRec rec{};
                AppendClassWithCode(code, &rec);
                g_relinkNeeded = 1;
                g_classesModified = 1;
                g_rebuildNeeded = 3;
            }
            break;
        case SCREEN_ROOM_INFO:
            if (IsRoomCodeUsed(code) == 0) {
                RoomRec rec{};
                AppendRoomWithCode(code, &rec);
                g_relinkNeeded = 1;
                g_roomsModified = 1;
                RaiseRebuild(2);
            }
            break;
        case SCREEN_TEACHER_INFO:
            if (IsTeacherCodeUsed(code) == 0) {
                TeacherRec rec{};
                AppendTeacherWithCode(code, &rec);
                g_relinkNeeded = 1;
                g_teachersModified = 1;
                RaiseRebuild(2);
            }
            break;
        case SCREEN_STUDENT_INFO:
            if (IsStudentCodeUsed(code) == 0) {
                StudentRec rec{};
                AppendStudentWithCode(code, &rec);
                g_relinkNeeded = 1;
                g_studentsModified = 1;
                g_rebuildNeeded = 3;
            }
            break;
        default:
            break;
    }
    g_nameDictModified = 1;
    // Students are kept for the whole year only: no span hears of them.
    if (screenType != SCREEN_STUDENT_INFO) NoteSpanSyncAdded(code);
}

}  // namespace kvr
