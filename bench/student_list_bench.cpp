// The student lists of a maximal high school: 2,000 students with nine
// chosen subjects each (20,000 student rows) and an elective group of 30
// members over 32 frames whose masks make some choices clash. Measured: the
// clash list (kind 10) laid out, painted, and scrolled 100 steps with a paint
// each; the whole student list; and the student screen's rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/canvas.h"
#include "base/scroll_bar_port.h"
#include "data/data_model.h"
#include "data/elective_group_rec.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "master/master_rows.h"
#include "master/painted_master_lists.h"

namespace kvr::bench {
namespace {

constexpr int kStudents = 2000;
constexpr int kChoices = 9;
constexpr int kMembers = 30;
constexpr int kBottom = 600;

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
    g_maxStudents = kStudents * (kChoices + 1);
    g_maxNameDictEntries = kStudents + 200;
    g_maxElectiveGroups = kMembers + 1;
    AllocDataModel();
    ElectiveGroupRec head{};
    Code(head.code, "X%09d", 1);
    std::memset(head.name, ' ', sizeof head.name);
    std::memset(head.memberSubjectCode, ' ', sizeof head.memberSubjectCode);
    head.frames = 32;
    head.memberCount = kMembers;
    TableAppend(ElectiveGroupTable(), head);
    for (int m = 0; m < kMembers; ++m) {
        ElectiveGroupRec member = head;
        std::memcpy(member.code, "XCONT     ", 10);
        Code(member.memberSubjectCode, "L%09d", m + 1);
        // Members m and m + 16 share a frame: a student who chose both clashes.
        member.frameMask = 1 << (m % 16);
        TableAppend(ElectiveGroupTable(), member);
    }
    for (int s = 1; s <= kStudents; ++s) {
        StudentRec rec{};
        Code(rec.code, "E%09d", s);
        Code(rec.classCode, "C%09d", 1 + s % 30);
        Code(rec.courseCode, "Q%09d", 999999999);
        std::memset(rec.chosenSubjectCode, ' ', sizeof rec.chosenSubjectCode);
        rec.sex = s % 2;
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

void BM_ClashListLayoutAndPaint(benchmark::State& state) {
    BuildSchool();
    FakeScrollBar bar;
    for (auto _ : state) {
        RecordingCanvas canvas;
        CMasterListTable list;
        list.SetKind(MASTER_LIST_STUDENT_CLASH);
        list.Layout(canvas, 0, 0, 800, kBottom, bar);
        list.DrawHeader(canvas);
        list.DrawRows(canvas);
        benchmark::DoNotOptimize(canvas.ops.size());
    }
}
BENCHMARK(BM_ClashListLayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_ClashListHundredScrollSteps(benchmark::State& state) {
    BuildSchool();
    FakeScrollBar bar;
    RecordingCanvas canvas;
    CMasterListTable list;
    list.SetKind(MASTER_LIST_STUDENT_CLASH);
    list.Layout(canvas, 0, 0, 800, kBottom, bar);
    for (auto _ : state) {
        list.firstRow = 0;
        for (int step = 0; step < 100; ++step) {
            list.OnVScroll(kScrollLineDown, 0, &bar, bar);
            canvas.ops.clear();
            list.DrawRows(canvas);
        }
        benchmark::DoNotOptimize(canvas.ops.size());
    }
}
BENCHMARK(BM_ClashListHundredScrollSteps)->Unit(benchmark::kMillisecond);

void BM_StudentListPaintAtTheEnd(benchmark::State& state) {
    BuildSchool();
    FakeScrollBar bar;
    for (auto _ : state) {
        RecordingCanvas canvas;
        CMasterListTable list;
        list.SetKind(MASTER_LIST_STUDENT);
        list.Layout(canvas, 0, 0, 800, kBottom, bar);
        list.OnVScroll(kScrollThumbTrack, bar.maximum, &bar, bar);
        list.DrawRows(canvas);
        benchmark::DoNotOptimize(canvas.ops.size());
    }
}
BENCHMARK(BM_StudentListPaintAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_StudentScreenRows(benchmark::State& state) {
    BuildSchool();
    for (auto _ : state) benchmark::DoNotOptimize(MasterRows(605));
}
BENCHMARK(BM_StudentScreenRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
