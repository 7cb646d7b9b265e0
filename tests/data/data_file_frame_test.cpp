// What every data file shares: paths, the header line, the line readers,
// the temporary file and its commit, read-only mode and the dispatch by
// load and save number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "data/code_record_files.h"
#include "data/data_file_writer.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/file_commit.h"
#include "data/file_header.h"
#include "data/file_image.h"
#include "data/grade_rec.h"
#include "data/master_data_files.h"
#include "data/name_code_file.h"
#include "data/name_dictionary.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/structure_kinds.h"
#include "data/tables.h"
#include "data/text_file_reader.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::Exists;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(DataPathsTest, SeparatorRule) {
    struct Case {
        const char* folder;
        const char* data;
    };
    const Case cases[] = {
        {"C:\\DATA", "C:\\DATA\\KVRCODB0.DAT"},
        {"C:\\DATA\\", "C:\\DATA\\KVRCODB0.DAT"},
        {"C:\\", "C:\\KVRCODB0.DAT"},
        {"A:", "A:KVRCODB0.DAT"},
        {"", "KVRCODB0.DAT"},
        // 表 is 0x95 0x5C: its second byte is not a separator.
        {"C:\\時間表", "C:\\時間表\\KVRCODB0.DAT"},
    };
    for (const Case& c : cases) {
        MakeDataFilePaths(c.folder, "KVRCODB0");
        EXPECT_EQ(g_dataPath, c.data) << c.folder;
    }
    MakeDataFilePaths("C:\\DATA", "KVRCODB0");
    EXPECT_EQ(g_bakPath, "C:\\DATA\\KVRCODB0.BAK");
    EXPECT_EQ(g_tmpPath, "C:\\DATA\\KVRCODB0.$$$");
}

// The files of one name each keep a backup and a temporary file of their
// own: the commit of a sheet-change file or of one part of an exam
// timetable never replaces the backup of the timetable or of the other part.
TEST(DataPathsTest, ExtensionsAndABackupOfTheirOwnForEachFileOfAName) {
    struct Case {
        int kind, n;
        const char* path;
        const char* bak;
    };
    const Case cases[] = {{0, 0, "D\\X.KVR", "D\\X.BAK"},     {0, 1, "D\\X.KV2", "D\\X.KV2.BAK"},
                          {1, 0, "D\\X.SPU", "D\\X.SPU.BAK"}, {1, 1, "D\\X.SP1", "D\\X.SP1.BAK"},
                          {1, 9, "D\\X.SP9", "D\\X.SP9.BAK"}, {1, 99, "D\\X.SPC", "D\\X.SPC.BAK"},
                          {2, 0, "D\\X.SKN", "D\\X.SKN.BAK"}, {2, 1, "D\\X.SKD", "D\\X.SKD.BAK"},
                          {3, 0, "D\\X.DAT", "D\\X.BAK"}};
    std::set<std::string> backups;
    for (const Case& c : cases) {
        if (c.kind == 0) MakeTimetableFilePaths("D", "X", c.n);
        if (c.kind == 1) MakeSheetChangePaths("D", "X", c.n);
        if (c.kind == 2) MakeExamTimetablePaths("D", "X", c.n);
        if (c.kind == 3) MakeDataFilePaths("D", "X");
        EXPECT_EQ(g_dataPath, c.path);
        EXPECT_EQ(g_bakPath, c.bak);
        EXPECT_EQ(g_tmpPath, std::string(c.bak, std::strlen(c.bak) - 4) + ".$$$");
        if (c.kind != 3) {
            EXPECT_TRUE(backups.insert(g_bakPath).second) << g_bakPath;
        }
    }
}

TEST(FileHeaderTest, VersionsWrittenAndReadBack) {
    struct Case {
        int dataVersion;
        char written;
        int readBack;
    };
    const Case cases[] = {{4, '1', 1},   {5, '5', 5},   {8, '8', 8},   {12, 'C', 12},
                          {14, 'E', 14}, {15, 'F', 15}, {16, 'G', 16}, {17, 'H', 17}};
    for (const Case& c : cases) {
        const std::string header = MakeDataFileHeader(c.dataVersion);
        EXPECT_EQ(header, std::string("* KAVELO/2-DATA-FILE-TYPE=") + c.written);
        EXPECT_EQ(CheckDataFileHeader(header), c.readBack);
    }
    EXPECT_EQ(CheckDataFileHeader("* KAVELO/2-DATA-FILE-TYPE=Z"), -1);
    EXPECT_EQ(CheckDataFileHeader("* KAVELO/2-DATA-FILE-TYPE="), -1);
    EXPECT_EQ(CheckDataFileHeader("C000000001,１年１組"), 0);
    EXPECT_EQ(CheckDataFileHeader(""), 0);
}

// An environment without a data version must still write a header that
// reads back, and the current layout with it.
TEST(FileHeaderTest, UnknownDataVersionWritesTheCurrentOne) {
    const int saved = g_dataVersion;
    for (int version : {0, -1, 3, 6, 99}) {
        g_dataVersion = version;
        EXPECT_EQ(EffectiveDataVersion(), kCurrentDataVersion) << version;
        EXPECT_EQ(CheckDataFileHeader(MakeDataFileHeader()), kCurrentDataVersion) << version;
        EXPECT_EQ(WrittenCodeWidth(), 10);
    }
    g_dataVersion = 4;
    EXPECT_EQ(WrittenCodeWidth(), 5);
    g_dataVersion = saved;
}

TEST(FileHeaderTest, OldCodesAreWidened) {
    struct Case {
        const char* old;
        const char* wide;
    };
    const Case cases[] = {
        {"C0001", "C000100000"}, {"T9999", "T999999999"}, {"G1234", "G123400000"}};
    for (const Case& c : cases) {
        char code[10];
        WidenOldCode(code, c.old);
        EXPECT_EQ(std::string(code, 10), c.wide);
    }
}

// Lines of an image in fixed fields: CR LF and LF give the same fields, a
// short line never shows bytes of the next one, a file ending in LF gives
// one all-blank line more.
TEST(ReadMemLineTest, SameFieldsForCrLfAndLf) {
    for (const std::string& image :
         {std::string("abcdef\r\nxy\r\n"), std::string("abcdef\nxy\n")}) {
        std::int64_t position = 0;
        const auto end = static_cast<std::int64_t>(image.size());
        char line[10];
        ASSERT_NE(ReadMemLine(line, 10, image.data(), &position, end), nullptr);
        EXPECT_EQ(std::string(line, 10), "abcdef    ");
        ASSERT_NE(ReadMemLine(line, 10, image.data(), &position, end), nullptr);
        EXPECT_EQ(std::string(line, 10), "xy        ");
        ASSERT_NE(ReadMemLine(line, 10, image.data(), &position, end), nullptr);
        EXPECT_EQ(std::string(line, 10), std::string(10, ' '));
        EXPECT_EQ(ReadMemLine(line, 10, image.data(), &position, end), nullptr);
    }
}

TEST(ReadMemLineTest, LongLinesAreCutOnWholeCharacters) {
    const std::string image = "abcdefgh数学\nxyz";
    std::int64_t position = 0;
    const auto end = static_cast<std::int64_t>(image.size());
    char line[10];
    ReadMemLine(line, 10, image.data(), &position, end);
    // Nine bytes fit; the lead byte of 数 at the ninth is left out.
    EXPECT_EQ(std::string(line, 10), "abcdefgh  ");
    ReadMemLine(line, 10, image.data(), &position, end);
    EXPECT_EQ(std::string(line, 10), "xyz       ");
    EXPECT_EQ(ReadMemLine(line, 10, image.data(), &position, end), nullptr);
}

TEST(TextFileReaderTest, LineEndsRemovedWhateverTheirKind) {
    TempFolder folder;
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"abc\r\n", {"abc"}},
        {"abc", {"abc"}},
        {"abc\n", {"abc"}},
        {"a\r\n\r\nb\nc", {"a", "", "b", "c"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File("t.txt"), c.bytes);
        CTextFileReader reader;
        ASSERT_EQ(reader.Open(folder.File("t.txt")), 0);
        std::vector<std::string> lines;
        std::string line;
        while (reader.NextLine(&line)) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.bytes;
    }
    CTextFileReader reader;
    EXPECT_EQ(reader.Open(folder.File("missing.txt")), 1);
}

class CommitTest : public ::testing::Test {
  protected:
    void TearDown() override { FailFileOperationAt(0); }
    void Put(const char* name, const char* content) {
        if (content != nullptr) WriteBytes(folder.File(name), content);
    }
    std::string Get(const char* name) {
        return Exists(folder.File(name)) ? ReadBytes(folder.File(name)) : "-";
    }
    int Commit() {
        return CommitDataFile(folder.File("F.DAT"), folder.File("F.BAK"), folder.File("F.$$$"));
    }
    TempFolder folder;
};

TEST_F(CommitTest, States) {
    struct Case {
        const char *data, *bak, *tmp;
        int result;
        const char *dataAfter, *bakAfter, *tmpAfter;
    };
    const Case cases[] = {
        {"old", nullptr, "new", kCommitted, "new", "old", "-"},
        {"old", "older", "new", kCommitted, "new", "old", "-"},
        {nullptr, nullptr, "new", kCommitted, "new", "-", "-"},
        // An interrupted commit: the backup is the data file again, and stays.
        {nullptr, "old", nullptr, kNothingToCommit, "old", "old", "-"},
        {"cur", "old", nullptr, kNothingToCommit, "cur", "old", "-"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder.File("F.DAT"));
        std::filesystem::remove(folder.File("F.BAK"));
        std::filesystem::remove(folder.File("F.$$$"));
        Put("F.DAT", c.data);
        Put("F.BAK", c.bak);
        Put("F.$$$", c.tmp);
        EXPECT_EQ(Commit(), c.result);
        EXPECT_EQ(Get("F.DAT"), c.dataAfter);
        EXPECT_EQ(Get("F.BAK"), c.bakAfter);
        EXPECT_EQ(Get("F.$$$"), c.tmpAfter);
    }
}

// A failing rename is reported and the data file is the one of before.
TEST_F(CommitTest, FailedRenamesKeepTheDataFile) {
    for (int failAt = 1; failAt <= 3; ++failAt) {
        SCOPED_TRACE(failAt);
        Put("F.DAT", "old");
        Put("F.BAK", "older");
        Put("F.$$$", "new");
        FailFileOperationAt(failAt);  // 1 remove backup, 2 data to backup, 3 temporary to data
        EXPECT_EQ(Commit(), kCommitFailed);
        FailFileOperationAt(0);
        EXPECT_EQ(Get("F.DAT"), "old");
        EXPECT_EQ(Get("F.$$$"), "-");
    }
}

class DataFileWriterTest : public test::ModelTest {};

TEST_F(DataFileWriterTest, WritesCrLfLinesUnderTheCurrentHeader) {
    TempFolder folder;
    DataFileWriter writer;
    ASSERT_EQ(writer.Begin(folder.path(), "KVRXXXB0"), kWritten);
    writer.WriteHeader();
    writer.WriteLine("line");
    EXPECT_EQ(writer.Finish(), kWritten);
    EXPECT_EQ(ReadBytes(folder.File("KVRXXXB0.DAT")), "* KAVELO/2-DATA-FILE-TYPE=G\r\nline\r\n");
    EXPECT_FALSE(Exists(folder.File("KVRXXXB0.$$$")));
}

// Paths another file's reader or writer makes while one is being written
// (a progress window lets other work run) leave the writer on its own file.
TEST_F(DataFileWriterTest, PathsMadeWhileWritingLeaveTheWriterOnItsFile) {
    TempFolder folder;
    WriteBytes(folder.File("KVRYYYB0.DAT"), "other");
    DataFileWriter writer;
    ASSERT_EQ(writer.Begin(folder.path(), "KVRXXXB0"), kWritten);
    writer.WriteHeader();
    MakeDataFilePaths(folder.path(), "KVRYYYB0");
    writer.WriteLine("line");
    writer.WriteText("end");
    EXPECT_EQ(writer.Finish(), kWritten);
    EXPECT_EQ(ReadBytes(folder.File("KVRXXXB0.DAT")), "* KAVELO/2-DATA-FILE-TYPE=G\r\nline\r\nend");
    EXPECT_FALSE(Exists(folder.File("KVRXXXB0.$$$")));
    EXPECT_EQ(ReadBytes(folder.File("KVRYYYB0.DAT")), "other");
    EXPECT_FALSE(Exists(folder.File("KVRYYYB0.BAK")));
}

TEST_F(DataFileWriterTest, ReadOnlyDataSetTouchesNoFile) {
    TempFolder folder;
    WriteBytes(folder.File("KVRCODB0.DAT"), "keep");
    g_envUpdate = kReadOnlyUpdate;
    g_nameDictModified = 1;
    EXPECT_EQ(WriteNameCodeFile(folder.path(), "KVRCODB0"), kNotWritten);
    g_spanDir = folder.path();
    EXPECT_EQ(SaveMasterData(2), kNotWritten);
    EXPECT_EQ(SaveModifiedMasterData(), 0);
    EXPECT_EQ(ReadBytes(folder.File("KVRCODB0.DAT")), "keep");
    EXPECT_FALSE(Exists(folder.File("KVRCODB0.BAK")));
    EXPECT_FALSE(Exists(folder.File("KVRCODB0.$$$")));
    EXPECT_EQ(g_nameDictModified, 1);
}

// A commit that fails is reported, the old file stays, and the kind stays
// marked modified so that the next save tries again.
TEST_F(DataFileWriterTest, FailedCommitKeepsTheModifiedFlag) {
    TempFolder folder;
    WriteBytes(folder.File("KVRCODB0.DAT"), "keep");
    InsertNameDictEntry("T000000001", "x", "x");
    ASSERT_EQ(g_nameDictModified, 1);
    FailFileOperationAt(2);  // the rename of the data file to the backup
    const int result = WriteNameCodeFile(folder.path(), "KVRCODB0");
    FailFileOperationAt(0);
    EXPECT_EQ(result, kWriteFailed);
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_EQ(ReadBytes(folder.File("KVRCODB0.DAT")), "keep");
    EXPECT_FALSE(Exists(folder.File("KVRCODB0.$$$")));
}

TEST_F(DataFileWriterTest, DispatchOutsideItsNumbersDoesNothing) {
    for (int n : {0, 21, -3}) EXPECT_EQ(LoadMasterData(n), 0) << n;
    for (int n : {1, 0, 21}) EXPECT_EQ(SaveMasterData(n), 0) << n;
}

// Saving writes exactly the kinds whose flag is set, and clears them.
TEST_F(DataFileWriterTest, SaveModifiedWritesExactlyTheFlaggedKinds) {
    TempFolder folder;
    g_spanDir = folder.path();
    InsertNameDictEntry("T000000001", "x", "x");
    g_subjectNamesModified = 0;
    EXPECT_EQ(SaveModifiedMasterData(), 0);
    EXPECT_TRUE(Exists(folder.File("KVRCODB0.DAT")));
    EXPECT_FALSE(Exists(folder.File("KVRLCOB0.DAT")));
    EXPECT_EQ(g_nameDictModified, 0);
    EXPECT_EQ(*MasterDataModifiedFlag(2), 0);
    EXPECT_EQ(MasterDataModifiedFlag(20), &g_subjectAreasModified);
    EXPECT_EQ(MasterDataModifiedFlag(16), &g_coursesModified);
}

// Stored names are matched without regard to case: an existing file in
// lower case is read, and replaced rather than joined by a second file.
TEST_F(DataFileWriterTest, FileNamesMatchInAnyCase) {
    TempFolder folder;
    std::filesystem::create_directories(folder.File("Sub"));
    WriteBytes(folder.File("Sub") + "/kvrcodb0.dat",
               "* KAVELO/2-DATA-FILE-TYPE=G\r\nT000000001,鈴木      ,鈴   \r\n");
    const std::string stored = folder.path() + "\\SUB";
    EXPECT_TRUE(FileExists(stored + "\\KVRCODB0.DAT"));
    ASSERT_EQ(ReadNameCodeFile(stored, "KVRCODB0"), 0);
    char name[10];
    EXPECT_GT(GetNameByCode("T000000001", name), 0);
    ASSERT_EQ(WriteNameCodeFile(stored, "KVRCODB0"), kWritten);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("Sub")))
        names.insert(entry.path().filename().string());
    // The data file and its backup; the new file keeps the name of the one it replaced.
    EXPECT_EQ(names, (std::set<std::string>{"KVRCODB0.BAK", "kvrcodb0.dat"}));
}

// Each span keeps its own files of the code-only kinds: what is written in
// one folder reaches no other (the whole year's edits reach a span only by
// being carried, with the names its dictionary needs for them).
class SpanCopyTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        for (const char* name : {"04010731", "08010331"}) {
            std::filesystem::create_directories(root.File(name));
        }
        MakeSpan(&spans[1], "0401", "0731");
        MakeSpan(&spans[2], "0801", "0331");
        MakeSpan(&spans[0], "0401", "0331");
        spans[0].next = &spans[1];
        spans[1].next = &spans[2];
        g_spanList = &spans[0];
        g_dataSetDir = root.path();
        GradeRec grade{};
        AppendGradeWithCode("G000000001", &grade);
    }
    static void MakeSpan(SpanNode* span, const char* start, const char* end) {
        *span = SpanNode{};
        std::memcpy(span->start, start, 4);
        std::memcpy(span->end, end, 4);
    }
    std::string SpanFile(const char* span, const char* base = "KVRGRAB0") {
        return root.File(span) + "/" + base + ".DAT";
    }

    TempFolder root;
    SpanNode spans[3];
};

TEST_F(SpanCopyTest, ACodeOnlyFileStaysInTheFolderItIsWrittenIn) {
    using Writer = int (*)(std::string_view, std::string_view);
    const std::pair<const char*, Writer> kinds[] = {{"KVRGRAB0", WriteGradeFile},
                                                    {"KVRAFFB0", WriteDutyFile},
                                                    {"KVRMEEB0", WriteMeetingFile},
                                                    {"KVRSBJB0", WriteSubjectAreaFile}};
    for (const auto& [base, write] : kinds) {
        for (const std::string& folder : {root.path(), root.path() + "\\04010731"}) {
            SCOPED_TRACE(std::string(base) + " in " + folder);
            for (const char* span : {"04010731", "08010331"})
                WriteBytes(SpanFile(span, base), "the span's own");
            ASSERT_EQ(write(folder, base), kWritten);
            EXPECT_EQ(ReadBytes(SpanFile("08010331", base)), "the span's own");
            if (folder == root.path()) {
                EXPECT_EQ(ReadBytes(SpanFile("04010731", base)), "the span's own");
            } else {
                EXPECT_NE(ReadBytes(SpanFile("04010731", base)), "the span's own");
            }
        }
    }
}

// Each span keeps its own names: the dictionary is written where it is
// saved and nowhere else.
TEST_F(SpanCopyTest, TheDictionaryStaysInItsOwnFolder) {
    InsertNameDictEntry("T000000001", "x", "x");
    WriteBytes(SpanFile("04010731", "KVRCODB0"), "the span's own");
    ASSERT_EQ(WriteNameCodeFile(root.path(), "KVRCODB0"), kWritten);
    ASSERT_EQ(WriteNameCodeFile(root.path() + "\\08010331", "KVRCODB0"), kWritten);
    EXPECT_NE(ReadBytes(root.File("KVRCODB0.DAT")).find("T000000001"), std::string::npos);
    EXPECT_EQ(ReadBytes(SpanFile("04010731", "KVRCODB0")), "the span's own");
}

}  // namespace
}  // namespace kvr
