// The elective-group screens of a maximal high school: 2,000 students with
// nine chosen subjects each (20,000 student rows, every seventh student's
// choices clashing), a full group table (one group of 32 frames and 30
// members) and 999 course rows. Measured: the detail screen's member rows
// as a paint takes them, a frame click with the repaint, the selection
// list's 30 x 30 cells, and the students of one of its cells.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "master/elective_group_detail.h"
#include "master/selection_list.h"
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

void BM_GroupDetailRows(benchmark::State& state) {
    BuildOnce();
    for (auto _ : state) benchmark::DoNotOptimize(ElectiveGroupMemberRows(0));
}
BENCHMARK(BM_GroupDetailRows)->Unit(benchmark::kMillisecond);

void BM_GroupFrameClickAndRepaint(benchmark::State& state) {
    BuildOnce();
    int column = 4;
    for (auto _ : state) {
        ApplyElectiveTableHit(0, 5, column, 0);
        benchmark::DoNotOptimize(ElectiveGroupMemberRows(0));
        column = column == 4 ? 5 : 4;
    }
}
BENCHMARK(BM_GroupFrameClickAndRepaint)->Unit(benchmark::kMillisecond);

void BM_SelectionListCells(benchmark::State& state) {
    BuildOnce();
    const int members = MaximalHighSchool().electiveSubjects;
    for (auto _ : state) {
        const auto counts = CoChoiceMatrix(0);
        std::size_t bytes = 0;
        for (int j = 0; j < members; ++j) {
            for (int i = 0; i < members; ++i)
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
    BuildOnce();
    // The cell of the first and the fourth member, chosen together by many.
    const std::vector<int> subjects = SelectionMemberSubjects(0);
    for (auto _ : state) {
        std::size_t cells = 0;
        for (int head : StudentsChoosingBoth(subjects[0], subjects[3]))
            cells += SelectedStudentCells(head).size();
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_SelectedStudentsOfACell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
