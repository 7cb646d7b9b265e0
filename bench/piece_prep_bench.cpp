// The two screens that prepare a run, on the school at the limits: one 順序
// move of a teacher's pieces, the automatic order restored, and the checks
// the piece-check screen runs when it opens.
#include <benchmark/benchmark.h>

#include "construction/piece_checks.h"
#include "construction/piece_order.h"
#include "construction/piece_order_marks.h"
#include "construction/rescore.h"
#include "data/tables.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

void BuildLimitSchool() {
    static bool built = false;
    if (built) return;
    BuildSchool(LimitSchool());
    ResetTimetableBuild();
    BuildPieceOrder();
    built = true;
}

void BM_OrderMoveTeacher(benchmark::State& state) {
    BuildLimitSchool();
    int teacher = 0;
    for (auto _ : state) {
        teacher = teacher % g_teacherCount + 1;
        benchmark::DoNotOptimize(MovePiecesForward(kOrderByTeacher, teacher));
    }
    state.counters["pieces"] = g_pieceCount;
}
BENCHMARK(BM_OrderMoveTeacher)->Unit(benchmark::kMillisecond);

void BM_OrderAutomatic(benchmark::State& state) {
    BuildLimitSchool();
    for (auto _ : state) {
        state.PauseTiming();
        MovePiecesForward(kOrderByClass, 7);
        state.ResumeTiming();
        MovePiecesForward(kCategoryAutomatic, 0);
    }
}
BENCHMARK(BM_OrderAutomatic)->Unit(benchmark::kMillisecond);

void BM_PieceChecksAtOpening(benchmark::State& state) {
    BuildLimitSchool();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HasPieceRowErrors());
        benchmark::DoNotOptimize(CheckTeacherHours());
        benchmark::DoNotOptimize(CheckTeachersPerPeriod());
    }
}
BENCHMARK(BM_PieceChecksAtOpening)->Unit(benchmark::kMillisecond);

void BM_ClassDayCheck(benchmark::State& state) {
    BuildLimitSchool();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeClassDayCheck().counts.size());
}
BENCHMARK(BM_ClassDayCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
