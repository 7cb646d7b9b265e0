// A start or a save killed, or failing, at any of its file operations costs
// no record and no placement: a subset of the operations (every few, and of
// the writes among them fewer) for both samples, and fewer kills on a file
// system without hard links. scripts/kill-harness runs them all. Slow on
// purpose: each kill is a start or save of a whole data set.
#include <gtest/gtest.h>

#include "kill_harness.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class KillHarness : public ModelTest {};

void ExpectNothingLost(const KillHarnessFigures& figures, int fewestTried = 10) {
    EXPECT_GT(figures.operations, 5);
    EXPECT_GE(figures.kills + figures.failures, fewestTried);
    EXPECT_EQ(figures.filesLost, 0);
    EXPECT_EQ(figures.placementsLost, 0);
    EXPECT_EQ(figures.cutBackups, 0);
    EXPECT_EQ(figures.lostBackups, 0);
    EXPECT_EQ(figures.untoldRecoveries, 0);
    EXPECT_EQ(figures.leftovers, 0);
    EXPECT_EQ(figures.untruthful, 0);
    EXPECT_EQ(figures.spansDisagreeing, 0);
    EXPECT_EQ(figures.untoldSteps, 0);
    for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
}

// A phase tried at every stride-th operation, of the writes every tenth.
struct Case {
    const char* phase;
    int stride;
};

KillHarnessFigures RunPhase(const SampleSet& set, const char* phase, int stride, bool secondKill) {
    MemoryFolder work;
    KillHarnessOptions options;
    options.stride = stride;
    options.writeStride = 10;
    options.secondKill = secondKill;
    options.phase = phase;
    return RunKillHarness(set, work.path(), options);
}

TEST_F(KillHarness, NoStartOrSaveKilledOrFailingAnywhereLosesARecordOrPlacement) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        MemoryFolder work;
        KillHarnessOptions options;
        options.stride = 3;
        options.writeStride = 10;
        for (const char* phase : {"start", "save"}) {
            SCOPED_TRACE(phase);
            options.phase = phase;
            ExpectNothingLost(RunKillHarness(set, work.path(), options));
        }
    }
}

// A read failing once anywhere in a start costs no record at its save; a
// start ended before it told of the files it took back from their backups
// leaves that to the next; an import or an export ended anywhere leaves the
// data set, and each exported file, whole, and the next start tells the
// import finished or undone as the data set is; a span division or a
// change of a span ended anywhere leaves the span list and every span
// folder as before it or after it; a change of the whole year's cycle
// ended anywhere leaves the data set's files all of the old cycle or all of
// the new one, and the next start tells which it made of it; a teacher, a
// piece and a class deleted and the program left (with 時間割保存 made
// while the deleting screen was open, or without) leave the data set and
// its timetables all as before or all as after; a teacher, a class and a
// room deleted in the whole year with two spans and carried into them,
// ended anywhere, leave every span naming what the whole year names once
// the next start is done, and so do a meeting added, a grade deleted and a
// teacher deleted and another added in one visit, each list closed in turn. Fewer points than the
// full harness, and the second sample only.
TEST_F(KillHarness, NoReadFailingImportExportOrRecoveryEndedAnywhereLosesARecord) {
    const Case cases[] = {
        {"start with a read failing", 2},
        {"start after a cut commit", 3},
        {"import", 17},
        {"export", 7},
        {"span division", 5},
        {"span change", 5},
        {"span change from two weeks", 7},
        {"cycle change", 5},
        {"cycle change to one week", 5},
        {"deletes then exit", 17},
        {"deletes, timetable save, exit", 19},
        {"spans after deletes", 13},
        {"spans after a sequence", 17},
    };
    const SampleSet& set = SampleSets().back();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        ExpectNothingLost(RunPhase(set, c.phase, c.stride, false));
    }
}

// A save, an exit save after deletes and a cycle change killed where they
// leave the next start a step to finish or undo, and that start killed in
// turn at each of its operations until it has said so: a third start
// finds every step done as told, and each was told by one of the two.
TEST_F(KillHarness, AStepAStartFinishedIsToldThoughThatStartWasKilledBeforeItSpoke) {
    const Case cases[] = {{"save", 7}, {"cycle change", 3}, {"deletes then exit", 13}};
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.phase);
            const KillHarnessFigures figures = RunPhase(set, c.phase, c.stride, true);
            EXPECT_GT(figures.stepsToTell, 0);
            EXPECT_GT(figures.secondKills, figures.stepsToTell);
            ExpectNothingLost(figures, 1);
        }
    }
}

TEST_F(KillHarness, WithoutHardLinksNoKillLeavesACutBackup) {
    const SampleSet& set = SampleSets().back();
    MemoryFolder work;
    KillHarnessOptions options;
    options.stride = 5;
    options.writeStride = 40;
    options.fail = false;
    options.noHardLinks = true;
    for (const char* phase : {"start", "save"}) {
        SCOPED_TRACE(phase);
        options.phase = phase;
        // The start makes few writes: a few of them are tried.
        ExpectNothingLost(RunKillHarness(set, work.path(), options), 2);
    }
}

}  // namespace
}  // namespace kvr::test
