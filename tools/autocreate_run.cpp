/*
 * Runs one automatic creation from a data set folder to a timetable file. The engine takes its
 * input from global state, so the order matters: the data set is loaded, the generator seeded, the
 * board emptied and scored, and the options stored before the creation command runs. The
 * optimisation loop then works on the board that the command left.
 */
#include "autocreate_run.h"

#include <filesystem>
#include <system_error>

#include "construction/auto_create.h"
#include "construction/creation_runs.h"
#include "construction/engine_random.h"
#include "construction/rescore.h"
#include "construction/special_subject_pieces.h"
#include "construction/timetable_files.h"
#include "data/settings.h"
#include "data_set_io.h"

namespace kvr::tools {

std::string RunAutoCreateToFile(const std::string& dataSet, const AutoCreateSettings& settings,
                                const std::string& out, AutoCreateOutcome* outcome,
                                MillisecondClock clock) {
    *outcome = AutoCreateOutcome{};
    // Only the timetable is asked for: an elective group expanded on the way
    // stays in memory and the data set is left as it was.
    SetExpandedGroupsSaved(false);
    LoadedDataSet loaded;
    const std::string problem = LoadDataSet(dataSet, &loaded);
    if (!problem.empty()) return problem;

    // Started after the load and read before the file is written, so neither counts in the time.
    const double started = clock != nullptr ? clock() : 0;
    SeedCreationRandom(settings.seed);
    ResetTimetableBuild();
    RescoreBoard();
    g_autoCreateOption = settings.create;
    g_swapOption = settings.swap;
    g_stopRedCount = settings.stopRed;
    outcome->week = g_weekMode == 3 ? settings.week : 0;
    RunAutoCreateCommand(outcome->week);
    if (settings.optimise) outcome->optimisePasses = RunOptimiseLoop(outcome->week);
    if (clock != nullptr) outcome->milliseconds = clock() - started;

    // The writer takes a folder and a base name: "out/A.TXT" becomes "out/" and "A", the given
    // extension being dropped, and a bare name goes to the current folder. A folder that could not
    // be created shows up as a failed write.
    const std::filesystem::path path(out);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (WriteTimetableFile(folder + "/", path.stem().string(), 0) != 0) {
        return "cannot write " + out;
    }
    return {};
}

}  // namespace kvr::tools
