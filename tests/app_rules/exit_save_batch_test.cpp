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
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data_set_session.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

std::vector<FileOp> g_ops;
FileOp g_failOp = FileOp::kOpenRead;
std::string g_failName;

bool RecordAndFail(FileOp op, std::string_view path) {
    if (op == FileOp::kOpenRead) return true;
    g_ops.push_back(op);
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
        SetFileOpHook(RecordAndFail);
        EXPECT_EQ(SaveEverything(), 0);
        SetFileOpHook(nullptr);
        int rounds = 0, syncs = 0, renames = 0;
        bool renamedSinceSync = true;
        for (const FileOp op : g_ops) {
            if (op == FileOp::kSync) {
                if (renamedSinceSync) ++rounds;
                renamedSinceSync = false;
                ++syncs;
            } else if (op == FileOp::kRename) {
                renamedSinceSync = true;
                ++renames;
            }
        }
        EXPECT_EQ(rounds, 1);
        // Each file's new backup moves over the old one, then the file over
        // the data file.
        EXPECT_EQ(2 * syncs, renames);
        EXPECT_GT(syncs, 12);
    }
}

TEST_F(ExitSaveBatch, AFileThatCannotBePutInPlaceIsToldByItsKindAndSavedNextTime) {
    struct Case {
        int set;
        FileOp op;
        const char* name;  // the path the failing operation names
        const char* dataFile;
        int saveNumber;
        const char* told;
    };
    const Case cases[] = {
        {0, FileOp::kSync, "KVRTEAB0.$$$", "KVRTEAB0.DAT", 4,
         "先生情報データはファイルに書き込めませんでした。"},
        {0, FileOp::kLink, "KVRTEAB0.BAK", "KVRTEAB0.DAT", 4,
         "先生情報データはファイルに書き込めませんでした。"},
        {0, FileOp::kRename, "KVRPIEB0.DAT", "KVRPIEB0.DAT", 9,
         "コマ情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kRename, "KVRSTDB0.DAT", "KVRSTDB0.DAT", 17,
         "生徒情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kSync, "KVRSLCB0.$$$", "KVRSLCB0.DAT", 18,
         "選択群情報データはファイルに書き込めませんでした。"},
        // The files the elective groups' special subjects and pieces are
        // remade into, at each step of their save.
        {1, FileOp::kOpenWrite, "KVRPIEB0.$$$", "KVRPIEB0.DAT", 9,
         "コマ情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kWrite, "KVRSPEB0.$$$", "KVRSPEB0.DAT", 8,
         "特別科目情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kLink, "KVRPIEB0.BAK", "KVRPIEB0.DAT", 9,
         "コマ情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kRename, "KVRPIEB0.DAT", "KVRPIEB0.DAT", 9,
         "コマ情報データはファイルに書き込めませんでした。"},
        {1, FileOp::kRename, "KVRSLLB0.DAT", "KVRSLLB0.DAT", 19,
         "選択群情報データはファイルに書き込めませんでした。"},
    };
    std::map<std::string, std::string> clean[2];
    for (int s = 0; s < 2; ++s) clean[s] = CleanSave(SampleSets()[s]);
    for (const Case& c : cases) {
        const SampleSet& set = SampleSets()[c.set];
        SCOPED_TRACE(std::string(set.name) + " " + c.name);
        TempFolder data;
        CopyDataFiles(SampleSetFolder(set), data.path());
        const std::string before = ReadBytes(data.File(c.dataFile));
        ASSERT_EQ(StartProgram(data.path(), set.schoolKind), 1);
        host.shown.clear();
        g_failOp = c.op;
        g_failName = c.name;
        SetFileOpHook(RecordAndFail);
        EXPECT_EQ(SaveEverything(), 1);
        SetFileOpHook(nullptr);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].text, c.told);
        EXPECT_EQ(ReadBytes(data.File(c.dataFile)), before);
        EXPECT_EQ(*MasterDataModifiedFlag(c.saveNumber), 1);
        for (const auto& [name, bytes] : FolderFiles(data.path()))
            EXPECT_EQ(name.find(".$$$"), std::string::npos) << name;
        for (const auto& [name, bytes] : DataFilesOf(data.path())) {
            if (name != c.dataFile) {
                EXPECT_EQ(bytes, clean[c.set].at(name)) << name;
            }
        }
        // The kind is still marked: the next save writes it, and only it.
        host.shown.clear();
        EXPECT_EQ(SaveAllMasterData(), 0);
        EXPECT_TRUE(host.shown.empty());
        EXPECT_EQ(DataFilesOf(data.path()), clean[c.set]);
        ClearMasterDataSaveBlocks();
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
            if (op == FileOp::kRename && path.substr(path.size() - 4) == ".DAT")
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
