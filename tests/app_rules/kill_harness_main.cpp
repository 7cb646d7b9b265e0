// kill-harness [WRITE-STRIDE [STEP]]: kills (and fails) the start, a whole-data-set
// save, a start with backups to take back, an import, an export, a span
// division, a span change, the cycle change and a teacher's deletes with
// the exit of each sample at every file operation, fails
// each read of a start, with hard links and without, runs the next start and
// a save after each, and prints the figures. Exits non-zero when anything was
// lost. STEP names one step alone ("span change", "span division", ...).
// kill-harness early-ends [STRIDE [STEP]]: each step with each of its reads
// (every STRIDE-th) ending early once instead, nothing read and no error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_model.h"
#include "kill_harness.h"
#include "model_fixture.h"

namespace {

using namespace kvr::test;

// Every step with each of its reads ending early in turn (every stride-th),
// or only the step named, with hard links and without, each step on a
// fresh run of the harness: 0 when nothing was cut, lost or left untold.
int EndReadsEarly(int stride, const char* only) {
    const char* const steps[] = {"start",
                                 "save",
                                 "start with a read failing",
                                 "start after a cut commit",
                                 "import",
                                 "export",
                                 "span division",
                                 "span add",
                                 "span change",
                                 "span change from two weeks",
                                 "cycle change",
                                 "cycle change to one week",
                                 "deletes then exit",
                                 "deletes, timetable save, exit",
                                 "spans after deletes"};
    KillHarnessOptions options;
    options.endReads = true;
    options.stride = stride;
    int lost = 0;
    for (const bool noHardLinks : {false, true}) {
        options.noHardLinks = noHardLinks;
        for (const SampleSet& set : SampleSets()) {
            KillHarnessFigures all;
            for (const char* step : steps) {
                if (only != nullptr && std::string(only) != step) continue;
                options.phase = step;
                MemoryFolder work;
                const KillHarnessFigures f = RunKillHarness(set, work.path(), options);
                std::printf(
                    "%s%s %s: %d reads ended early; files lost %d, records lost %d, backups cut "
                    "%d, steps not made and untold %d, told untruthfully %d; undone %d, "
                    "finished %d\n",
                    set.name, noHardLinks ? " (no hard links)" : "", step, f.endedReads,
                    f.filesLost, f.recordsLost, f.cutBackups, f.untoldRefusals, f.untruthful,
                    f.foundBefore, f.foundAfter);
                for (const std::string& fault : f.faults) std::printf("  %s\n", fault.c_str());
                all.endedReads += f.endedReads;
                all.filesLost += f.filesLost;
                all.recordsLost += f.recordsLost;
                all.placementsLost += f.placementsLost;
                all.cutBackups += f.cutBackups;
                all.lostBackups += f.lostBackups;
                all.untoldRecoveries += f.untoldRecoveries;
                all.leftovers += f.leftovers;
                all.untruthful += f.untruthful;
                all.spansDisagreeing += f.spansDisagreeing;
                all.untoldRefusals += f.untoldRefusals;
                all.foundBefore += f.foundBefore;
                all.foundAfter += f.foundAfter;
                lost += static_cast<int>(f.faults.size());
            }
            const KillHarnessFigures& f = all;
            std::printf(
                "%s%s, reads ending early: %d reads ended early; files lost %d, records lost %d, "
                "placements lost %d, backups cut %d, backups lost %d, recoveries untold %d, "
                "temporary files left %d, told untruthfully %d, spans disagreeing %d, steps not "
                "made and untold %d; the next start found the step undone %d times, finished %d "
                "times\n",
                set.name, noHardLinks ? " (no hard links)" : "", f.endedReads, f.filesLost,
                f.recordsLost, f.placementsLost, f.cutBackups, f.lostBackups, f.untoldRecoveries,
                f.leftovers, f.untruthful, f.spansDisagreeing, f.untoldRefusals, f.foundBefore,
                f.foundAfter);
            lost += f.filesLost + f.recordsLost + f.placementsLost + f.cutBackups + f.lostBackups +
                    f.untoldRecoveries + f.leftovers + f.untruthful + f.spansDisagreeing +
                    f.untoldRefusals;
        }
    }
    return lost;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kvr::test;
    ResetModelSettings();
    if (argc > 1 && std::string(argv[1]) == "early-ends") {
        const int lost = EndReadsEarly(argc > 2 ? std::max(1, std::atoi(argv[2])) : 1,
                                       argc > 3 ? argv[3] : nullptr);
        kvr::FreeDataModel();
        return lost == 0 ? 0 : 1;
    }
    KillHarnessOptions options;
    if (argc > 1) options.writeStride = std::max(1, std::atoi(argv[1]));
    if (argc > 2) options.phase = argv[2];
    int lost = 0;
    for (const bool noHardLinks : {false, true}) {
        options.noHardLinks = noHardLinks;
        for (const SampleSet& set : SampleSets()) {
            MemoryFolder work;
            const KillHarnessFigures f = RunKillHarness(set, work.path(), options);
            std::printf(
                "%s%s: %d file operations per start, %d per save, %d tried in all; %d kills, "
                "%d failures injected; files lost %d, records lost %d, placements lost %d, "
                "backups cut %d, backups lost %d, recoveries untold %d, temporary files left "
                "%d, told untruthfully %d, spans disagreeing %d; the next start found the step "
                "undone %d times, finished %d times\n",
                set.name, noHardLinks ? " (no hard links)" : "", f.startOperations,
                f.saveOperations, f.operations, f.kills, f.failures, f.filesLost, f.recordsLost,
                f.placementsLost, f.cutBackups, f.lostBackups, f.untoldRecoveries, f.leftovers,
                f.untruthful, f.spansDisagreeing, f.foundBefore, f.foundAfter);
            for (const std::string& fault : f.faults) std::printf("  %s\n", fault.c_str());
            lost += f.filesLost + f.placementsLost + f.cutBackups + f.lostBackups +
                    f.untoldRecoveries + f.leftovers + f.untruthful + f.untoldSteps +
                    f.spansDisagreeing + static_cast<int>(f.faults.size());
        }
    }
    // Each step left for a start to finish or undo, with that start killed
    // in turn before it has told of it, and a third start.
    options.noHardLinks = false;
    options.secondKill = true;
    for (const SampleSet& set : SampleSets()) {
        for (const char* phase : {"save", "cycle change", "cycle change to one week", "import",
                                  "deletes then exit", "deletes, timetable save, exit"}) {
            if (argc > 2 && std::string(phase) != argv[2]) continue;
            options.phase = phase;
            MemoryFolder work;
            const KillHarnessFigures f = RunKillHarness(set, work.path(), options);
            std::printf(
                "%s %s, the next start killed too: %d steps left to a start, %d starts killed "
                "after them; steps told by nobody %d, told twice %d; files lost %d, records "
                "lost %d, placements lost %d, told untruthfully %d\n",
                set.name, phase, f.stepsToTell, f.secondKills, f.untoldSteps, f.toldTwice,
                f.filesLost, f.recordsLost, f.placementsLost, f.untruthful);
            for (const std::string& fault : f.faults) std::printf("  %s\n", fault.c_str());
            lost += f.filesLost + f.placementsLost + f.untoldSteps + f.untruthful +
                    static_cast<int>(f.faults.size());
        }
    }
    kvr::FreeDataModel();
    return lost == 0 ? 0 : 1;
}
