// The course detail and student subjects screens of a maximal high school:
// 2,000 students with nine choices each (20,000 student rows, some
// clashing), an elective group of 30 members over 32 frames, 999 course rows
// and 30 elective subjects. Measured: the student screen's paint (every
// row's mark, cells and choosers) and a click there (a choice added and
// removed again); ｺｰｽによる設定 for the last student; the course screen's
// paint and a click.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "data/course_rec.h"
#include "data/data_model.h"
#include "data/elective_group_rec.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"
#include "master/student_subjects.h"

namespace kvr::bench {
namespace {

constexpr int kStudents = 2000;
constexpr int kChoices = 9;
constexpr int kMembers = 30;
constexpr int kCourseRows = 999;
constexpr int kCourseMembers = 8;

void Code(char (&field)[10], const char* format, int n) {
    char text[16];
    std::snprintf(text, sizeof text, format, n);
    std::memset(field, ' ', sizeof field);
    std::memcpy(field, text, std::min(std::strlen(text), sizeof field));
}

void BuildSchool() {
    static bool built = false;
    if (built) return;
    built = true;
    g_maxStudents = kStudents * (kChoices + 1) + 10;
    g_maxNameDictEntries = kStudents + 200;
    g_maxElectiveGroups = kMembers + 1;
    g_maxCourses = kCourseRows + 1;
    AllocDataModel();
    for (int m = 1; m <= kMembers; ++m) {
        char name[11];
        std::snprintf(name, sizeof name, "L%09d", 500 + m);
        char shown[24];
        std::snprintf(shown, sizeof shown, "選択科目%02d", m);
        AppendSubjectName(name, shown, "選", 1, 2);
        SubjectRec subject{};
        Code(subject.code, "L%09d", m);
        std::memcpy(subject.subjectNameCode, name, 10);
        subject.rowCount = 1;
        subject.classCount = 1;
        subject.consecutiveLength = 1;
        subject.units = 2;
        subject.mark = 1;
        TableAppend(SubjectTable(), subject);
    }
    ElectiveGroupRec head{};
    Code(head.code, "X%09d", 1);
    std::memset(head.name, ' ', sizeof head.name);
    std::memcpy(head.name, "芸術選択", 8);
    std::memset(head.memberSubjectCode, ' ', sizeof head.memberSubjectCode);
    head.frames = 32;
    head.memberCount = kMembers;
    TableAppend(ElectiveGroupTable(), head);
    for (int m = 0; m < kMembers; ++m) {
        ElectiveGroupRec member = head;
        std::memcpy(member.code, "XCONT     ", 10);
        Code(member.memberSubjectCode, "L%09d", m + 1);
        member.frameMask = 1 << (m % 16);
        TableAppend(ElectiveGroupTable(), member);
    }
    for (int c = 1; c * (kCourseMembers + 1) <= kCourseRows; ++c) {
        CourseRec course{};
        Code(course.code, "Q%09d", c);
        std::memset(course.name, ' ', sizeof course.name);
        std::memset(course.memberSubjectCode, ' ', sizeof course.memberSubjectCode);
        course.memberCount = kCourseMembers;
        TableAppend(CourseTable(), course);
        for (int k = 0; k < kCourseMembers; ++k) {
            CourseRec member{};
            std::memcpy(member.code, "QCONT     ", 10);
            std::memset(member.name, ' ', sizeof member.name);
            Code(member.memberSubjectCode, "L%09d", 1 + (c + k * 3) % kMembers);
            TableAppend(CourseTable(), member);
        }
    }
    for (int s = 1; s <= kStudents; ++s) {
        StudentRec rec{};
        Code(rec.code, "E%09d", s);
        Code(rec.classCode, "C%09d", 1 + s % 30);
        Code(rec.courseCode, "Q%09d", 1 + s % 111);
        std::memset(rec.chosenSubjectCode, ' ', sizeof rec.chosenSubjectCode);
        rec.chosenCount = kChoices;
        rec.totalUnits = 2 * kChoices;
        TableAppend(StudentTable(), rec);
        char name[16];
        std::snprintf(name, sizeof name, "生徒%04d", s);
        AppendNameDictEntry(rec.code, name, "ab");
        for (int k = 0; k < kChoices; ++k) {
            StudentRec choice{};
            std::memcpy(choice.code, "ECONT     ", 10);
            std::memset(choice.classCode, ' ', 10);
            std::memset(choice.courseCode, ' ', 10);
            // Every seventh student's choices step by 16 and so clash.
            const int step = s % 7 == 0 ? 16 : 3;
            Code(choice.chosenSubjectCode, "L%09d", 1 + (s + k * step) % kMembers);
            TableAppend(StudentTable(), choice);
        }
    }
    SortNameDict();
}

// The last student: its head is found at the end of the table.
void ShowLastStudent() {
    for (int row = g_studentCount; row >= 1; --row) {
        if (ShowStudentOfRow(row)) return;
    }
}

void BM_StudentScreenPaint(benchmark::State& state) {
    BuildSchool();
    ShowLastStudent();
    for (auto _ : state) {
        const int head = FindStudentHead(g_shownStudentCode);
        const std::map<std::string, int> choosers = CountChoosersBySubject();
        std::size_t bytes = StudentValues(head)[0].size();
        for (int subject : ElectiveSubjectRows()) {
            bytes += StudentSubjectMark(head, subject).text.size();
            bytes += MakeElectiveSubjectCells(subject)[0].size();
            bytes += FixedCount(ChoosersOf(choosers, subject), 4, " ").size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_StudentScreenPaint)->Unit(benchmark::kMillisecond);

void BM_StudentScreenClick(benchmark::State& state) {
    BuildSchool();
    ShowLastStudent();
    const int head = FindStudentHead(g_shownStudentCode);
    int subject = 0;
    for (int row : ElectiveSubjectRows()) {
        if (StudentChoiceOfSubject(head, row) == 0) {
            subject = row;
            break;
        }
    }
    for (auto _ : state) {
        ToggleStudentChoice(subject);
        ToggleStudentChoice(subject);
    }
}
BENCHMARK(BM_StudentScreenClick)->Unit(benchmark::kMillisecond);

void BM_SetChoicesFromCourse(benchmark::State& state) {
    BuildSchool();
    ShowLastStudent();
    for (auto _ : state) benchmark::DoNotOptimize(SetChoicesFromCourse());
}
BENCHMARK(BM_SetChoicesFromCourse)->Unit(benchmark::kMillisecond);

void BM_CourseScreenPaintAndClick(benchmark::State& state) {
    BuildSchool();
    // The last course: its rows stand at the end of the course table.
    for (int row = g_courseCount; row >= 1; --row)
        if (ShowCourseOfRow(row)) break;
    const int subject = ElectiveSubjectRows().back();
    for (auto _ : state) {
        const int head = FindCourseHead(g_shownCourseCode);
        std::size_t bytes = CourseNameValue(head).size();
        for (int row : ElectiveSubjectRows()) {
            bytes += CourseSubjectMark(head, row).size();
            bytes += MakeElectiveSubjectCells(row)[0].size();
        }
        ToggleCourseSubject(subject);
        ToggleCourseSubject(subject);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_CourseScreenPaintAndClick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
