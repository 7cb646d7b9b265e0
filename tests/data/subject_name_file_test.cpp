// The subject-name file: round trips, the old layout, the layouts of the
// data versions and the code count used by the import.
#include <gtest/gtest.h>

#include <string>

#include "data/data_file_writer.h"
#include "data/settings.h"
#include "data/subject_name_file.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class SubjectNameFileTest : public test::ModelTest {
  protected:
    // Ties the reader and the writer to one base name and returns the bytes written. Pass
    // readResult to learn what the reader returned; it may be left out.
    std::string RoundTrip(const std::string& bytes, int* readResult = nullptr) {
        return test::RoundTripFile("KVRLCOB0", ReadSubjectNameFile, WriteSubjectNameFile, bytes,
                                   readResult);
    }
};

TEST_F(SubjectNameFileTest, CurrentLayoutRoundTripsByteForByte) {
    const std::string original = ReadBytes(FixturePath("dataset/KVRLCOB0.DAT"));
    // Without this check, a fixture that came back empty could compare equal to an empty output
    // and the test would prove nothing.
    ASSERT_FALSE(original.empty());
    // Starts at a value other than 0, so the later check for 0 holds only if the reader's result
    // was really stored.
    int result = -9;
    EXPECT_EQ(RoundTrip(original, &result), original);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_subjectNamesModified, 0);
    // Input lines that end in a bare line feed are accepted, and the writer puts the full line
    // ends back.
    EXPECT_EQ(RoundTrip(test::WithLfOnly(original)), original);
}

TEST_F(SubjectNameFileTest, OldLayoutIsWrittenInTheCurrentLayout) {
    int result = -9;
    const std::string written =
        RoundTrip(ReadBytes(FixturePath("old_layout/KVRLCOB0.DAT")), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(written, ReadBytes(FixturePath("old_layout_expected/KVRLCOB0.DAT")));
}

// Five lines go in and three rows come out: the comment line and the second L000000002 are
// dropped, and the none row is added.
TEST_F(SubjectNameFileTest, ReaderSortsByCodeAddsTheNoneRowAndSkipsDuplicates) {
    TempFolder in;
    WriteBytes(in.File("KVRLCOB0.DAT"),
               "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
               "L000000002,b                   ,  1,  1,b    \r\n"
               "x comment line\r\n"
               "L000000001,a                   ,  2,  3,a    \r\n"
               "L000000002,again               ,  1,  1,g    \r\n");
    ASSERT_EQ(ReadSubjectNameFile(in.path(), "KVRLCOB0"), 0);
    ASSERT_EQ(g_subjectNameCount, 3);
    EXPECT_EQ(std::string(g_subjectNames[0].code, 10), "L000000001");
    EXPECT_EQ(g_subjectNames[0].teachers, 2);
    EXPECT_EQ(g_subjectNames[0].units, 3);
    // Of two lines with the same code the first one wins: the name is b, not again.
    EXPECT_EQ(std::string(g_subjectNames[1].name, 1), "b");
    EXPECT_EQ(std::string(g_subjectNames[2].code, 10), "L999999999");
}

// Versions before 8 hold 10-byte names (8 bytes of the name); what such a
// file holds reads back the same.
TEST_F(SubjectNameFileTest, DataVersionsChooseTheNameWidth) {
    AppendSubjectName("L000000001", "総合的な学習", "総合", 3, 2);
    struct Case {
        int version;
        const char* line;
    };
    // Twelve bytes of name are padded to twenty. Version 5 keeps the first eight and adds two
    // blanks. Version 0 is a case apart: it writes the full width, like 8 and 16.
    const Case cases[] = {
        {16, "L000000001,総合的な学習        ,  3,  2,総合 "},
        {8, "L000000001,総合的な学習        ,  3,  2,総合 "},
        {5, "L000000001,総合的な  ,  3,  2,総合 "},
        {0, "L000000001,総合的な学習        ,  3,  2,総合 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The formatter is given only the record and takes the version from this global, so it has
        // to be set before each call.
        g_dataVersion = c.version;
        EXPECT_EQ(FormatSubjectNameLine(g_subjectNames[0]), c.line);
    }
    // A version-5 file reads back with its 10-byte names.
    g_dataVersion = 5;
    TempFolder folder;
    ASSERT_EQ(WriteSubjectNameFile(folder.path(), "KVRLCOB0"), kWritten);
    const std::string written = ReadBytes(folder.File("KVRLCOB0.DAT"));
    // Set back before reading, so the ten-byte width can come only from the type in the file's own
    // header and not from the version in force.
    g_dataVersion = 16;
    ASSERT_EQ(ReadSubjectNameFile(folder.path(), "KVRLCOB0"), 0);
    // The last two characters were lost in the version 5 file; the eight bytes left are padded
    // with twelve blanks.
    EXPECT_EQ(std::string(g_subjectNames[0].name, 20), "総合的な            ");
    EXPECT_EQ(g_subjectNames[0].teachers, 3);
    EXPECT_EQ(std::string(g_subjectNames[0].abbreviation, 5), "総合 ");
    EXPECT_NE(written.find("=5\r\n"), std::string::npos);
}

// No file gives 1, an empty file -2 and a header of unknown type -3. A readable file gives the
// number of codes, so callers have to tell these results apart from a count.
TEST_F(SubjectNameFileTest, CountCodes) {
    TempFolder folder;
    EXPECT_EQ(CountSubjectNameCodes(folder.path(), "KVRLCOB0"), 1);
    WriteBytes(folder.File("KVRLCOB0.DAT"), "");
    EXPECT_EQ(CountSubjectNameCodes(folder.path(), "KVRLCOB0"), -2);
    WriteBytes(folder.File("KVRLCOB0.DAT"), "* KAVELO/2-DATA-FILE-TYPE=?\r\n");
    EXPECT_EQ(CountSubjectNameCodes(folder.path(), "KVRLCOB0"), -3);
    WriteBytes(folder.File("KVRLCOB0.DAT"),
               ReadBytes(FixturePath("dataset/KVRLCOB0.DAT")) + "L000000002,again\r\n");
    EXPECT_EQ(CountSubjectNameCodes(folder.path(), "KVRLCOB0"), 4);
}

}  // namespace
}  // namespace kvr
