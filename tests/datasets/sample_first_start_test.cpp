// A newcomer's first start of a bundled sample: the sample ships its
// timetable under a name beside the work copy, so nothing counts as unsaved
// work. Whatever the data-set choice marks, the start tells nothing, keeps
// nothing under a name of its own, and neither leaving nor the switch to the
// print sheets asks about unsaved work.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_rules/calendar_data.h"
#include "app_rules/master_save_guard.h"
#include "app_rules/startup_loader.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_sync.h"
#include "datasets/data_set_choice.h"
#include "datasets/sheets_mode.h"
#include "datasets/work_copy_guard.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

struct Sample {
    const char* folder;
    int edition;
};

class SampleFirstStart : public ModelTest, public ::testing::WithParamInterface<Sample> {
  protected:
    void TearDown() override {
        g_startupTimetableName.clear();
        g_timetableUnsaved = 0;
        FreeYearLists();
        FreeDataModel();
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
    TempFolder data;
};

TEST_P(SampleFirstStart, TellsNothingAndKeepsNothing) {
    const fs::path sample = fs::path(KVR_SAMPLES_DIR) / GetParam().folder;
    // The named timetable is the work copy's placements, byte for byte.
    EXPECT_EQ(ReadBytes((sample / "SAMPLE.KVR").string()),
              ReadBytes((sample / "TEMP9999.KVR").string()));
    for (const char* chosen : {"", "TEMP9999.KVR", "SAMPLE.KVR"}) {
        SCOPED_TRACE(chosen);
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(sample))
            if (entry.path().extension() != ".py")
                fs::copy_file(entry.path(), FsPath(data.path()) / entry.path().filename());
        FreeYearLists();
        FreeDataModel();
        g_schoolKind = GetParam().edition;
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
        ASSERT_EQ(LoadStartupDataSet(), 1);
        ASSERT_EQ(LoadCalendarData(), 1);
        g_timetableUnsaved = 0;
        g_startupTimetableName = chosen;
        host.shown.clear();
        ASSERT_EQ(LoadStartupTimetable(), 1);
        EXPECT_TRUE(host.shown.empty()) << host.shown.front().text;
        for (const auto& entry : fs::directory_iterator(FsPath(data.path())))
            EXPECT_NE(StoredName(entry.path().filename()).find("未保存作業"), 0u);
        EXPECT_FALSE(ShouldOfferWorkCopySave());
        EXPECT_FALSE(SheetsSwitchAsks());
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleFirstStart,
                         ::testing::Values(Sample{"junior-high", kJuniorHighEdition},
                                           Sample{"high-school", kHighSchoolEdition}),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             return std::string(info.param.edition == kHighSchoolEdition
                                                    ? "HighSchool"
                                                    : "JuniorHigh");
                         });

}  // namespace
}  // namespace kvr::test
