// The curriculum chart's bars: 100 class rows over the 60 week columns of a
// school year with its long breaks, each row walking its units.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "app_rules/school_calendar.h"
#include "calendar/unit_bars.h"
#include "calendar/week_columns.h"
#include "data/school_year_days.h"
#include "data/settings.h"

namespace {

// The calendar, columns, lessons, units and slices are all made before the timed loop, so the
// figure covers only the ComputeUnitBarRow calls.
void BM_UnitBarsOfAFullChart(benchmark::State& state) {
    kvr::g_schoolYear = 2014;
    kvr::SetMonthStartDays(2014);
    kvr::SetMonthDays(2014);
    // Each pair is the first and last day of a break. The second runs over the new year, from 24
    // December to 7 January.
    const kvr::WeekColumns columns =
        kvr::BuildWeekColumns({{kvr::SchoolYearDay(7, 21), kvr::SchoolYearDay(8, 31)},
                               {kvr::SchoolYearDay(12, 24), kvr::SchoolYearDay(1, 7)}});
    std::vector<std::array<int, 366>> lessons(100);
    // Days whose weekday is 0 get no lessons; the others get 1 or 2, alternating by day and
    // shifted by row. Day 3, if it has lessons, holds 2 in row 0 and 1 in row 1.
    for (std::size_t row = 0; row < lessons.size(); ++row)
        for (int d = 0; d < 366; ++d)
            lessons[row][static_cast<std::size_t>(d)] =
                kvr::WeekdayOfSchoolDay(d) != 0 ? 1 + (d + static_cast<int>(row)) % 2 : 0;
    std::vector<kvr::BarUnit> units;
    // The first value cycles through 8 to 12, so the 60 units add up to 600.
    for (int n = 0; n < 60; ++n) units.push_back({8 + n % 5, n * 4 % 256, 128, 255 - n});
    const auto slices = kvr::SplitColumnWidth(40);
    for (auto _ : state) {
        int bars = 0;
        for (const auto& row : lessons)
            bars += static_cast<int>(
                kvr::ComputeUnitBarRow(columns, row.data(), units, 0, 60, slices).widths.size());
        benchmark::DoNotOptimize(bars);
    }
}
BENCHMARK(BM_UnitBarsOfAFullChart)->Unit(benchmark::kMillisecond);

}  // namespace
