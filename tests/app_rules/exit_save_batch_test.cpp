// The whole save waits for the disk once for all its files (the high-school
// edition's elective groups, and the special subjects and pieces made anew
// from them, included), writes each file once so that its backup is the
// file of before the save, and a file that cannot be put in place is still
// told by its kind, keeps that kind's data file and flag, and is saved by
// the next save.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app_rules/master_save_guard.h"
#include "app_rules/save_all_master_data.h"
#include "data/commit_batch.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data_set_session.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

std::vector<FileOp> g_ops;
std::vector<std::string> g_paths;
FileOp g_failOp = FileOp::kOpenRead;
std::string g_failName;

bool RecordAndFail(FileOp op, std::string_view path) {
    if (op == FileOp::kOpenRead) return true;
    g_ops.push_back(op);
    g_paths.emplace_back(path);
    return !(op == g_failOp && !g_failName.empty() && path.find(g_failName) != path.npos);
}

class ExitSaveBatch : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_ops.clear();
        g_failName.clear();
    }
    void TearDown() override {
        SetFileOpHook(nullptr);
        ClearMasterDataSaveBlocks();
        ModelTest::TearDown();
    }
};

std::map<std::string, std::string> DataFilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : FolderFiles(folder)) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".DAT") == 0) files[name] = bytes;
    }
    return files;
}

// What a save that fails nowhere writes.
std::map<std::string, std::string> CleanSave(const SampleSet& set) {
    TempFolder data;
    CopyDataFiles(SampleSetFolder(set), data.path());
    StartProgram(data.path(), set.schoolKind);
    SaveEverything();
    ClearMasterDataSaveBlocks();
    return DataFilesOf(data.path());
}

TEST_F(ExitSaveBatch, EveryFileIsFlushedBeforeAnyReplacesItsDataFile) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        g_ops.clear();
        g_paths.clear();
        SetFileOpHook(RecordAndFail);
        EXPECT_EQ(SaveEverything(), 0);
        SetFileOpHook(nullptr);
        int rounds = 0, syncs = 0;
        bool renamedSinceSync = true;
        std::size_t lastSync = 0, firstPlaced = g_ops.size();
        for (std::size_t n = 0; n < g_ops.size(); ++n) {
            const std::string& path = g_paths[n];
            if (g_ops[n] == FileOp::kSync) {
                if (renamedSinceSync) ++rounds;
                renamedSinceSync = false;
                ++syncs;
                lastSync = n;
            } else if (g_ops[n] == FileOp::kRename) {
                renamedSinceSync = true;
                // A file put in place under its data file's name.
                if (path.size() > 4 && path.compare(path.size() - 4, 4, ".DAT") == 0 &&
                    path.find("save_work") == std::string::npos)
                    firstPlaced = std::min(firstPlaced, n);
            }
        }
        // The files gathered for the batch, then its mark, reach the disk
        // in one round before the first data file is replaced.
        EXPECT_EQ(rounds, 1);
        EXPECT_LT(lastSync, firstPlaced);
        EXPECT_LT(firstPlaced, g_ops.size());
        EXPECT_GT(syncs, 12);
    }
}

// A step of the batch failing before its mark leaves every data file as it
// was, tells every kind and keeps every flag, so that the next save writes
// them all; one failing while the files are put in place (and again when
// tried once more) is told once, nothing is written into the folder until
// the next start, and that start puts the whole save in place and says so.
TEST_F(ExitSaveBatch, AFailingStepLeavesTheWholeSaveUndoneOrToTheNextStart) {
    struct Case {
        int set;
        FileOp op;
        const char* name;  // the path the failing operation names
        bool unfinished;
    };
    const Case cases[] = {
        {0, FileOp::kRename, "save_work\\KVRTEAB0.DAT", false},
        {0, FileOp::kSync, "save_work\\KVRPIEB0.DAT", false},
        {1, FileOp::kOpenWrite, "staged.rdy", false},
        {1, FileOp::kSync, "save_work\\KVRSLCB0.DAT", false},
        {0, FileOp::kLink, "KVRTEAB0.BAK", true},
        {0, FileOp::kLink, "KVRPIEB0.$$$", true},
        {1, FileOp::kRename, "KVRSTDB0.BAK", true},
        {1, FileOp::kLink, "KVRPIEB0.BAK", true},
    };
    std::map<std::string, std::string> clean[2];
    for (int s = 0; s < 2; ++s) clean[s] = CleanSave(SampleSets()[s]);
    for (const Case& c : cases) {
        const SampleSet& set = SampleSets()[c.set];
        SCOPED_TRACE(std::string(set.name) + " " + c.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        // Each file on disk differs from what the save writes, so that no
        // second try passes over one as already in place.
        for (const auto& [name, bytes] : DataFilesOf(data.path())) {
            // The master-data kinds' files, KVR...B0.DAT.
            if (name.size() == 12 && name.compare(6, 2, "B0") == 0)
                WriteBytes(data.File(name), bytes + "\r\n");
        }
        const auto before = DataFilesOf(data.path());
        host.shown.clear();
        g_failOp = c.op;
        g_failName = c.name;
        SetFileOpHook(RecordAndFail);
        const int kinds = LastStartupLoadNumber(set.schoolKind) - 1;
        EXPECT_EQ(SaveEverything(), kinds);
        SetFileOpHook(nullptr);
        for (const auto& [name, bytes] : FolderFiles(data.path()))
            EXPECT_EQ(name.find(".$$$"), std::string::npos) << name;
        for (int n = 2; n <= 20; ++n) {
            const int* flag = MasterDataModifiedFlag(n);
            if (flag != nullptr) {
                EXPECT_TRUE(*flag == 1 || MasterDataSaveBlocked(n)) << n;
            }
        }
        if (!c.unfinished) {
            ASSERT_EQ(static_cast<int>(host.shown.size()), kinds);
            EXPECT_EQ(host.shown[0].text, "辞書コード情報データはファイルに書き込めませんでした。");
            for (const auto& [name, bytes] : DataFilesOf(data.path()))
                EXPECT_TRUE(bytes == before.at(name)) << name;
            EXPECT_FALSE(Exists(data.File("save_work")));
            // Every kind is still marked: the next save writes them all.
            host.shown.clear();
            EXPECT_EQ(SaveAllMasterData(), 0);
            EXPECT_TRUE(host.shown.empty());
            for (const auto& [name, bytes] : DataFilesOf(data.path()))
                EXPECT_TRUE(bytes == clean[c.set].at(name)) << name;
            ClearMasterDataSaveBlocks();
            continue;
        }
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, kUnfinishedSaveText);
        // Nothing more is written over what the next start puts in place.
        const auto held = FolderFiles(data.path());
        host.shown.clear();
        SaveEverything();
        EXPECT_TRUE(FolderFiles(data.path()) == held);
        ClearMasterDataSaveBlocks();
        host.shown.clear();
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown[0].text,
                  "前回の保存が途中で終わっていたため、最後まで行いました。\r\n"
                  "内容を確認してください。");
        for (const auto& [name, bytes] : DataFilesOf(data.path()))
            EXPECT_TRUE(bytes == clean[c.set].at(name)) << name;
        EXPECT_FALSE(Exists(data.File("save_work")));
    }
}

// Each file of the whole save is written and put in place once, with its
// final content: the backups left are the files as they were before the
// save, byte for byte.
TEST_F(ExitSaveBatch, EachFileIsPutInPlaceOnceAndItsBackupIsTheFileOfBeforeTheSave) {
    for (const SampleSet& set : SampleSets()) {
        SCOPED_TRACE(set.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        const auto before = DataFilesOf(data.path());
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        static std::map<std::string, int> renames;
        renames.clear();
        SetFileOpHook([](FileOp op, std::string_view path) {
            if (op == FileOp::kRename && path.substr(path.size() - 4) == ".DAT" &&
                path.find("save_work") == std::string_view::npos)
                ++renames[std::string(path.substr(path.size() - 12))];
            return true;
        });
        EXPECT_EQ(SaveEverything(), 0);
        SetFileOpHook(nullptr);
        // One file for each kind of the edition.
        EXPECT_EQ(static_cast<int>(renames.size()), LastStartupLoadNumber(set.schoolKind) - 1);
        const auto files = FolderFiles(data.path());
        for (const auto& [name, count] : renames) {
            EXPECT_EQ(count, 1) << name;
            const std::string bak = name.substr(0, name.size() - 4) + ".BAK";
            ASSERT_EQ(files.count(bak), 1u) << bak;
            EXPECT_EQ(files.at(bak), before.at(name)) << bak;
        }
    }
}

}  // namespace
}  // namespace kvr::test
