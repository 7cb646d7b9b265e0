// How good the timetables of automatic creation are, beside how fast it is:
// over seeds 1-20, the red cells, the hard violations by condition and the
// copies left unplaced, with and without the optimisation loop, on both
// samples and the generated schools. Each seed starts from the data set as
// it was written (a run changes pieces' kinds), as kvr-autocreate does. The
// figures are counters; the time is that of all twenty runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "construction/auto_create.h"
#include "construction/board_checkpoint.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "labels/engine_settings.h"
#include "construction/improvement_pass.h"
#include "construction/piece_shape.h"
#include "construction/rescore.h"
#include "construction/swap_cells.h"
#include "data/data_model.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "data_set_io.h"
#include "school_generator.h"

namespace kvr::bench {
namespace {

constexpr int kSeeds = 20;

// The violation bits by the names the counters carry.
constexpr std::array<const char*, 16> kConditionNames = {
    "teacher_clash", "teacher_x", "teacher_rather_not", "teacher_run",  "teacher_daily",
    "room_full",     "room_x",    "same_piece",         "same_subject", "same_area",
    "lunch",         "spread",    "part_time",          "subject_attr", "subject_pair",
    "same_teacher"};

struct School {
    const char* name;
    SchoolShape (*shape)();  // nullptr: a bundled sample
};
const School kSchools[] = {
    {"junior-high", nullptr},           {"high-school", nullptr},
    {"large", LargeHighSchool},         {"limit", LimitSchool},
    {"constrained", ConstrainedSchool}, {"joint-lessons", JointLessonSchool},
};

std::string Folder(const School& school) {
    if (school.shape == nullptr) return std::string(KVR_SAMPLES_DIR) + "/" + school.name;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("kvr_quality_" + std::string(school.name)))
            .string();
    std::filesystem::remove_all(folder);
    BuildSchool(school.shape());
    WriteSchool(folder);
    FreeDataModel();
    return folder;
}

// What one run left.
struct Outcome {
    int redCells = 0;
    int unplaced = 0;
    std::array<int, 16> hard{};  // hard violations in red cells, by bit
};

Outcome Measure() {
    Outcome outcome;
    int firstDay = 1, lastDay = 1;
    SwapWeekDays(0, &firstDay, &lastDay);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = firstDay; day <= lastDay; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetClassCellPiece(cls, day, period) <= 0) continue;
                const int state = GetClassCellState(cls, day, period);
                if (state < g_absoluteThreshold) continue;
                ++outcome.redCells;
                const int bits = g_classCellFlags[GridIndex(cls, day, period) - 1];
                for (int k = 0; k < 16; ++k) {
                    const int bit = 1 << k;
                    if ((bits & bit) != 0 && ViolationPriority(bit, state) >= g_absoluteThreshold)
                        ++outcome.hard[static_cast<std::size_t>(k)];
                }
            }
        }
    }
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        if (IsPieceHead(piece)) outcome.unplaced += g_remainingCounts[piece - 1] & 0xFF;
    }
    return outcome;
}

double Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (values[(n - 1) / 2] + values[n / 2]) / 2.0;
}

void BM_Quality(benchmark::State& state) {
    const School& school = kSchools[state.range(0)];
    const bool optimise = state.range(1) != 0;
    const std::string folder = Folder(school);
    std::vector<int> red, unplaced;
    std::array<int, 16> hard{};
    int lowered = 0, moreRed = 0;
    for (auto _ : state) {
        red.clear();
        unplaced.clear();
        hard.fill(0);
        lowered = moreRed = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            state.PauseTiming();
            tools::LoadedDataSet loaded;
            const std::string problem = tools::LoadDataSet(folder, &loaded);
            if (!problem.empty()) {
                state.SkipWithError(problem.c_str());
                return;
            }
            SeedCreationRandom(static_cast<std::uint32_t>(seed));
            ResetTimetableBuild();
            RescoreBoard();
            ResetAutoCreateOptions();
            state.ResumeTiming();
            RunAutoCreateCommand(0);
            if (optimise) {
                state.PauseTiming();
                const BoardQuality created = MeasureRescoredWeek(0);
                state.ResumeTiming();
                RunOptimiseLoop(0);
                state.PauseTiming();
                const BoardQuality optimised = MeasureRescoredWeek(0);
                if (optimised.red > created.red) ++moreRed;
                if (optimised.red < created.red ||
                    (optimised.red == created.red && optimised.total < created.total)) {
                    ++lowered;
                }
                state.ResumeTiming();
            }
            state.PauseTiming();
            const Outcome outcome = Measure();
            red.push_back(outcome.redCells);
            unplaced.push_back(outcome.unplaced);
            for (std::size_t k = 0; k < hard.size(); ++k) hard[k] += outcome.hard[k];
            FreeDataModel();
            state.ResumeTiming();
        }
    }
    state.counters["red_median"] = Median(red);
    state.counters["red_best"] = *std::min_element(red.begin(), red.end());
    state.counters["unplaced_median"] = Median(unplaced);
    state.counters["unplaced_best"] = *std::min_element(unplaced.begin(), unplaced.end());
    state.counters["unplaced_seeds"] = static_cast<double>(
        std::count_if(unplaced.begin(), unplaced.end(), [](int n) { return n > 0; }));
    // Summed over the seeds, each condition that was broken at all.
    for (std::size_t k = 0; k < hard.size(); ++k) {
        if (hard[k] > 0) state.counters[std::string("hard_") + kConditionNames[k]] = hard[k];
    }
    if (optimise) {
        // Seeds where the loop lowered the red units or the penalty total
        // that creation left, and where it left more red units.
        state.counters["optimise_lowered"] = lowered;
        state.counters["optimise_more_red"] = moreRed;
    }
    state.SetLabel(school.name);
}
BENCHMARK(BM_Quality)
    ->ArgNames({"school", "optimise"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kvr::bench
