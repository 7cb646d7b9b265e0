// A save killed, or failing, at any of its file operations costs no record:
// a subset of the operations (every one but the writes, and some writes) for
// both samples. scripts/kill-harness runs them all.
#include <gtest/gtest.h>

#include "kill_harness.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class KillHarness : public ModelTest {};

TEST_F(KillHarness, NoSaveKilledOrFailingAnywhereLosesARecord) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        MemoryFolder work;
        KillHarnessOptions options;
        options.writeStride = 10;
        const KillHarnessFigures figures = RunKillHarness(set, work.path(), options);
        EXPECT_GT(figures.operations, 50);
        EXPECT_GT(figures.kills, 20);
        EXPECT_EQ(figures.filesLost, 0);
        EXPECT_EQ(figures.untoldRecoveries, 0);
        EXPECT_EQ(figures.leftovers, 0);
        for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace kvr::test
