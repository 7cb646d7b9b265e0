// A start or a save killed, or failing, at any of its file operations costs
// no record and no placement: a subset of the operations (every few, and of
// the writes among them fewer) for both samples, and fewer kills on a file
// system without hard links. scripts/kill-harness runs them all. Slow on
// purpose: each kill is a start or save of a whole data set, and so each
// step on each sample is a test of its own, which the run deals out into
// parts (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "kill_harness.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

class KillHarness : public ModelTest {};

void ExpectNothingLost(const KillHarnessFigures& figures, int fewestTried = 10) {
    if (fewestTried > 0) {
        EXPECT_GT(figures.operations, 5);
    }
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

// One step of the harness on one sample, tried at every stride-th
// operation, of the writes every tenth.
struct Case {
    const char* name;    // the test's name
    std::size_t sample;  // of SampleSets()
    const char* phase;
    int stride;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

KillHarnessFigures RunPhase(const Case& c, bool secondKill) {
    MemoryFolder work;
    KillHarnessOptions options;
    options.stride = c.stride;
    options.writeStride = 10;
    options.secondKill = secondKill;
    options.phase = c.phase;
    return RunKillHarness(SampleSets()[c.sample], work.path(), options);
}

constexpr std::size_t kJuniorHigh = 0, kHighSchool = 1;

class StartOrSave : public KillHarness, public testing::WithParamInterface<Case> {};

TEST_P(StartOrSave, KilledOrFailingAnywhereLosesNoRecordOrPlacement) {
    ExpectNothingLost(RunPhase(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(KillHarness, StartOrSave,
                         testing::Values(Case{"JuniorHighStart", kJuniorHigh, "start", 3},
                                         Case{"JuniorHighSave", kJuniorHigh, "save", 3},
                                         Case{"HighSchoolStart", kHighSchool, "start", 3},
                                         Case{"HighSchoolSave", kHighSchool, "save", 3}),
                         CaseName);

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
// teacher deleted and another added in one visit, each list closed in
// turn. Fewer points than the full harness, and the second sample only.
class OtherStep : public KillHarness, public testing::WithParamInterface<Case> {};

TEST_P(OtherStep, ReadFailingOrEndedAnywhereLosesNoRecord) {
    ExpectNothingLost(RunPhase(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(
    KillHarness, OtherStep,
    testing::Values(Case{"StartWithAReadFailing", kHighSchool, "start with a read failing", 2},
                    Case{"StartAfterACutCommit", kHighSchool, "start after a cut commit", 3},
                    Case{"Import", kHighSchool, "import", 17},
                    Case{"Export", kHighSchool, "export", 7},
                    Case{"SpanDivision", kHighSchool, "span division", 5},
                    Case{"SpanChange", kHighSchool, "span change", 5},
                    Case{"SpanChangeFromTwoWeeks", kHighSchool, "span change from two weeks", 7},
                    Case{"CycleChange", kHighSchool, "cycle change", 5},
                    Case{"CycleChangeToOneWeek", kHighSchool, "cycle change to one week", 5},
                    Case{"DeletesThenExit", kHighSchool, "deletes then exit", 17},
                    Case{"DeletesTimetableSaveExit", kHighSchool, "deletes, timetable save, exit",
                         19},
                    Case{"SpansAfterDeletes", kHighSchool, "spans after deletes", 13},
                    Case{"SpansAfterASequence", kHighSchool, "spans after a sequence", 17}),
    CaseName);

// A save, an exit save after deletes and a cycle change killed where they
// leave the next start a step to finish or undo, and that start killed in
// turn at each of its operations until it has said so: a third start
// finds every step done as told, and each was told by one of the two.
class StepLeftToAStart : public KillHarness, public testing::WithParamInterface<Case> {};

TEST_P(StepLeftToAStart, IsToldThoughThatStartWasKilledBeforeItSpoke) {
    const KillHarnessFigures figures = RunPhase(GetParam(), true);
    EXPECT_GT(figures.stepsToTell, 0);
    EXPECT_GT(figures.secondKills, figures.stepsToTell);
    ExpectNothingLost(figures, 1);
}

INSTANTIATE_TEST_SUITE_P(
    KillHarness, StepLeftToAStart,
    testing::Values(Case{"JuniorHighSave", kJuniorHigh, "save", 7},
                    Case{"JuniorHighCycleChange", kJuniorHigh, "cycle change", 3},
                    Case{"JuniorHighDeletesThenExit", kJuniorHigh, "deletes then exit", 13},
                    Case{"HighSchoolSave", kHighSchool, "save", 7},
                    Case{"HighSchoolCycleChange", kHighSchool, "cycle change", 3},
                    Case{"HighSchoolDeletesThenExit", kHighSchool, "deletes then exit", 13}),
    CaseName);

// Every step that copies files, with one of its reads ending early (nothing
// read, and no error, as from a file another program cuts while it is
// read): a save's staged commit and its backups, a start taking backups
// back, an import, a span division, a span added, a span's change, the
// whole year's cycle change both ways, the exit after deletes and the
// carrying into two spans; both samples, with hard links and without. No
// cut file is put in place, no record is lost, and a step that did not
// come through says so. Every few reads.
struct EarlyEndCase {
    const char* name;
    const char* phase;
    int stride;
};

void PrintTo(const EarlyEndCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadEndedEarly : public KillHarness, public testing::WithParamInterface<EarlyEndCase> {};

TEST_P(ReadEndedEarly, PutsNoCutCopyInPlaceAndIsToldWhereItStopped) {
    const EarlyEndCase& c = GetParam();
    int ended = 0;
    for (const SampleSet& set : SampleSets()) {
        for (const bool noHardLinks : {false, true}) {
            SCOPED_TRACE(std::string(set.name) + (noHardLinks ? " without hard links" : ""));
            MemoryFolder work;
            KillHarnessOptions options;
            options.endReads = true;
            options.stride = c.stride;
            options.noHardLinks = noHardLinks;
            options.phase = c.phase;
            const KillHarnessFigures figures = RunKillHarness(set, work.path(), options);
            ended += figures.endedReads;
            EXPECT_EQ(figures.recordsLost, 0);
            EXPECT_EQ(figures.untoldRefusals, 0);
            ExpectNothingLost(figures, 0);
        }
    }
    EXPECT_GT(ended, 4);
}

INSTANTIATE_TEST_SUITE_P(
    KillHarness, ReadEndedEarly,
    testing::Values(EarlyEndCase{"Save", "save", 4},
                    EarlyEndCase{"StartAfterACutCommit", "start after a cut commit", 2},
                    EarlyEndCase{"Import", "import", 20},
                    EarlyEndCase{"SpanDivision", "span division", 3},
                    EarlyEndCase{"SpanAdd", "span add", 4},
                    EarlyEndCase{"SpanChange", "span change", 6},
                    EarlyEndCase{"CycleChange", "cycle change", 3},
                    EarlyEndCase{"CycleChangeToOneWeek", "cycle change to one week", 4},
                    EarlyEndCase{"DeletesThenExit", "deletes then exit", 6},
                    EarlyEndCase{"SpansAfterDeletes", "spans after deletes", 30}),
    [](const testing::TestParamInfo<EarlyEndCase>& info) { return std::string(info.param.name); });

class WithoutHardLinks : public KillHarness, public testing::WithParamInterface<const char*> {};

TEST_P(WithoutHardLinks, NoKillLeavesACutBackup) {
    MemoryFolder work;
    KillHarnessOptions options;
    options.stride = 5;
    options.writeStride = 40;
    options.fail = false;
    options.noHardLinks = true;
    options.phase = GetParam();
    // The start makes few writes: a few of them are tried.
    ExpectNothingLost(RunKillHarness(SampleSets()[kHighSchool], work.path(), options), 2);
}

INSTANTIATE_TEST_SUITE_P(KillHarness, WithoutHardLinks, testing::Values("start", "save"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "start" ? "Start" : "Save";
                         });

}  // namespace
}  // namespace kvr::test
