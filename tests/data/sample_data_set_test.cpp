// The junior-high sample data set: every kind loads through the load and
// save dispatch and is written back byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/event_rec.h"
#include "data/master_data_files.h"
#include "data/piece_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

const char* const kSampleFiles[] = {
    "KVRCODB0.DAT", "KVRLCOB0.DAT", "KVRTEAB0.DAT", "KVRCLAB0.DAT", "KVRROMB0.DAT", "KVRLESB0.DAT",
    "KVRSPEB0.DAT", "KVRPIEB0.DAT", "KVRGRAB0.DAT", "KVRAFFB0.DAT", "KVRMEEB0.DAT", "KVRATRB0.DAT",
    "KVRRULB0.DAT", "KVREVTB0.DAT", "KVRSBJB0.DAT", "KVRBAS00.DAT",
};

class SampleDataSet : public ModelTest {
  protected:
    // Loads the sample as the program starts on it: basic settings, the
    // model sized by them, then every master-data kind in load order.
    void LoadSample() { ASSERT_EQ(LoadDataSet(SampleFolder()), 0); }
};

TEST_F(SampleDataSet, LoadsEveryKindAndSavesItByteForByte) {
    LoadSample();
    EXPECT_EQ(g_gradeCount, 3);
    EXPECT_EQ(g_classCount, 6);
    EXPECT_EQ(g_teacherCount, 12);
    EXPECT_EQ(g_roomCount, 5);
    ASSERT_EQ(g_eventCount, 5);
    // The summer holidays: a whole-school long break over 21 July to 31 August.
    const EventRec& summer = g_events[4];
    EXPECT_EQ(summer.flag, 1);
    EXPECT_EQ(summer.gradeMarks, 1);
    EXPECT_EQ(summer.firstDay, SchoolYearDay(7, 21));
    EXPECT_EQ(summer.lastDay, SchoolYearDay(8, 31));
    TempFolder out;
    g_spanDir = out.path();
    for (int n = 2; n <= 20; ++n) {
        if (n >= 16 && n <= 19) continue;  // the high-school kinds
        EXPECT_EQ(SaveMasterData(n), 0) << "save number " << n;
    }
    ASSERT_EQ(WriteBasicSettingsFile(out.path(), g_kindBaseNames[kBasicSettingsBase]), 0);
    for (const char* name : kSampleFiles) {
        EXPECT_EQ(ReadBytes(out.File(name)), ReadBytes(SampleFolder() + "/" + name)) << name;
    }
}

TEST_F(SampleDataSet, HoldsEveryKindOfPiece) {
    LoadSample();
    bool seen[5] = {};
    for (int n = 0; n < g_pieceCount; ++n) {
        const PieceRec& p = g_pieces[n];
        if (p.code[0] != 'P') continue;
        seen[0] = seen[0] || p.kind == 1;
        seen[1] = seen[1] || p.kind == 2 || p.kind == 4;
        seen[2] = seen[2] || (p.classRows > 1 && p.subjectCode[0] == 'L');
        seen[3] = seen[3] || p.subjectCode[0] == 'J';
        seen[4] = seen[4] || p.kind >= 51;
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // Loading marks nothing modified: the sample is in the current layout.
    EXPECT_EQ(SaveModifiedMasterData(), 0);
    EXPECT_EQ(g_piecesModified + g_teachersModified + g_subjectsModified, 0);
}

TEST_F(SampleDataSet, EventsAreReadAgainOnlyWhileAReloadIsPending) {
    LoadSample();
    g_spanDir = SampleFolder();
    const std::uint32_t marks = g_events[0].classMarks[0];
    g_events[0].classMarks[0] = ~marks;  // as a stale reorder would leave them

    EXPECT_FALSE(ReloadEventsIfPending());
    EXPECT_EQ(g_events[0].classMarks[0], ~marks);

    g_eventsReloadPending = 1;
    EXPECT_TRUE(ReloadEventsIfPending());
    EXPECT_EQ(g_events[0].classMarks[0], marks);
    EXPECT_EQ(g_eventCount, 5);
    EXPECT_EQ(g_eventsReloadPending, 0);
}

}  // namespace
}  // namespace kvr::test
