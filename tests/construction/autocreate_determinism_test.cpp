#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "autocreate_run.h"
#include "construction/engine_random.h"
#include "data/data_model.h"
#include "sample_params.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

// Every file in the folder by name, with its bytes.
using Files = std::map<std::string, std::string>;

Files ReadFolder(const fs::path& folder) {
    Files files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

// Where two file sets part, as a line a person can look up in the files:
// a whole-file dump of a timetable would bury it.
std::string FirstDifference(const Files& actual, const Files& expected) {
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) return name + " was not written";
        const std::string& got = found->second;
        if (got == bytes) continue;
        const auto split = std::mismatch(got.begin(), got.end(), bytes.begin(), bytes.end());
        const std::size_t at = static_cast<std::size_t>(split.first - got.begin());
        const std::size_t lineStart = got.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t begin = lineStart == std::string::npos ? 0 : lineStart + 1;
        const auto line = [begin](const std::string& text) {
            return text.substr(begin, text.find('\r', begin) - begin);
        };
        return name + " differs at byte " + std::to_string(at) + " (line " +
               std::to_string(std::count(got.begin(), got.begin() + begin, '\n') + 1) +
               "): got \"" + line(got) + "\", want \"" + line(bytes) + "\"";
    }
    for (const auto& entry : actual) {
        if (expected.count(entry.first) == 0) return entry.first + " was not expected";
    }
    return {};
}

// The runner's defaults with a fixed seed and the optimisation loop: what
// the committed timetables were made with, by
//   kvr-autocreate samples/SAMPLE --seed 7 --optimise --out FIXTURES/SAMPLE/AUTO.KVR
// from the native build.
tools::AutoCreateSettings Settings() {
    tools::AutoCreateSettings settings;
    settings.seed = 7;
    settings.optimise = true;
    return settings;
}

// The creation runner gives the same bytes for the same data set and seed
// in two runs from a freshly loaded model, and in either build the bytes
// the native build committed: a decision that rests on the platform (the
// width of long, an unstable sort, uninitialised memory, floating point)
// shows up as a difference under Wine.
class AutoCreateDeterminismTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        work_ =
            fs::temp_directory_path() / ("kvr_autocreate_determinism_" + std::string(GetParam()));
        fs::remove_all(work_);
        // The runner reads the data set only, but a copy keeps samples/ safe
        // from whatever a fault might write next to it.
        fs::create_directories(work_);
        fs::copy(fs::path(KVR_SAMPLES_DIR) / GetParam(), work_ / "data");
    }
    void TearDown() override {
        FreeDataModel();
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    Files Run(const std::string& name) {
        tools::AutoCreateOutcome outcome;
        const fs::path out = work_ / name;
        const std::string problem = tools::RunAutoCreateToFile(
            (work_ / "data").string(), Settings(), (out / "AUTO.KVR").string(), &outcome);
        EXPECT_EQ(problem, "");
        FreeDataModel();
        return ReadFolder(out);
    }

    fs::path work_;
};

TEST_P(AutoCreateDeterminismTest, TwoFreshRunsWriteTheCommittedBytes) {
    const Files first = Run("first");
    // The generator's state lives on between runs in one process; leaving it
    // elsewhere shows the runner seeds it rather than relying on a fresh
    // process.
    for (int i = 0; i < 5; ++i) CreationRandom().Next();
    const Files second = Run("second");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(FirstDifference(second, first), "");

    const Files expected = ReadFolder(fs::path(KVR_AUTOCREATE_FIXTURES) / GetParam());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FirstDifference(first, expected), "");
}

// The runner writes the timetable it was asked for and nothing else: an
// elective group that is not yet expanded is expanded in memory only.
TEST(AutoCreateRunner, LeavesItsDataSetAsItFoundIt) {
    const fs::path work = fs::temp_directory_path() / "kvr_autocreate_input_untouched";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(fs::path(KVR_SAMPLES_DIR) / "high-school", work / "data");
    const fs::path groups = work / "data" / "KVRSLLB0.DAT";
    Files before = ReadFolder(work / "data");
    std::string& text = before["KVRSLLB0.DAT"];
    const std::size_t head = text.find(",1\r\n");
    ASSERT_NE(head, std::string::npos);
    text[head + 1] = '0';
    std::ofstream(groups, std::ios::binary) << text;

    tools::AutoCreateOutcome outcome;
    EXPECT_EQ(tools::RunAutoCreateToFile((work / "data").string(), Settings(),
                                         (work / "out" / "AUTO.KVR").string(), &outcome),
              "");
    FreeDataModel();
    EXPECT_EQ(FirstDifference(ReadFolder(work / "data"), before), "");
    EXPECT_EQ(ReadFolder(work / "data").size(), before.size());
    std::error_code ec;
    fs::remove_all(work, ec);
}

INSTANTIATE_TEST_SUITE_P(Samples, AutoCreateDeterminismTest, test::SampleDataSets(),
                         test::SampleTestName);

}  // namespace
}  // namespace kvr
