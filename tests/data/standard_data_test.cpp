// The subject and piece files a new data set is made with.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/data_file_writer.h"
#include "data/piece_file.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/standard_data_files.h"
#include "data/subject_files.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

using StandardData = ModelTest;

// Fields are code, twenty-byte name, teachers, units and abbreviation. The last line is the none
// row, which must not become a subject.
const char* const kNames =
    "L000000011,国語                ,  1,  4,国語 \r\n"
    "L000000022,理科                ,  3,  3,理科 \r\n"
    "L999999999,         ＊         ,  0,  0,     \r\n";
// Each class line gives the class code and then its grade. The last digits of the grades, 1 and 2,
// are what the name codes ending in 1 and 2 are matched with.
const char* const kClasses = "C000000101,G000000001\r\nC000000201,G000000002\r\n";
const char* const kOneSubject =
    "L0001     ,L000000011,S999999999,  1,T999999999,R999999999,  1,  1,  4,  0,  0,  0\r\n";

// The two steps form a chain: the names give the subject file, and the subject file together with
// the classes gives the piece file. Run the other way round, the second step would have no subject
// file to read.
TEST_F(StandardData, OneSubjectPerNameThenOnePiecePerClassOfTheGrade) {
    TempFolder folder;
    // The name file is found whatever the case of its name on disk.
    WriteDataFile(folder.File("KVRLCOB0.DAT"), kNames);
    WriteDataFile(folder.File("KVRCLAB0.DAT"), kClasses);
    ASSERT_EQ(ConvertOldSubjectFile(folder.path()), 0);
    // The units of a name go into the ninth field. A name with three teachers takes three lines:
    // the subject itself with the count 3, then two LCONT lines for the further teachers.
    EXPECT_EQ(
        ReadBytes(folder.File("KVRLESB0.DAT")),
        "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
        "L0001     ,L000000011,S999999999,  1,T999999999,R999999999,  1,  1,  4,  0,  0,  0\r\n"
        "L0002     ,L000000022,S999999999,  3,T999999999,R999999999,  1,  1,  3,  0,  0,  0\r\n"
        "LCONT     ,          ,          ,  0,T999999999,R999999999,  0,  0,  0,  0,  0,  0\r\n"
        "LCONT     ,          ,          ,  0,T999999999,R999999999,  0,  0,  0,  0,  0,  0\r\n");
    // Continuation lines make no piece of their own, so the four subject lines give two pieces.
    ASSERT_EQ(ConvertSubjectsToPieces(folder.path()), 0);
    // Names ending in 1 go to the grade ending in 1, and so on.
    EXPECT_EQ(ReadBytes(folder.File("KVRPIEB0.DAT")),
              "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
              "         0,P0001     , 1,  1,   ,L0001     ,  1,C000000101,   \r\n"
              "         1,P0002     , 3,  3,   ,L0002     ,  1,C000000201,   \r\n");
}

// One teacher and two 1s after the room code gave kind 1 in the test above, and three teachers
// gave kind 3. Here there is one teacher but both numbers are 2, and the kind becomes 6.
TEST_F(StandardData, KindFollowsClassesTeachersAndLength) {
    TempFolder folder;
    WriteDataFile(
        folder.File("KVRLESB0.DAT"),
        "L0001     ,L000000011,S999999999,  1,T999999999,R999999999,  2,  2,  4,  0,  0,  0\r\n");
    WriteDataFile(folder.File("KVRCLAB0.DAT"), kClasses);
    ASSERT_EQ(ConvertSubjectsToPieces(folder.path()), 0);
    const std::string text = ReadBytes(folder.File("KVRPIEB0.DAT"));
    EXPECT_NE(text.find("P0001     , 6,  6,"), std::string::npos);
}

// A missing input and a read-only data set give the same result, 1, and in neither case may an
// output file be created.
TEST_F(StandardData, ReadOnlyAndMissingInputsWriteNothing) {
    TempFolder folder;
    EXPECT_EQ(ConvertOldSubjectFile(folder.path()), 1);
    EXPECT_EQ(ConvertSubjectsToPieces(folder.path()), 1);
    EXPECT_FALSE(Exists(folder.File("KVRLESB0.DAT")));
    EXPECT_FALSE(Exists(folder.File("KVRPIEB0.DAT")));
    WriteDataFile(folder.File("KVRLCOB0.DAT"), kNames);
    WriteDataFile(folder.File("KVRCLAB0.DAT"), kClasses);
    // The inputs are now in place, so the 1 that follows comes from the read-only setting alone.
    g_envUpdate = kReadOnlyUpdate;
    EXPECT_EQ(ConvertOldSubjectFile(folder.path()), 1);
    EXPECT_FALSE(Exists(folder.File("KVRLESB0.DAT")));
    // With every input present, a read-only data set keeps its piece file
    // as it was, whether there was one or not.
    WriteDataFile(folder.File("KVRLESB0.DAT"), kOneSubject);
    EXPECT_EQ(ConvertSubjectsToPieces(folder.path()), 1);
    EXPECT_FALSE(Exists(folder.File("KVRPIEB0.DAT")));
    // Text that is no valid piece file serves as a marker: a writer that touched the file would
    // change it.
    WriteBytes(folder.File("KVRPIEB0.DAT"), "old pieces");
    EXPECT_EQ(ConvertSubjectsToPieces(folder.path()), 1);
    EXPECT_EQ(ReadBytes(folder.File("KVRPIEB0.DAT")), "old pieces");
    // Only the setting changes between the refused call and this one, which shows that the inputs
    // were good and that an existing file is replaced once writing is allowed.
    g_envUpdate = 1;
    EXPECT_EQ(ConvertSubjectsToPieces(folder.path()), 0);
    EXPECT_NE(ReadBytes(folder.File("KVRPIEB0.DAT")).find("P0001"), std::string::npos);
}

// Too many names refuse the whole conversion; the list is not cut to fit. At the limit, the last
// code is L9998, one below L9999.
TEST_F(StandardData, CodesStopBelowTheNoneCode) {
    TempFolder folder;
    std::string names;
    for (int n = 1; n <= kMostStandardCodes + 1; ++n) {
        char line[64];
        // A line takes 47 bytes, and the ending zero makes 48. The number is always nine digits
        // wide, so all lines are equally long, which the cut below depends on.
        std::snprintf(line, sizeof line, "L%09d,name                ,  1,  1,ab   \r\n", n);
        names += line;
    }
    WriteDataFile(folder.File("KVRLCOB0.DAT"), names);
    EXPECT_EQ(ConvertOldSubjectFile(folder.path()), 1);
    EXPECT_FALSE(Exists(folder.File("KVRLESB0.DAT")));
    // The size divided by the number of lines is the length of one line, so this drops exactly the
    // last name and leaves the list at the limit.
    names.resize(names.size() - names.size() / (kMostStandardCodes + 1));
    WriteDataFile(folder.File("KVRLCOB0.DAT"), names);
    ASSERT_EQ(ConvertOldSubjectFile(folder.path()), 0);
    const std::string text = ReadBytes(folder.File("KVRLESB0.DAT"));
    EXPECT_NE(text.find("\r\nL9998     ,"), std::string::npos);
    // The none codes in the subject lines begin with S, T and R, so they cannot match here by
    // accident.
    EXPECT_EQ(text.find("L9999"), std::string::npos);
}

TEST_F(StandardData, PieceCodesStopBelowTheNoneCode) {
    TempFolder folder;
    // One class and as many subjects of its grade as there are to be pieces.
    const auto subjects = [](int count) {
        std::string lines;
        for (int n = 1; n <= count; ++n) {
            // A line takes 84 bytes and the ending zero.
            char line[128];
            std::snprintf(line, sizeof line,
                          "L%09d,L000000011,S999999999,  1,T999999999,R999999999,  1,  1,  1,  0,"
                          "  0,  0\r\n",
                          n);
            lines += line;
        }
        return lines;
    };
    // With a single class in the grade, each subject gives one piece, so the subject count is also
    // the piece count that meets the limit.
    WriteDataFile(folder.File("KVRCLAB0.DAT"), "C000000101,G000000001\r\n");
    WriteDataFile(folder.File("KVRLESB0.DAT"), subjects(kMostStandardCodes + 1));
    EXPECT_EQ(ConvertSubjectsToPieces(folder.path()), 1);
    EXPECT_FALSE(Exists(folder.File("KVRPIEB0.DAT")));
    // Replaces the list that was one too long; the class file stays as it is.
    WriteDataFile(folder.File("KVRLESB0.DAT"), subjects(kMostStandardCodes));
    ASSERT_EQ(ConvertSubjectsToPieces(folder.path()), 0);
    const std::string text = ReadBytes(folder.File("KVRPIEB0.DAT"));
    EXPECT_NE(text.find(",P9998     ,"), std::string::npos);
    EXPECT_EQ(text.find("P9999"), std::string::npos);
}

}  // namespace
}  // namespace kvr::test
