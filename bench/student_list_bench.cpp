// The student lists of a maximal high school: 2,000 students with nine
// chosen subjects each (20,000 student rows) and an elective group of 30
// members over 32 frames whose masks make some choices clash. Measured: the
// clash list (kind 10) laid out, painted, and scrolled 100 steps with a paint
// each; the whole student list; and the student screen's rows.
#include <benchmark/benchmark.h>

#include "base/canvas.h"
#include "base/scroll_bar_port.h"
#include "master/master_rows.h"
#include "master/painted_master_lists.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

constexpr int kBottom = 600;

// The generated school is built once for all the benchmarks of the run.
void BuildOnce() {
    static bool built = false;
    if (built) return;
    built = true;
    BuildSchool(MaximalHighSchool());
}

void BM_ClashListLayoutAndPaint(benchmark::State& state) {
    BuildOnce();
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
    BuildOnce();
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
    BuildOnce();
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
    BuildOnce();
    for (auto _ : state) benchmark::DoNotOptimize(MasterRows(605));
}
BENCHMARK(BM_StudentScreenRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
