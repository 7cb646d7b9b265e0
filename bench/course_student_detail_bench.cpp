// The course detail and student subjects screens of a maximal high school:
// 2,000 students with nine choices each (20,000 student rows, some
// clashing), an elective group of 30 members over 32 frames, 999 course rows
// and 30 elective subjects. Measured: the student screen's paint (every
// row's mark, cells and choosers) and a click there (a choice added and
// removed again); ｺｰｽによる設定 for the last student; the course screen's
// paint and a click.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>

#include "data/course_rec.h"
#include "data/courses.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"
#include "master/student_subjects.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

// The generated school is built once for all the benchmarks of the run.
void BuildOnce() {
    static bool built = false;
    if (built) return;
    built = true;
    BuildSchool(MaximalHighSchool());
}

// The last student: its head is found at the end of the table.
void ShowLastStudent() {
    for (int row = g_studentCount; row >= 1; --row) {
        if (ShowStudentOfRow(row)) return;
    }
}

void BM_StudentScreenPaint(benchmark::State& state) {
    BuildOnce();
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
    BuildOnce();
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
    BuildOnce();
    ShowLastStudent();
    for (auto _ : state) benchmark::DoNotOptimize(SetChoicesFromCourse());
}
BENCHMARK(BM_SetChoicesFromCourse)->Unit(benchmark::kMillisecond);

void BM_CourseScreenPaintAndClick(benchmark::State& state) {
    BuildOnce();
    // The last course: its rows stand at the end of the course table, before
    // the none course.
    for (int row = g_courseCount; row >= 1; --row)
        if (!IsNoneCourse(g_courses[row - 1]) && ShowCourseOfRow(row)) break;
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
