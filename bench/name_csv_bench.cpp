// A name file of 999 lines: read and split, then read into an empty teacher
// table (999 new teachers with their dictionary entries), as 名称読込 does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_model.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "master/name_csv.h"
#include "master/name_csv_commands.h"

namespace kvr::bench {
namespace {

constexpr int kLines = 999;

const std::string& NameFile() {
    static const std::string path = [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / "kvr-bench-names.csv";
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (int i = 1; i <= kLines; ++i) {
            char line[40];
            // A spreadsheet's copy: a second column on every other line.
            std::snprintf(line, sizeof line, i % 2 == 0 ? "先生%03d,国語\r\n" : "先生%03d\r\n", i);
            out << line;
        }
        return file.string();
    }();
    return path;
}

void BM_ReadNameFile999(benchmark::State& state) {
    const std::string& path = NameFile();
    std::vector<std::string> lines;
    for (auto _ : state) {
        ReadNameCsvFile(path, &lines);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_ReadNameFile999)->Unit(benchmark::kMillisecond);

void BM_ImportTeachers999(benchmark::State& state) {
    const std::string& path = NameFile();
    for (auto _ : state) {
        state.PauseTiming();
        FreeDataModel();
        g_maxTeachers = kLines;
        g_maxNameDictEntries = kLines + 200;
        AllocDataModel();
        EnsureNoneNameEntries();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImportNameCsv(208, path));
    }
}
BENCHMARK(BM_ImportTeachers999)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
