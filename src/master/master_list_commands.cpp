#include "master/master_list_commands.h"

#include <string>

#include "base/host.h"
#include "base/screen_types.h"
#include "data/classes.h"
#include "data/code.h"
#include "data/courses.h"
#include "data/deletion_cascade.h"
#include "data/grade_rec.h"
#include "data/meeting_rec.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/span_list.h"
#include "data/structure_kinds.h"
#include "data/students.h"
#include "data/subject_area_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/course_list.h"
#include "master/elective_group_list.h"
#include "master/master_record_code.h"
#include "master/named_record.h"
#include "master/span_edit_rules.h"
#include "master/special_subject_list.h"
#include "master/student_list.h"
#include "master/subject_name_list.h"
#include "master/teacher_sort.h"

namespace kvr {

namespace {

std::string CodeOf(int screenType, int record) {
    const char* code = MasterRecordCode(screenType, record);
    return code != nullptr ? std::string(CodeText(code)) : std::string();
}

void RaiseListRebuild(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

void SetOrderFlags(int screenType) {
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            g_subjectAreasModified = 1;
            break;
        case SCREEN_MEETING_INFO:
            g_meetingsModified = 1;
            break;
        case SCREEN_GRADE_INFO:
            g_gradesModified = 1;
            g_eventsReloadPending = 1;
            break;
        case SCREEN_CLASS_INFO:
            g_relinkNeeded = 1;
            g_classesModified = 1;
            g_eventsReloadPending = 1;
            break;
        case SCREEN_ROOM_INFO:
            g_relinkNeeded = 1;
            g_roomsModified = 1;
            break;
        case SCREEN_TEACHER_INFO:
            g_relinkNeeded = 1;
            g_teachersModified = 1;
            break;
        case SCREEN_REGULAR_SUBJECT_INFO:
            g_relinkNeeded = 1;
            g_subjectsModified = 1;
            break;
        case SCREEN_COURSE_INFO:
            g_coursesModified = 1;
            break;
        case SCREEN_STUDENT_INFO:
            g_studentsModified = 1;
            break;
        default:
            break;
    }
    RaiseListRebuild(2);
}

bool IsContRow(int n) {
    return HasMarker(g_subjects[n - 1].code, "LCONT");
}

}  // namespace

bool DeleteMasterRecord(int screenType, int record, bool byKey) {
    if (screenType == SCREEN_SUBJECT_NAMES) return DeleteSubjectNameRecord(record);
    if (screenType == kSpecialSubjectScreen) return DeleteSpecialSubjectRecord(record);
    if (MayEditInCurrentSpan(screenType, g_currentSpan) == 0) {
        CurrentHost().ShowText("期間内では削除できません。通年で削除してください。", "",
                               MessageIcon::kInformation);
        return false;
    }
    if (screenType == SCREEN_COURSE_INFO) return DeleteCourseRecord(record);
    if (screenType == SCREEN_STUDENT_INFO) return DeleteStudentRecord(record);
    if (screenType == SCREEN_ELECTIVE_GROUP_INFO)
        return DeleteElectiveGroupRecord(record, byKey ? "選択群科目の削除" : "選択群情報");
    const std::string code = CodeOf(screenType, record);
    if (code.empty()) return false;
    const char* caption = ScreenDeleteCaption(screenType);
    if (screenType == SCREEN_REGULAR_SUBJECT_INFO) {
        if (IsContRow(record)) {
            CurrentHost().ShowNumberedMessage(98);
            return false;
        }
        if (!CurrentHost().AskYesNo("削除してよろしいですか。", caption)) return false;
        DeleteSubjectRefs(code.c_str());
        DeleteSubject(record);
        return true;
    }
    if (IsNoneCode(code.c_str(), NamedKindLetter(screenType))) {
        CurrentHost().ShowNumberedMessage(19);
        return false;
    }
    if (!CurrentHost().AskYesNo(
            "他の期間で使用されている可能性がありますが\n削除してよろしいですか。", caption)) {
        return false;
    }
    const char* c = code.c_str();
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            ClearSubjectAreaRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteSubjectArea(record);
            break;
        case SCREEN_MEETING_INFO:
            ClearMeetingRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteMeeting(record);
            break;
        case SCREEN_GRADE_INFO:
            ClearGradeRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteGrade(record);
            g_eventsReloadPending = 1;
            break;
        case SCREEN_CLASS_INFO:
            DeleteClassRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteClass(record);
            g_eventsReloadPending = 1;
            break;
        case SCREEN_ROOM_INFO:
            ClearRoomRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteRoom(record);
            break;
        case SCREEN_TEACHER_INFO:
            DeleteSubjectsOfTeacher(c);
            NoteSpanSyncDeleted(c);
            // The cascade moved no teacher, but look the record up again all the same.
            DeleteTeacher(FindTeacherByCode(c));
            break;
        default:
            return false;
    }
    const int entry = FindNameDictEntry(c, g_nameDictCount);
    if (entry >= 0) DeleteNameDictEntry(entry + 1);
    g_nameDictModified = 1;
    return true;
}

bool MoveMasterRecord(int screenType, int record, int other, bool up, int* moved) {
    *moved = record;
    if (screenType == SCREEN_REGULAR_SUBJECT_INFO) {
        if (g_subjects == nullptr || record < 1 || record > g_subjectCount || IsContRow(record)) {
            return false;
        }
        if (up) {
            int p = record - 1;
            while (p >= 1 && IsContRow(p)) --p;
            if (p < 1) return false;
            MoveSubjectBlock(p, record);
            *moved = p;
        } else {
            int q = record + 1;
            while (q <= g_subjectCount && IsContRow(q)) ++q;
            if (q > g_subjectCount) return false;
            int length = 1;
            while (q + length <= g_subjectCount && IsContRow(q + length)) ++length;
            MoveSubjectBlock(record, q);
            *moved = record + length;
        }
        SetOrderFlags(screenType);
        return true;
    }
    if (other < 1) return false;
    if (screenType == SCREEN_COURSE_INFO) return MoveCourseRecord(record, up, moved);
    if (screenType == SCREEN_STUDENT_INFO) return MoveStudentRecord(record, up, moved);
    if (screenType == SCREEN_TEACHER_INFO && !up && g_teachers != nullptr &&
        other <= g_teacherCount && IsNoneCode(g_teachers[other - 1].code, 'T')) {
        return false;
    }
    const int a = record - 1;
    const int b = other - 1;
    int result = -1;
    switch (screenType) {
        case SCREEN_SUBJECT_AREA_INFO:
            result = SwapSubjectAreas(a, b);
            break;
        case SCREEN_MEETING_INFO:
            result = SwapMeetings(a, b);
            break;
        case SCREEN_GRADE_INFO:
            result = SwapGrades(a, b);
            break;
        case SCREEN_CLASS_INFO:
            result = SwapClasses(a, b);
            break;
        case SCREEN_ROOM_INFO:
            result = SwapRooms(a, b);
            break;
        case SCREEN_TEACHER_INFO:
            result = SwapTeachers(a, b);
            break;
        default:
            return false;
    }
    if (result != 0) return false;
    SetOrderFlags(screenType);
    *moved = other;
    return true;
}

void SortMasterRecords(int screenType, int column, int order) {
    if (screenType == kSpecialSubjectScreen) {
        SortSpecialSubjectList(column, order);
        return;
    }
    switch (screenType) {
        case SCREEN_SUBJECT_NAMES:
            SortSubjectNames(column, order);
            g_subjectNamesModified = 1;
            return;
        case SCREEN_SUBJECT_AREA_INFO:
            SortSubjectAreas(column, order);
            break;
        case SCREEN_MEETING_INFO:
            SortMeetings(column, order);
            break;
        case SCREEN_GRADE_INFO:
            SortGrades(column, order);
            break;
        case SCREEN_CLASS_INFO:
            SortClasses(column, order);
            break;
        case SCREEN_ROOM_INFO:
            SortRooms(column, order);
            break;
        case SCREEN_TEACHER_INFO:
            SortTeachersByIndex(column, order);
            break;
        case SCREEN_REGULAR_SUBJECT_INFO:
            SortSubjects(column, order);
            break;
        case SCREEN_COURSE_INFO:
            SortCourses(column, order);
            break;
        case SCREEN_STUDENT_INFO:
            SortStudents(column, order);
            break;
        case SCREEN_ELECTIVE_GROUP_INFO:
            SortElectiveGroupRecords(column, order);
            return;
        default:
            return;
    }
    SetOrderFlags(screenType);
}

}  // namespace kvr
