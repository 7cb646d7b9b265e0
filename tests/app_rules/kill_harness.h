// Kills a whole-data-set save at each of its file operations (a write, a
// close, a flush, a link, a rename, a remove), or makes that operation fail,
// then runs the program's next start and a save, and counts what was lost.
// Kills are real: the save runs in a child process that ends on the spot,
// with no destructor or clean-up running after it.
#pragma once

#include <string>
#include <vector>

#include "data_set_session.h"

namespace kvr::test {

struct KillHarnessFigures {
    int operations = 0;  // file operations of one whole save
    int kills = 0;       // saves killed
    int failures = 0;    // saves with one operation failing
    int filesLost = 0;   // data files missing or not as they were after the next start and save
    int untoldRecoveries = 0;  // data files missing after a kill that the next start did not name
    int leftovers = 0;         // temporary files still there after the next save
    std::vector<std::string> faults;  // what went wrong, one line each (the first few)
};

struct KillHarnessOptions {
    // Every operation but writes is tried; of the writes, every stride-th.
    int writeStride = 1;
    bool kill = true;
    bool fail = true;
};

// Runs the harness on a copy of the sample set inside workFolder.
KillHarnessFigures RunKillHarness(const SampleSet& set, const std::string& workFolder,
                                  const KillHarnessOptions& options);

}  // namespace kvr::test
