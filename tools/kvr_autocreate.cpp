// kvr-autocreate DATASET [--seed N] [--options C,S,R[,W]] [--optimise]
//                [--out FILE]
// Loads the data set folder, runs automatic creation as the creation
// console does (with its default options unless told otherwise), and the
// optimisation loop when asked, writes the timetable file and prints one
// line of statistics.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "autocreate_run.h"
#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/swap_cells.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "labels/engine_settings.h"

namespace {

struct Options {
    std::string dataSet;
    std::string out = "AUTO.KVR";
    kvr::tools::AutoCreateSettings settings;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: kvr-autocreate DATASET [--seed N] [--options C,S,R[,W]] [--optimise]\n"
                 "                      [--out FILE]\n"
                 "  C creation 1 all, 2 Saturday pieces only, 0 none (default 1)\n"
                 "  S swaps 1 once, 2 repeated, 0 none (default 1)\n"
                 "  R red units at which repeated swaps stop, 0-999 (default 0)\n"
                 "  W week 0 or 1 (default 0)\n"
                 "  FILE the timetable file to write (default AUTO.KVR)\n");
    return 2;
}

bool ParseNumber(const char* text, int low, int high, int* value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || number < low || number > high) return false;
    *value = static_cast<int>(number);
    return true;
}

bool ParseOptions(const std::string& text, Options* options) {
    kvr::tools::AutoCreateSettings& s = options->settings;
    int* fields[] = {&s.create, &s.swap, &s.stopRed, &s.week};
    const int limits[][2] = {{0, 2}, {0, 2}, {0, 999}, {0, 1}};
    std::size_t begin = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', begin);
        const std::string field = text.substr(begin, comma - begin);
        if (!ParseNumber(field.c_str(), limits[i][0], limits[i][1], fields[i])) return false;
        if (comma == std::string::npos) return i >= 2;
        begin = comma + 1;
    }
    return false;
}

bool ParseArguments(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            int seed = 0;
            if (!ParseNumber(argv[++i], 0, 0x7FFFFFFF, &seed)) return false;
            options->settings.seed = static_cast<std::uint32_t>(seed);
        } else if (arg == "--options" && hasValue) {
            if (!ParseOptions(argv[++i], options)) return false;
        } else if (arg == "--out" && hasValue) {
            options->out = argv[++i];
        } else if (arg == "--optimise") {
            options->settings.optimise = true;
        } else if (!arg.empty() && arg[0] != '-' && options->dataSet.empty()) {
            options->dataSet = arg;
        } else {
            return false;
        }
    }
    return !options->dataSet.empty();
}

// Class cells of the week at or above the absolute threshold.
int RedCells(int week) {
    using namespace kvr;
    int first = 1, last = 1;
    SwapWeekDays(week, &first, &last);
    int red = 0;
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = first; day <= last; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                if (GetClassCellPiece(cls, day, period) > 0 &&
                    GetClassCellState(cls, day, period) >= g_absoluteThreshold) {
                    ++red;
                }
            }
        }
    }
    return red;
}

// Wall-clock milliseconds (<chrono> does not compile under the Shift-JIS
// execution character set).
double NowMs() {
    std::timespec ts{};
    std::timespec_get(&ts, TIME_UTC);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

// The model stays allocated to the end: the system takes a process's memory
// back at once, far faster than the model's blocks are freed one by one.
int main(int argc, char** argv) {
    using namespace kvr;
    Options options;
    if (!ParseArguments(argc, argv, &options)) return Usage();

    tools::AutoCreateOutcome outcome;
    const std::string problem =
        tools::RunAutoCreateToFile(options.dataSet, options.settings, options.out, &outcome, NowMs);
    if (!problem.empty()) {
        std::fprintf(stderr, "kvr-autocreate: %s\n", problem.c_str());
        return 1;
    }

    const int w = outcome.week == 1 ? 1 : 0;
    int counts[kStatCounters] = {};
    for (int group = 0; group < 2; ++group) {
        for (int k = 0; k < kStatCounters; ++k) counts[k] += g_placementStats[w][group][k];
    }
    // The state names in UTF-8 for the terminal (the sources compile to
    // Shift-JIS).
    std::printf(
        "\xe6\x9c\xaa\xe5\xae\x9a %d  \xe7\xa2\xba\xe5\xae\x9a %d  \xe2\x97\x8b %d  "
        "\xe2\x96\xb3 %d  \xc3\x97 %d  \xe4\xb8\x8d\xe5\x8f\xaf %d  red cells %d  passes %d+%d  "
        "time %.1f ms\n",
        counts[kStatUndecided], counts[kStatConfirmed], counts[kStatGood], counts[kStatConsider],
        counts[kStatAbsolute], counts[kStatImpossible], RedCells(w), g_autoCreatePasses,
        outcome.optimisePasses, outcome.milliseconds);
    return 0;
}
