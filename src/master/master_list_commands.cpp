#include "master/master_list_commands.h"

#include <string>

#include "base/host.h"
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
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/course_list.h"
#include "master/master_record_code.h"
#include "master/span_edit_rules.h"
#include "master/special_subject_list.h"
#include "master/student_list.h"
#include "master/teacher_sort.h"

namespace kvr {

namespace {

const char* DeleteCaption(int screenType) {
    switch (screenType) {
        case 202:
            return "教科情報設定";
        case 203:
            return "校務情報設定";
        case 204:
            return "会議情報設定";
        case 205:
            return "学年情報設定";
        case 206:
            return "クラス情報設定";
        case 207:
            return "教室情報設定";
        case 208:
            return "先生情報設定";
        case 209:
            return "科目情報設定";
        default:
            return "";
    }
}

std::string CodeOf(int screenType, int record) {
    const char* code = MasterRecordCode(screenType, record);
    return code != nullptr ? std::string(CodeText(code)) : std::string();
}

char KindLetter(int screenType) {
    switch (screenType) {
        case 202:
            return 'S';
        case 204:
            return 'M';
        case 205:
            return 'G';
        case 206:
            return 'C';
        case 207:
            return 'R';
        case 208:
            return 'T';
        default:
            return '\0';
    }
}

void RaiseRebuild(int level) {
    if (g_rebuildNeeded < level) g_rebuildNeeded = level;
}

void SetOrderFlags(int screenType) {
    switch (screenType) {
        case 202:
            g_subjectAreasModified = 1;
            break;
        case 204:
            g_meetingsModified = 1;
            break;
        case 205:
            g_gradesModified = 1;
            g_eventsReloadPending = 1;
            break;
        case 206:
            g_relinkNeeded = 1;
            g_classesModified = 1;
            g_eventsReloadPending = 1;
            break;
        case 207:
            g_relinkNeeded = 1;
            g_roomsModified = 1;
            break;
        case 208:
            g_relinkNeeded = 1;
            g_teachersModified = 1;
            break;
        case 209:
            g_relinkNeeded = 1;
            g_subjectsModified = 1;
            break;
        case 604:
            g_coursesModified = 1;
            break;
        case 605:
            g_studentsModified = 1;
            break;
        default:
            break;
    }
    RaiseRebuild(2);
}

bool IsContRow(int n) {
    return HasMarker(g_subjects[n - 1].code, "LCONT");
}

}  // namespace

bool DeleteMasterRecord(int screenType, int record) {
    if (screenType == kSpecialSubjectScreen) return DeleteSpecialSubjectRecord(record);
    if (MayEditInCurrentSpan(screenType, g_currentSpan) == 0) {
        CurrentHost().ShowText("期間内では削除できません。通年で削除してください。", "",
                               MessageIcon::kInformation);
        return false;
    }
    if (screenType == 604) return DeleteCourseRecord(record);
    if (screenType == 605) return DeleteStudentRecord(record);
    const std::string code = CodeOf(screenType, record);
    if (code.empty()) return false;
    const char* caption = DeleteCaption(screenType);
    if (screenType == 209) {
        if (IsContRow(record)) {
            CurrentHost().ShowNumberedMessage(98);
            return false;
        }
        if (!CurrentHost().AskYesNo("削除してよろしいですか。", caption)) return false;
        DeleteSubjectRefs(code.c_str());
        DeleteSubject(record);
        return true;
    }
    if (IsNoneCode(code.c_str(), KindLetter(screenType))) {
        CurrentHost().ShowNumberedMessage(19);
        return false;
    }
    if (!CurrentHost().AskYesNo(
            "他の期間で使用されている可能性がありますが\n削除してよろしいですか。", caption)) {
        return false;
    }
    const char* c = code.c_str();
    switch (screenType) {
        case 202:
            ClearSubjectAreaRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteSubjectArea(record);
            break;
        case 204:
            ClearMeetingRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteMeeting(record);
            break;
        case 205:
            ClearGradeRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteGrade(record);
            g_eventsReloadPending = 1;
            break;
        case 206:
            DeleteClassRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteClass(record);
            g_eventsReloadPending = 1;
            break;
        case 207:
            ClearRoomRefs(c);
            NoteSpanSyncDeleted(c);
            DeleteRoom(record);
            break;
        case 208:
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
    if (screenType == 209) {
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
    if (screenType == 604) return MoveCourseRecord(record, up, moved);
    if (screenType == 605) return MoveStudentRecord(record, up, moved);
    if (screenType == 208 && !up && g_teachers != nullptr && other <= g_teacherCount &&
        IsNoneCode(g_teachers[other - 1].code, 'T')) {
        return false;
    }
    const int a = record - 1;
    const int b = other - 1;
    int result = -1;
    switch (screenType) {
        case 202:
            result = SwapSubjectAreas(a, b);
            break;
        case 204:
            result = SwapMeetings(a, b);
            break;
        case 205:
            result = SwapGrades(a, b);
            break;
        case 206:
            result = SwapClasses(a, b);
            break;
        case 207:
            result = SwapRooms(a, b);
            break;
        case 208:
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
        case 202:
            SortSubjectAreas(column, order);
            break;
        case 204:
            SortMeetings(column, order);
            break;
        case 205:
            SortGrades(column, order);
            break;
        case 206:
            SortClasses(column, order);
            break;
        case 207:
            SortRooms(column, order);
            break;
        case 208:
            SortTeachersByIndex(column, order);
            break;
        case 209:
            SortSubjects(column, order);
            break;
        case 604:
            SortCourses(column, order);
            break;
        case 605:
            SortStudents(column, order);
            break;
        default:
            return;
    }
    SetOrderFlags(screenType);
}

}  // namespace kvr
