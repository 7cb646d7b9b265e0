// The teacher list of 999 generated teachers: the row texts the screen
// shows, and a heading click (the sort by name both ways, then the rows).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "data/data_model.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "master/master_list_commands.h"
#include "master/master_rows.h"

namespace kvr::bench {
namespace {

constexpr int kTeachers = 999;

void BuildTeachers() {
    static bool built = false;
    if (built) return;
    built = true;
    g_maxTeachers = kTeachers;
    g_maxNameDictEntries = kTeachers + 200;
    AllocDataModel();
    for (int i = 1; i <= kTeachers; ++i) {
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i);
        char name[16];
        // Names in an order unlike the codes', so the sort moves rows.
        std::snprintf(name, sizeof name, "先生%03d", (i * 389) % kTeachers);
        AppendNameDictEntry(code, name, "ab");
        TeacherRec rec{};
        AppendTeacherWithCode(code, &rec);
    }
    SortNameDict();
}

void BM_TeacherRows(benchmark::State& state) {
    BuildTeachers();
    for (auto _ : state) benchmark::DoNotOptimize(MasterRows(208));
}
BENCHMARK(BM_TeacherRows)->Unit(benchmark::kMillisecond);

void BM_TeacherHeadingClicks(benchmark::State& state) {
    BuildTeachers();
    for (auto _ : state) {
        SortMasterRecords(208, 1, 1);
        SortMasterRecords(208, 1, 0);
        benchmark::DoNotOptimize(MasterRows(208));
    }
}
BENCHMARK(BM_TeacherHeadingClicks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
