// The field helpers run for every column of every line of every data file.
#include <benchmark/benchmark.h>

#include <string>

#include "base/fixed_field.h"
#include "base/fixed_number.h"

namespace {

void BM_CopyTextDbcsSafe(benchmark::State& state) {
    const std::string source = "時間割作成システム abc 漢字かな交じり";
    char field[40];
    for (auto _ : state) {
        kvr::CopyTextDbcsSafe(field, source, sizeof field);
        benchmark::DoNotOptimize(field);
    }
}
BENCHMARK(BM_CopyTextDbcsSafe);

void BM_FixedNumberRoundTrip(benchmark::State& state) {
    char field[6];
    int value = 0;
    for (auto _ : state) {
        kvr::IntToFixed(value % 29999, 6, field);
        benchmark::DoNotOptimize(kvr::FixedToInt(field, 6));
        ++value;
    }
}
BENCHMARK(BM_FixedNumberRoundTrip);

}  // namespace
