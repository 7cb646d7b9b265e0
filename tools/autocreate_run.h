// The creation runner's core: a data set folder in, a timetable file out,
// through the same steps as the creation console. Shared by kvr-autocreate
// and the tests, which run it in both builds to prove they write the same
// bytes.
#pragma once

#include <cstdint>
#include <string>

namespace kvr::tools {

// The console's automatic-creation dialog as it opens, and seed 1.
struct AutoCreateSettings {
    std::uint32_t seed = 1;
    int create = 1;   // 1 all, 2 Saturday pieces only, 0 none
    int swap = 1;     // 1 once, 2 repeated, 0 none
    int stopRed = 0;  // red units at which repeated swaps stop
    int week = 0;     // 0 or 1; only the variable two-week mode has a second
    bool optimise = false;
};

struct AutoCreateOutcome {
    int week = 0;  // the week actually built
    int optimisePasses = 0;
    double milliseconds = 0;  // creation and optimisation, by the caller's clock
};

// Milliseconds from any fixed point. The caller brings it: the Windows
// build's C runtime has no timespec_get and <chrono> does not compile under
// the Shift-JIS character set, and no timetable may depend on a clock.
using MillisecondClock = double (*)();

// Loads the data set folder, reseeds the engine's generator (its state
// otherwise carries over from earlier runs in the same process), builds
// the timetable on an empty board and writes it as out (".KVR", plus
// ".KV2" for a two-week cycle; the folder is created when missing). The
// model stays loaded, whatever happened, for the caller to read statistics
// from and then free. Without a clock the time stays 0. An empty string, or
// what went wrong.
std::string RunAutoCreateToFile(const std::string& dataSet, const AutoCreateSettings& settings,
                                const std::string& out, AutoCreateOutcome* outcome,
                                MillisecondClock clock = nullptr);

}  // namespace kvr::tools
