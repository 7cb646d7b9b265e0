// A batch of commits: every file reaches the disk before the first replaces
// its data file; a batch that cannot be put in place is undone whole, every
// modified flag coming back, or left whole to the next start; a file
// written twice and the copies into span folders come out as with commits
// made one by one.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/code_record_files.h"
#include "data/commit_batch.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/name_code_file.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/span_list.h"
#include "data/staged_files.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr char kHeader[] = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";

struct SeenOp {
    FileOp op;
    std::string path;
};
std::vector<SeenOp> g_seen;
FileOp g_failOp = FileOp::kOpenRead;
std::string g_failName;  // the operation on a path holding it fails

bool RecordAndFail(FileOp op, std::string_view path) {
    g_seen.push_back({op, std::string(path)});
    return !(op == g_failOp && !g_failName.empty() && path.find(g_failName) != path.npos);
}

class CommitBatchTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        g_seen.clear();
        g_failName.clear();
        SetFileOpHook(RecordAndFail);
    }
    void TearDown() override {
        SetFileOpHook(nullptr);
        g_spanList = nullptr;
        g_dataSetDir.clear();
        test::ModelTest::TearDown();
    }
    // What a kind's writer does: a file per base name, its flag cleared once
    // every file was written.
    int WriteKind(int key, int* flag, std::initializer_list<const char*> baseNames,
                  const char* line) {
        CommitPart part(key, flag);
        for (const char* baseName : baseNames) {
            DataFileWriter writer;
            if (writer.Begin(folder.path(), baseName) != kWritten) return kNotWritten;
            writer.WriteHeader();
            writer.WriteLine(line);
            if (const int result = writer.Finish(); result != kWritten) return result;
        }
        *flag = 0;
        return kWritten;
    }
    std::string Dat(const char* baseName) { return Get(std::string(baseName) + ".DAT"); }
    std::string Bak(const char* baseName) { return Get(std::string(baseName) + ".BAK"); }
    std::string Tmp(const char* baseName) { return Get(std::string(baseName) + ".$$$"); }
    std::string Get(const std::string& name) {
        return Exists(folder.File(name)) ? ReadBytes(folder.File(name)) : "-";
    }
    TempFolder folder;
};

TEST_F(CommitBatchTest, EveryFileReachesTheDiskBeforeTheFirstReplacesItsDataFile) {
    for (const char* name : {"KVRAAAB0", "KVRBBBB0", "KVRCCCB0"})
        WriteBytes(folder.File(std::string(name) + ".DAT"), "old");
    int flagA = 1, flagB = 1;
    {
        CommitBatch batch;
        EXPECT_EQ(WriteKind(1, &flagA, {"KVRAAAB0", "KVRBBBB0"}, "a"), kWritten);
        EXPECT_EQ(WriteKind(2, &flagB, {"KVRCCCB0"}, "b"), kWritten);
        // Written and waiting: the data files are the ones of before.
        EXPECT_TRUE(batch.Pending(1));
        EXPECT_EQ(Dat("KVRAAAB0"), "old");
        EXPECT_EQ(Tmp("KVRCCCB0"), std::string(kHeader) + "b\r\n");
        g_seen.clear();
        batch.CommitQueued();
        EXPECT_FALSE(batch.Pending(1));
        EXPECT_FALSE(batch.Failed(1));
        EXPECT_FALSE(batch.Failed(2));
    }
    // The three files gathered and flushed, the batch's mark written and
    // flushed, and only then each file's backup and the file put in place,
    // in the order written.
    std::size_t lastSync = 0, firstPlaced = g_seen.size();
    std::vector<std::string> renamed;
    for (std::size_t n = 0; n < g_seen.size(); ++n) {
        const SeenOp& seen = g_seen[n];
        if (seen.op == FileOp::kSync || seen.op == FileOp::kSyncFolder) {
            if (firstPlaced == g_seen.size()) lastSync = n;
        }
        if (seen.op != FileOp::kRename || seen.path.find("save_work") != std::string::npos)
            continue;
        const std::string name = seen.path.substr(seen.path.size() - 12);
        if (name.compare(8, 4, ".DAT") == 0) firstPlaced = std::min(firstPlaced, n);
        if (name.compare(8, 4, ".$$$") != 0) renamed.push_back(name);
    }
    EXPECT_LT(lastSync, firstPlaced);
    EXPECT_EQ(renamed, (std::vector<std::string>{"KVRAAAB0.BAK", "KVRAAAB0.DAT", "KVRBBBB0.BAK",
                                                 "KVRBBBB0.DAT", "KVRCCCB0.BAK", "KVRCCCB0.DAT"}));
    for (const char* name : {"KVRAAAB0", "KVRBBBB0"}) {
        EXPECT_EQ(Dat(name), std::string(kHeader) + "a\r\n");
        EXPECT_EQ(Bak(name), "old");
        EXPECT_EQ(Tmp(name), "-");
    }
    EXPECT_EQ(Dat("KVRCCCB0"), std::string(kHeader) + "b\r\n");
    EXPECT_EQ(flagA, 0);
    EXPECT_EQ(flagB, 0);
}

// Each step of a batch failing: before the batch is marked, both kinds fail
// and every data file and backup stays as it was, with no file left
// behind; once the files are being put in place (and again when tried once
// more), the batch is left to the next start, which puts every file in
// place, and until then nothing more is written into the folder.
TEST_F(CommitBatchTest, ABatchThatCannotBePutInPlaceIsUndoneWholeOrLeftWholeToTheStart) {
    struct Case {
        FileOp op;
        const char* name;  // the path the operation names
        bool unfinished;
    };
    const Case cases[] = {
        {FileOp::kSync, "save_work\\KVRAAAB0.DAT", false},
        {FileOp::kRename, "save_work\\KVRCCCB0.DAT", false},
        {FileOp::kOpenWrite, "staged.rdy", false},
        {FileOp::kLink, "KVRAAAB0.BAK", true},
        {FileOp::kRename, "KVRBBBB0.BAK", true},
    };
    const std::string a = std::string(kHeader) + "a\r\n", b = std::string(kHeader) + "b\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReleaseFoldersHeldByBatches();
        std::filesystem::remove_all(folder.File("save_work"));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        for (const char* name : {"KVRAAAB0", "KVRBBBB0", "KVRCCCB0"}) {
            WriteBytes(folder.File(std::string(name) + ".DAT"), "old");
            WriteBytes(folder.File(std::string(name) + ".BAK"), "older");
        }
        int flagA = 1, flagB = 1;
        {
            CommitBatch batch;
            EXPECT_EQ(WriteKind(1, &flagA, {"KVRAAAB0", "KVRBBBB0"}, "a"), kWritten);
            EXPECT_EQ(WriteKind(2, &flagB, {"KVRCCCB0"}, "b"), kWritten);
            g_failOp = c.op;
            g_failName = c.name;
            batch.CommitQueued();
            g_failName.clear();
            EXPECT_TRUE(batch.Failed(1));
            EXPECT_TRUE(batch.Failed(2));
            EXPECT_EQ(batch.Unfinished(), c.unfinished);
        }
        EXPECT_EQ(flagA, 1);
        EXPECT_EQ(flagB, 1);
        for (const char* name : {"KVRAAAB0", "KVRBBBB0", "KVRCCCB0"}) {
            EXPECT_EQ(Tmp(name), "-") << name;
            EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(name) + ".BAK$")));
            if (c.unfinished) continue;
            EXPECT_EQ(Dat(name), "old") << name;
            EXPECT_EQ(Bak(name), "older") << name;
        }
        if (!c.unfinished) {
            EXPECT_FALSE(std::filesystem::exists(folder.File("save_work")));
            continue;
        }
        // Held until a start: a writer writes nothing into the folder.
        EXPECT_EQ(WriteKind(2, &flagB, {"KVRCCCB0"}, "c"), kNotWritten);
        EXPECT_EQ(FinishStagedDataFiles(folder.path(), folder.File("save_work")),
                  StagedBatch::kFinished);
        for (const char* name : {"KVRAAAB0", "KVRBBBB0"}) {
            EXPECT_EQ(Dat(name), a) << name;
            EXPECT_EQ(Bak(name), "old") << name;
        }
        EXPECT_EQ(Dat("KVRCCCB0"), b);
        EXPECT_EQ(Bak("KVRCCCB0"), "old");
    }
    ReleaseFoldersHeldByBatches();
}

// A file written again while its first version waits leaves the data file
// and the backup as two commits one after the other would.
TEST_F(CommitBatchTest, AFileWrittenAgainWhileWaitingEndsAsTwoCommitsWould) {
    WriteBytes(folder.File("KVRAAAB0.DAT"), "old");
    int flag = 1;
    {
        CommitBatch batch;
        EXPECT_EQ(WriteKind(1, &flag, {"KVRAAAB0"}, "first"), kWritten);
        flag = 1;
        EXPECT_EQ(WriteKind(1, &flag, {"KVRAAAB0"}, "second"), kWritten);
        EXPECT_EQ(Dat("KVRAAAB0"), std::string(kHeader) + "first\r\n");
    }
    EXPECT_EQ(Dat("KVRAAAB0"), std::string(kHeader) + "second\r\n");
    EXPECT_EQ(Bak("KVRAAAB0"), std::string(kHeader) + "first\r\n");
    EXPECT_EQ(Tmp("KVRAAAB0"), "-");
}

// Outside a kind's part a writer commits at once, batch or not.
TEST_F(CommitBatchTest, AWriterOutsideAKindCommitsAtOnce) {
    CommitBatch batch;
    DataFileWriter writer;
    ASSERT_EQ(writer.Begin(folder.path(), "KVRAAAB0"), kWritten);
    writer.WriteHeader();
    EXPECT_EQ(writer.Finish(), kWritten);
    EXPECT_EQ(Dat("KVRAAAB0"), kHeader);
}

// Where the file system has no hard links the backup is a copy: a copy
// that stops at any of its steps leaves the backup whole (the old one,
// taken away before the commit) or missing, never cut, and the data file
// as it was; no copy is left behind under a name of its own.
TEST_F(CommitBatchTest, WithoutHardLinksABackupIsWholeOrMissingWhereverItsCopyStops) {
    struct Case {
        FileOp op;
        int nth;  // the n-th such operation on the copy fails
    };
    const Case cases[] = {{FileOp::kOpenWrite, 1}, {FileOp::kWrite, 1}, {FileOp::kWrite, 3},
                          {FileOp::kClose, 1},     {FileOp::kSync, 1},  {FileOp::kRename, 1},
                          {FileOp::kRename, 0}};
    const std::string old(3 * kReadBlock + 100, 'o');
    UseHardLinks(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + " #" + std::to_string(c.nth));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove(entry.path());
        WriteBytes(folder.File("KVRAAAB0.DAT"), old);
        static FileOp failOp;
        static int failAt, seen;
        failOp = c.op;
        failAt = c.nth;
        seen = 0;
        SetFileOpHook([](FileOp op, std::string_view path) {
            const bool copy = path.find("BAK") != path.npos;
            return !(copy && op == failOp && ++seen == failAt);
        });
        int flag = 1;
        CommitBatch batch;
        EXPECT_EQ(WriteKind(1, &flag, {"KVRAAAB0"}, "a"), kWritten);
        batch.CommitQueued();
        SetFileOpHook(RecordAndFail);
        const bool fails = c.nth != 0;
        EXPECT_EQ(batch.Failed(1), fails);
        EXPECT_EQ(Dat("KVRAAAB0"), fails ? old : std::string(kHeader) + "a\r\n");
        EXPECT_EQ(Bak("KVRAAAB0"), fails ? "-" : old);
        EXPECT_EQ(Get("KVRAAAB0.BAK$"), "-");
    }
    UseHardLinks(true);
}

}  // namespace
}  // namespace kvr
