// The name-code file: byte-for-byte round trips, LF-only copies, the old
// layout, duplicate codes and the memory message.
#include <gtest/gtest.h>

#include <string>

#include "data/block_allocator.h"
#include "data/data_file_writer.h"
#include "data/name_code_file.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Feeds name-code files, from fixtures or built in the test, to the reader and checks the
// dictionary they fill and the bytes written back. Tests about written bytes mostly go through
// RoundTrip; tests about the loaded table put KVRCODB0.DAT in a TempFolder and call
// ReadNameCodeFile themselves. Both kinds work on the same global dictionary, count and modified
// flag, so they rely on the base fixture for a fresh model.
class NameCodeFileTest : public test::ModelTest {
  protected:
    // Reads bytes as the name-code file of a scratch folder and writes it
    // back: the bytes written.
    std::string RoundTrip(const std::string& bytes, int* readResult = nullptr) {
        return test::RoundTripFile("KVRCODB0", ReadNameCodeFile, WriteNameCodeFile, bytes,
                                   readResult);
    }
};

TEST_F(NameCodeFileTest, CurrentLayoutRoundTripsByteForByte) {
    const std::string original = ReadBytes(FixturePath("dataset/KVRCODB0.DAT"));
    ASSERT_FALSE(original.empty());
    // Starts at a value the reader is not expected to give, so a result that was never stored
    // fails the check.
    int result = -9;
    EXPECT_EQ(RoundTrip(original, &result), original);
    EXPECT_EQ(result, 0);
    // Looked at after both the read and the write: a file already in the current layout must not
    // leave the dictionary marked as changed.
    EXPECT_EQ(g_nameDictModified, 0);
    char name[10];
    // A name whose second bytes include 0x5C (能, 表) is kept whole.
    ASSERT_GT(GetNameByCode("T000000001", name), 0);
    EXPECT_EQ(std::string(name, 10), "能登　表  ");
}

TEST_F(NameCodeFileTest, LfOnlyCopyReadsTheSame) {
    const std::string original = ReadBytes(FixturePath("dataset/KVRCODB0.DAT"));
    // The input has bare LF ends but is compared with the original, so the writer has to put the
    // CR LF back.
    EXPECT_EQ(RoundTrip(test::WithLfOnly(original)), original);
}

TEST_F(NameCodeFileTest, OldLayoutIsWidenedAndWrittenInTheCurrentLayout) {
    int result = -9;
    const std::string written =
        RoundTrip(ReadBytes(FixturePath("old_layout/KVRCODB0.DAT")), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(written, ReadBytes(FixturePath("old_layout_expected/KVRCODB0.DAT")));
}

TEST_F(NameCodeFileTest, OldLayoutMarksTheKindModified) {
    TempFolder in;
    WriteBytes(in.File("KVRCODB0.DAT"), ReadBytes(FixturePath("old_layout/KVRCODB0.DAT")));
    ASSERT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 0);
    EXPECT_EQ(g_nameDictModified, 1);
}

// The return value tells the layouts apart: 1 for a five-character code, 0 for a ten-character
// one. A short code is filled up with zeros, C0001 to C000100000, but G9999 becomes G999999999,
// the all-nines form of a none entry. When an old line has no abbreviation, the first character of
// the name is used, two bytes and three blanks.
TEST_F(NameCodeFileTest, ParseLineLayouts) {
    struct Case {
        const char* line;
        int old;
        const char *code, *name, *abbreviation;
    };
    const Case cases[] = {
        {"C0001,１年１組  ,1-1  ", 1, "C000100000", "１年１組  ", "1-1  "},
        {"C0001,１年１組  ", 1, "C000100000", "１年１組  ", "１   "},
        {"G9999,なし      ,     ", 1, "G999999999", "なし      ", "     "},
        {"C000000001,１年１組  ,1-1  ", 0, "C000000001", "１年１組  ", "1-1  "},
    };
    for (const Case& c : cases) {
        std::string line(c.line);
        // Gives the parser blanks where the text of a case has already ended, as with the missing
        // abbreviation of the second one.
        line.resize(256, ' ');
        NameDictEntry entry;
        EXPECT_EQ(ParseNameCodeLine(&entry, line), c.old) << c.line;
        EXPECT_EQ(std::string(entry.code, 10), c.code);
        EXPECT_EQ(std::string(entry.name, 10), c.name);
        EXPECT_EQ(std::string(entry.abbreviation, 5), c.abbreviation);
    }
}

TEST_F(NameCodeFileTest, FirstOfTwoEqualCodesWins) {
    TempFolder in;
    WriteBytes(in.File("KVRCODB0.DAT"),
               "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
               "T000000001,first     ,f    \r\n"
               "T000000001,second    ,s    \r\n");
    ASSERT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 0);
    char name[10];
    GetNameByCode("T000000001", name);
    EXPECT_EQ(std::string(name, 10), "first     ");
    EXPECT_EQ(g_nameDictCount, 1 + 8);  // and the eight none entries
}

// A short last line without a line end, blank lines and lines that are cut
// never take bytes of their neighbours.
TEST_F(NameCodeFileTest, ShortAndUnterminatedLines) {
    TempFolder in;
    WriteBytes(in.File("KVRCODB0.DAT"),
               "* KAVELO/2-DATA-FILE-TYPE=G\n"
               "\n"
               "C000000001,A\n"
               "T000000001,B         ,b");
    ASSERT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 0);
    char name[10];
    ASSERT_GT(GetNameByCode("C000000001", name), 0);
    EXPECT_EQ(std::string(name, 10), "A         ");
    char abbreviation[6];
    // This row has no abbreviation field. In the current layout that gives five blanks, not the
    // first character of the name as in the old one.
    GetAbbrevByCode("C000000001", abbreviation);
    EXPECT_EQ(std::string(abbreviation, 5), "     ");
    GetAbbrevByCode("T000000001", abbreviation);
    EXPECT_EQ(std::string(abbreviation, 5), "b    ");
}

TEST_F(NameCodeFileTest, Results) {
    TempFolder in;
    EXPECT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 1);  // missing
    WriteBytes(in.File("KVRCODB0.DAT"), "");
    EXPECT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 1);  // empty
    EXPECT_EQ(g_nameDictCount, 8);                          // the none entries all the same
    // An unaccepted type letter gives 2, apart from the 1 of a missing or empty file, and the row
    // below it is not loaded.
    WriteBytes(in.File("KVRCODB0.DAT"), "* KAVELO/2-DATA-FILE-TYPE=Z\r\nT000000001,x,x\r\n");
    EXPECT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), 2);
    char name[10];
    EXPECT_EQ(GetNameByCode("T000000001", name), -1);
}

TEST_F(NameCodeFileTest, FullDictionaryKeepsWhatWasRead) {
    TempFolder in;
    std::string bytes = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";
    // Five rows more than fit: the read reports -1 but keeps what it has, and the count ends
    // exactly at the limit.
    for (int i = 1; i <= g_maxNameDictEntries + 5; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "T%09d,n         ,a    \r\n", i);
        bytes += line;
    }
    WriteBytes(in.File("KVRCODB0.DAT"), bytes);
    EXPECT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), -1);
    EXPECT_EQ(g_nameDictCount, g_maxNameDictEntries);
}

TEST_F(NameCodeFileTest, NoMemoryShowsTheKindsCaption) {
    TempFolder in;
    WriteBytes(in.File("KVRCODB0.DAT"), ReadBytes(FixturePath("dataset/KVRCODB0.DAT")));
    FailBlockRequestAt(1);
    EXPECT_EQ(ReadNameCodeFile(in.path(), "KVRCODB0"), -1);
    // Switched off before the ASSERT below, which leaves the test at once when it fails.
    FailBlockRequestAt(0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "メモリ不足です");
    EXPECT_EQ(host.shown[0].caption, "名称コード");
}

// Under g_dataVersion 4 the code C000100000 goes out as C0001, the reverse of the widening on
// reading, while D000000001 is in the dictionary but gets no line.
TEST_F(NameCodeFileTest, ExamSlotsAreNotWrittenAndOldVersionWritesShortCodes) {
    InsertNameDictEntry("D000000001", "１限目", "1");
    InsertNameDictEntry("C000100000", "１年１組", "1-1");
    TempFolder out;
    g_dataVersion = 4;
    ASSERT_EQ(WriteNameCodeFile(out.path(), "KVRCODB0"), kWritten);
    EXPECT_EQ(ReadBytes(out.File("KVRCODB0.DAT")),
              "* KAVELO/2-DATA-FILE-TYPE=1\r\nC0001,１年１組  ,1-1  \r\n");
}

}  // namespace
}  // namespace kvr
