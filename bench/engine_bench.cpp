// Automatic creation, one optimisation pass, and loading and saving the
// data set, on the generated large high school and the school at the
// limits. The schools are written once into the temporary folder; the exit
// save writes into a folder on the disk (see DiskFolder).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app_rules/save_all_master_data.h"
#include "construction/auto_create.h"
#include "construction/board_checkpoint.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/improvement_pass.h"
#include "construction/rescore.h"
#include "data/data_model.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data_set_io.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

// The data-set folder of a generated school, written on first use.
const std::string& SchoolFolder(bool limits) {
    static std::string folders[2];
    std::string& folder = folders[limits ? 1 : 0];
    if (folder.empty()) {
        folder = (std::filesystem::temp_directory_path() /
                  (limits ? "kvr_bench_limit_school" : "kvr_bench_large_school"))
                     .string();
        std::filesystem::remove_all(folder);
        BuildSchool(limits ? LimitSchool() : LargeHighSchool());
        WriteSchool(folder);
        FreeDataModel();
    }
    return folder;
}

void Load(benchmark::State& state, bool limits) {
    tools::LoadedDataSet loaded;
    const std::string problem = tools::LoadDataSet(SchoolFolder(limits), &loaded);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
}

// Creation as the console runs it: automatic creation with one swap round,
// and with optimisation after it.
void BM_AutoCreate(benchmark::State& state) {
    const bool limits = state.range(0) != 0;
    const bool optimise = state.range(1) != 0;
    Load(state, limits);
    for (auto _ : state) {
        state.PauseTiming();
        SeedCreationRandom(1);
        ResetTimetableBuild();
        ResetAutoCreateOptions();
        state.ResumeTiming();
        RunAutoCreateCommand(0);
        if (optimise) RunOptimiseLoop(0);
    }
    FreeDataModel();
}
BENCHMARK(BM_AutoCreate)
    ->ArgNames({"limits", "optimise"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One forward optimisation pass over a created timetable.
void BM_OptimisePass(benchmark::State& state) {
    Load(state, state.range(0) != 0);
    SeedCreationRandom(1);
    ResetTimetableBuild();
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
    RecountPlacementStats();
    BoardCheckpoint created;
    created.Take();
    for (auto _ : state) {
        state.PauseTiming();
        created.Restore();
        RecountPlacementStats();
        state.ResumeTiming();
        g_improveMode = 0;
        benchmark::DoNotOptimize(RunImprovementPass(kPassOptimise, 0, 0));
    }
    FreeDataModel();
}
BENCHMARK(BM_OptimisePass)->ArgName("limits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadDataSet(benchmark::State& state) {
    const std::string& folder = SchoolFolder(state.range(0) != 0);
    for (auto _ : state) {
        tools::LoadedDataSet loaded;
        benchmark::DoNotOptimize(tools::LoadDataSet(folder, &loaded));
        state.PauseTiming();
        FreeDataModel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDataSet)->ArgName("limits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveDataSet(benchmark::State& state) {
    const bool limits = state.range(0) != 0;
    tools::LoadedDataSet loaded;
    tools::LoadDataSet(SchoolFolder(limits), &loaded);
    const std::string out =
        (std::filesystem::temp_directory_path() / "kvr_bench_saved_school").string();
    for (auto _ : state) benchmark::DoNotOptimize(tools::SaveDataSet(out, loaded));
    FreeDataModel();
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_SaveDataSet)->ArgName("limits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The folder the exit save writes into: on the disk the project is built on
// (a memory file system would hide the waits for the disk being measured),
// or KVR_BENCH_DIR.
std::string DiskFolder() {
    const char* chosen = std::getenv("KVR_BENCH_DIR");
    return (std::filesystem::path(chosen != nullptr && *chosen != '\0' ? chosen
                                                                       : KVR_BENCH_DISK_DIR) /
            "kvr_bench_exit_save")
        .string();
}

// Files flushed and how many times the save waited for the disk: each run
// of flushes ended by the renames it allows.
int g_flushes = 0;
int g_flushRuns = 0;
bool g_inFlushRun = false;
bool CountFlushes(FileOp op, std::string_view) {
    if (op == FileOp::kSync) {
        ++g_flushes;
        if (!g_inFlushRun) ++g_flushRuns;
        g_inFlushRun = true;
    } else if (op == FileOp::kRename) {
        g_inFlushRun = false;
    }
    return true;
}

void MarkEveryKindModified() {
    for (int n = 2; n <= 20; ++n) {
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 1;
    }
}

// The program's whole save as at exit: every kind written into the data-set
// folder, each file flushed to the disk before it replaces the one of before.
void BM_SaveAllMasterData(benchmark::State& state) {
    const bool limits = state.range(0) != 0;
    const std::string folder = DiskFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(SchoolFolder(limits), folder);
    tools::LoadedDataSet loaded;
    const std::string problem = tools::LoadDataSet(folder, &loaded);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    g_flushes = g_flushRuns = 0;
    g_inFlushRun = false;
    MarkEveryKindModified();
    SetFileOpHook(CountFlushes);
    SaveAllMasterData();
    SetFileOpHook(nullptr);
    for (auto _ : state) {
        MarkEveryKindModified();
        benchmark::DoNotOptimize(SaveAllMasterData());
    }
    state.counters["files"] = g_flushes;
    state.counters["disk_waits"] = g_flushRuns;
    state.SetLabel(folder);
    FreeDataModel();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAllMasterData)->ArgName("limits")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
