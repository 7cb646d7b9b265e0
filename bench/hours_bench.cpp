// 計算 of the hours screen for one grade of the generated high school: 12
// classes, every subject the grade's pieces use, over the whole year and
// two spans with timetables of their own, each span read once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "hours/hours_list.h"
#include "span_school.h"

namespace kvr::bench {
namespace {

void BM_HoursCalculate(benchmark::State& state) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / "kvr_bench_hours_school").string();
    const std::string problem = SetUpSpanSchool(folder);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    HoursList list;
    list.Choose(HoursList::kGrade, 1);
    // The grade's subjects repeated up to 60 rows: each row is one
    // computation over every span, whatever subject it names.
    const std::size_t subjects = list.rows.size();
    for (std::size_t r = 0; subjects > 0 && list.rows.size() < 60; ++r) {
        list.rows.push_back(list.rows[r % subjects]);
    }
    for (auto _ : state) {
        list.Compute(nullptr);
    }
    state.counters["rows"] = static_cast<double>(list.rows.size());
    state.counters["classes"] = static_cast<double>(list.columns.size());
    state.counters["hours00"] = list.Hours(0, 0);
    TearDownSpanSchool(folder);
}
BENCHMARK(BM_HoursCalculate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
