// A file damaged inside its fields still loads whole (each line a record),
// and what a save writes of it the next save writes again byte for byte:
// the second save of a loaded file never differs from the first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app_rules/master_save_guard.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data_set_session.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Replaces bytes inside the record lines (never a line end) by bytes a
// damaged field may hold.
std::string DamageFields(std::string bytes, std::uint32_t seed, int count) {
    static const char kBytes[] = "0123456789 -*,AZaz.";
    const std::size_t first = bytes.find('\n') + 1;
    if (first >= bytes.size()) return bytes;
    std::uint32_t state = seed;
    auto next = [&state]() {
        state = state * 214013u + 2531011u;
        return (state >> 16) & 0x7FFF;
    };
    for (int n = 0; n < count; ++n) {
        const std::size_t at = first + next() * (bytes.size() - first) / 0x8000;
        if (bytes[at] == '\r' || bytes[at] == '\n') continue;
        bytes[at] = kBytes[next() % (sizeof kBytes - 1)];
    }
    return bytes;
}

class SaveStability : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        SkipDiskSync(true);
    }
    void TearDown() override {
        SkipDiskSync(false);
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
};

// Slow on purpose: every data file of both samples, twelve damages each, is
// loaded and saved twice (some five hundred rounds); a second save that
// differs shows for some damages of a kind only, so none is left out.
TEST_F(SaveStability, ASecondSaveOfADamagedFileWritesWhatTheFirstWrote) {
    for (const SampleSet& set : SampleSets()) {
        const int last = LastStartupLoadNumber(set.schoolKind);
        for (int n = 2; n <= last; ++n) {
            const std::string file = std::string(MasterDataBaseName(n)) + ".DAT";
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(std::string(set.name) + " " + file + " seed " + std::to_string(seed));
                MemoryFolder data;
                CopyDataFiles(SampleSetFolder(set), data.path());
                const std::string original = ReadBytes(data.File(file));
                WriteBytes(data.File(file), DamageFields(original, seed, 1 + seed % 4));
                StartupLoadReport report;
                ASSERT_EQ(StartProgram(data.path(), set.schoolKind, &report), 1);
                SaveEverything();
                ClearMasterDataSaveBlocks();
                const auto first = FolderFiles(data.path());
                ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
                SaveEverything();
                ClearMasterDataSaveBlocks();
                const auto second = FolderFiles(data.path());
                for (const auto& [name, bytes] : first) {
                    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".DAT") == 0) {
                        EXPECT_EQ(second.at(name), bytes) << name;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kvr::test
