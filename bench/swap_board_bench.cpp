// The swap board on the generated large high school: one drop of a piece
// onto another, with the rescore every drop ends with, and the class advice
// of one piece in hand.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/host.h"
#include "construction/auto_create.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/rescore.h"
#include "construction/swap_advice.h"
#include "construction/swap_board.h"
#include "data/data_model.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data_set_io.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

// Says Yes to every force-out question and shows nothing.
class YesHost final : public Host {
  public:
    void ShowText(std::string_view, std::string_view, MessageIcon) override {}
    void ShowNumberedMessage(int) override {}
    bool AskYesNo(std::string_view, std::string_view) override { return true; }
    void BeginProgress(std::string_view) override {}
    void StepProgress(int, int) override {}
    bool IsCancelRequested() override { return false; }
    void EndProgress() override {}
};

// The school is generated and written to the temporary folder only on the first call of a run.
// Every call then reads it back, because each benchmark frees the model at its end and the library
// may call a benchmark function several times while it settles the iteration count. Callers set
// their host first, so it is in place while the timetable is created.
void LoadCreatedSchool(benchmark::State& state) {
    static std::string folder;
    if (folder.empty()) {
        folder = (std::filesystem::temp_directory_path() / "kvr_bench_swap_school").string();
        std::filesystem::remove_all(folder);
        BuildSchool(LargeHighSchool());
        WriteSchool(folder);
        FreeDataModel();
    }
    tools::LoadedDataSet loaded;
    const std::string problem = tools::LoadDataSet(folder, &loaded);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    // The same seed before each creation starts the random draws alike, so separate calls can be
    // compared.
    SeedCreationRandom(1);
    ResetTimetableBuild();
    ResetAutoCreateOptions();
    RunAutoCreateCommand(0);
}

// Two occupied cells of class 1 on different days.
bool FindCells(int* day1, int* period1, int* day2, int* period2) {
    *day1 = 0;
    // Days count from 1, so a day1 of 0 means nothing found yet. With lessons on day 1 in periods
    // 1 and 2 and on day 2 in period 3, the result is (1, 1) and (2, 3): period 2 is passed over
    // for sharing the first day.
    for (int d = 1; d <= g_daysPerCycle; ++d) {
        for (int p = 1; p <= g_periodsPerDay; ++p) {
            if (GetClassCellPiece(1, d, p) <= 0) continue;
            if (*day1 == 0) {
                *day1 = d;
                *period1 = p;
            } else if (d != *day1) {
                *day2 = d;
                *period2 = p;
                return true;
            }
        }
    }
    // Also reached when all the lessons fall on one day; day1 and period1 are then set, day2 and
    // period2 untouched.
    return false;
}

void BM_SwapBoardDrop(benchmark::State& state) {
    YesHost host;
    ScopedHost scoped(host);
    LoadCreatedSchool(state);
    int d1 = 0, p1 = 0, d2 = 0, p2 = 0;
    if (!FindCells(&d1, &p1, &d2, &p2)) state.SkipWithError("no two lessons in class 1");
    SwapBoard board;
    for (auto _ : state) {
        board.DropGridOnGrid(1, d1, p1, 1, d2, p2);
        state.PauseTiming();
        // Undone until nothing is left to take back, with the clock stopped, so that each timed
        // drop meets the same board.
        while (board.Undo() != 0) {
        }
        RescoreBoard();
        state.ResumeTiming();
    }
    FreeDataModel();
}
BENCHMARK(BM_SwapBoardDrop)->Unit(benchmark::kMillisecond);

void BM_ClassAdvice(benchmark::State& state) {
    YesHost host;
    ScopedHost scoped(host);
    LoadCreatedSchool(state);
    int d1 = 0, p1 = 0, d2 = 0, p2 = 0;
    if (!FindCells(&d1, &p1, &d2, &p2)) state.SkipWithError("no two lessons in class 1");
    SwapBoard board;
    board.DoubleClickGrid(1, d1, p1);
    // Picked up once, ahead of the loop, so only the advice is timed.
    const int piece = board.hand();
    for (auto _ : state) benchmark::DoNotOptimize(ClassAdviceColours(piece, 1, g_daysPerCycle));
    FreeDataModel();
}
BENCHMARK(BM_ClassAdvice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
