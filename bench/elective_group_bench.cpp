// The elective-group screens of a maximal high school: 2,000 students with
// nine chosen subjects each (20,000 student rows, every seventh student's
// choices clashing), a full group table (one group of 32 frames and 30
// members) and 999 course rows. Measured: the detail screen's member rows
// as a paint takes them, a frame click with the repaint, the selection
// list's 30 x 30 cells, and the students of one of its cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/course_rec.h"
#include "data/data_model.h"
#include "data/elective_group_rec.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/subject_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "master/elective_group_detail.h"
#include "master/selection_list.h"

namespace kvr::bench {
namespace {

constexpr int kStudents = 2000;
constexpr int kChoices = 9;
constexpr int kMembers = 30;
constexpr int kCourseRows = 999;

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
    g_schoolKind = kHighSchoolEdition;
    g_maxStudents = kStudents * (kChoices + 1);
    g_maxElectiveGroups = kMembers + 1;
    g_maxSubjects = kMembers + 10;
    g_maxCourses = kCourseRows;
    AllocDataModel();
    for (int m = 1; m <= kMembers; ++m) {
        SubjectRec subject{};
        Code(subject.code, "L%09d", m);
        Code(subject.subjectNameCode, "K%09d", m);
        Code(subject.teacherCode, "T%09d", 999999999);
        Code(subject.roomCode, "R%09d", 999999999);
        std::memset(subject.subjectAreaCode, ' ', 10);
        subject.rowCount = 1;
        subject.units = 2;
        subject.mark = 1;
        TableAppend(SubjectTable(), subject);
    }
    ElectiveGroupRec head{};
    Code(head.code, "XX%06d00", 1);
    std::memset(head.name, ' ', sizeof head.name);
    std::memset(head.memberSubjectCode, ' ', sizeof head.memberSubjectCode);
    head.frames = 32;
    head.memberCount = kMembers;
    TableAppend(ElectiveGroupTable(), head);
    for (int m = 0; m < kMembers; ++m) {
        ElectiveGroupRec member = head;
        std::memcpy(member.code, "XCONT     ", 10);
        Code(member.memberSubjectCode, "L%09d", m + 1);
        // Members m and m + 16 share frames: a student who chose both clashes.
        member.frameMask = 3 << (2 * (m % 16));
        TableAppend(ElectiveGroupTable(), member);
    }
    for (int row = 0; row < kCourseRows; ++row) {
        CourseRec course{};
        if (row % 10 == 0) {
            Code(course.code, "Q%09d", row / 10 + 1);
            std::memset(course.memberSubjectCode, ' ', 10);
            course.memberCount = 9;
        } else {
            std::memcpy(course.code, "QCONT     ", 10);
            Code(course.memberSubjectCode, "L%09d", 1 + row % kMembers);
        }
        std::memset(course.name, ' ', sizeof course.name);
        TableAppend(CourseTable(), course);
    }
    for (int s = 1; s <= kStudents; ++s) {
        StudentRec rec{};
        Code(rec.code, "E%09d", s);
        Code(rec.classCode, "C%09d", 1 + s % 30);
        Code(rec.courseCode, "Q%09d", 1 + s % 99);
        std::memset(rec.chosenSubjectCode, ' ', sizeof rec.chosenSubjectCode);
        rec.chosenCount = kChoices;
        TableAppend(StudentTable(), rec);
        for (int k = 0; k < kChoices; ++k) {
            StudentRec choice{};
            std::memcpy(choice.code, "ECONT     ", 10);
            std::memset(choice.classCode, ' ', 10);
            std::memset(choice.courseCode, ' ', 10);
            const int step = s % 7 == 0 ? 16 : 3;
            Code(choice.chosenSubjectCode, "L%09d", 1 + (s + k * step) % kMembers);
            TableAppend(StudentTable(), choice);
        }
    }
}

void BM_GroupDetailRows(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state) benchmark::DoNotOptimize(ElectiveGroupMemberRows(0));
}
BENCHMARK(BM_GroupDetailRows)->Unit(benchmark::kMillisecond);

void BM_GroupFrameClickAndRepaint(benchmark::State& state) {
    BuildSchool();
    int column = 4;
    for (auto _ : state) {
        ApplyElectiveTableHit(0, 5, column, 0);
        benchmark::DoNotOptimize(ElectiveGroupMemberRows(0));
        column = column == 4 ? 5 : 4;
    }
}
BENCHMARK(BM_GroupFrameClickAndRepaint)->Unit(benchmark::kMillisecond);

void BM_SelectionListCells(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state) {
        const auto counts = CoChoiceMatrix(0);
        std::size_t bytes = 0;
        for (int j = 0; j < kMembers; ++j) {
            for (int i = 0; i < kMembers; ++i)
                bytes +=
                    SelectionCellText(
                        j, i, counts[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)], 8)
                        .size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SelectionListCells)->Unit(benchmark::kMillisecond);

void BM_SelectedStudentsOfACell(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state) {
        std::size_t cells = 0;
        for (int head : StudentsChoosingBoth(0, 3)) cells += SelectedStudentCells(head).size();
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_SelectedStudentsOfACell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
