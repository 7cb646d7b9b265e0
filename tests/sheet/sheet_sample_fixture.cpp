/*
 * Prepares the shared state for the sheet tests, loads a sample with its finished timetable and
 * compares text with golden files. SetUp and TearDown put the drawing and export globals back to
 * fixed values, since these outlive a single test. LoadSample has to run before a test builds a
 * layout from the sample's counts.
 */
#include "sheet_sample_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/paint_globals.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/span_sync.h"
#include "data/work_areas.h"
#include "labels/engine_settings.h"
#include "sheet/export_lines.h"

namespace kvr {

void SheetSampleTest::SetUp() {
    EngineTest::SetUp();
    g_sheetCharWidth = 6;
    g_sheetLineHeight = 12;
    g_drawForPrinter = 0;
    g_printPageMode = 0;
    g_exportFormat = 0;
    g_filingType = 0;
    g_printColorMode = 0;
    g_currentScreenType = 0;
    g_exportText.clear();
}

void SheetSampleTest::TearDown() {
    g_exportFormat = 0;
    g_printPageMode = 0;
    g_drawForPrinter = 0;
    g_currentScreenType = 0;
    g_prinaltoMode = 0;
    EngineTest::TearDown();
}

void SheetSampleTest::LoadSample(const std::string& sample) {
    const std::string folder = std::string(KVR_SAMPLES_DIR) + "/" + sample + "/";
    LoadDataSet(folder);
    // The timetable is read only after the data set is loaded and built, and the board is relinked
    // and rescored from what was read.
    Build();
    ASSERT_EQ(ReadTimetableFile(folder, kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    checkAtEnd_ = false;
    // The sheet screens start with every entity chosen.
    for (int kind = 5; kind < kRowFlagKinds; ++kind)
        for (int i = 0; i < g_rowFlagLengths[kind]; ++i) g_rowFlagArrays[kind][i] = 1;
}

void SheetSampleTest::ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ExpectGolden(name, text);
}

void SheetSampleTest::ExpectGolden(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(KVR_SHEET_GOLDEN) / (name + ".txt");
    // With this variable set, even to nothing, the golden file is rewritten and the test compares
    // nothing.
    if (std::getenv("KVR_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A failed ASSERT leaves only this helper, so the calling test runs on after a missing file.
    ASSERT_TRUE(in.good()) << path;
    const std::string want{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, want) << "differs from " << path;
}

}  // namespace kvr
