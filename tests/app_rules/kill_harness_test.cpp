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

void ExpectNothingLost(const KillHarnessFigures& figures) {
    EXPECT_GT(figures.startOperations, 5);
    EXPECT_GT(figures.operations, 50);
    EXPECT_GT(figures.kills, 10);
    EXPECT_EQ(figures.filesLost, 0);
    EXPECT_EQ(figures.placementsLost, 0);
    EXPECT_EQ(figures.cutBackups, 0);
    EXPECT_EQ(figures.untoldRecoveries, 0);
    EXPECT_EQ(figures.leftovers, 0);
    for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
}

TEST_F(KillHarness, NoStartOrSaveKilledOrFailingAnywhereLosesARecordOrPlacement) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        MemoryFolder work;
        KillHarnessOptions options;
        options.stride = 3;
        options.writeStride = 10;
        ExpectNothingLost(RunKillHarness(set, work.path(), options));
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
    ExpectNothingLost(RunKillHarness(set, work.path(), options));
}

}  // namespace
}  // namespace kvr::test
