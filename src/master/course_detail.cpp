/*
 * Ticks subjects into or out of one course, the one whose code is held in g_shownCourseCode.
 * ShowCourseOfRow sets that code and must come first; RenameShownCourse and ToggleCourseSubject
 * then find the head row from it at each call, and change nothing when no head has the code. The
 * cell functions take a head row instead and only read. A course is a head row followed by its
 * continuation rows, one subject code in each, so a scan for members ends at the first row that is
 * not a continuation.
 */
#include "master/course_detail.h"

#include <cstring>

#include "base/fixed_field.h"
#include "base/host.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "master/elective_subject_cells.h"

namespace kvr {

char g_shownCourseCode[10] = {};

namespace {

const CourseRec* HeadAt(int head) {
    if (head < 1 || head > g_courseCount || g_courses == nullptr) return nullptr;
    const CourseRec& rec = g_courses[head - 1];
    return IsCourseContRow(rec) ? nullptr : &rec;
}

}  // namespace

bool ShowCourseOfRow(int row) {
    const CourseRec* head = HeadAt(row);
    if (head == nullptr) return false;
    std::memcpy(g_shownCourseCode, head->code, sizeof g_shownCourseCode);
    return true;
}

int FindCourseHead(const char* code) {
    for (int row = 1; row <= g_courseCount && g_courses != nullptr; ++row) {
        const CourseRec& rec = g_courses[row - 1];
        if (!IsCourseContRow(rec) && CodesEqual(rec.code, code)) return row;
    }
    return 0;
}

int CourseMemberOfSubject(int head, int subjectRow) {
    if (HeadAt(head) == nullptr || subjectRow < 1 || subjectRow > g_subjectCount) return 0;
    const char* code = g_subjects[subjectRow - 1].code;
    // Row head + k is 1-based and so sits at index head + k - 1: for a head at row 4, k = 1 reads
    // index 4, which is row 5.
    for (int k = 1; head + k <= g_courseCount; ++k) {
        const CourseRec& member = g_courses[head + k - 1];
        if (!IsCourseContRow(member)) break;
        if (CodesEqual(member.memberSubjectCode, code)) return k;
    }
    return 0;
}

std::string CourseSubjectMark(int head, int subjectRow) {
    return CourseMemberOfSubject(head, subjectRow) > 0 ? "● " : "   ";
}

std::string CourseNameValue(int head) {
    const CourseRec* rec = HeadAt(head);
    if (rec == nullptr) return {};
    return std::string(rec->name, strnlen(rec->name, sizeof rec->name));
}

std::string CourseMemberCountValue(int head) {
    const CourseRec* rec = HeadAt(head);
    return rec == nullptr ? std::string() : FixedCount(rec->memberCount, 4);
}

bool RenameShownCourse(std::string_view text) {
    const int head = FindCourseHead(g_shownCourseCode);
    if (head < 1) return false;
    // Text after a NUL is dropped; without one, find gives npos and substr keeps the whole text.
    CopyTextDbcsSafe(g_courses[head - 1].name, text.substr(0, text.find('\0')), 20);
    g_coursesModified = 1;
    return true;
}

CourseToggle ToggleCourseSubject(int subjectRow) {
    const int head = FindCourseHead(g_shownCourseCode);
    if (head < 1 || subjectRow < 1 || subjectRow > g_subjectCount) return CourseToggle::kNone;
    // The none course holds no subjects: students without a course take none.
    if (IsNoneCourse(g_courses[head - 1])) return CourseToggle::kNone;
    const int k = CourseMemberOfSubject(head, subjectRow);
    if (k > 0) {
        // k counts from the head, while the delete takes the member's table row: head 4 with k = 2
        // removes row 6.
        return DeleteCourseSubject(head, head + k) == 0 ? CourseToggle::kRemoved
                                                        : CourseToggle::kNone;
    }
    if (InsertCourseSubject(head, subjectRow) != 0) {
        CurrentHost().ShowText("コース情報が制限を超えています。", "選択",
                               MessageIcon::kInformation);
        return CourseToggle::kFull;
    }
    return CourseToggle::kAdded;
}

}  // namespace kvr
