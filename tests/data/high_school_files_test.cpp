// The course, student and elective-group files: blocks cut short by an
// early head or the end of the file, lines the readers pass over, fields
// that survive a save, and the edition that never opens them.
#include <gtest/gtest.h>

#include <string>

#include "data/code.h"
#include "data/course_file.h"
#include "data/course_rec.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_files.h"
#include "data/elective_group_rec.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "data/student_file.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Tests that go through RoundTripFile put this line in front of their data lines, since the result
// is compared with the whole file. Tests that use WriteDataFile pass only the data lines and give
// the version as a character instead.
const std::string kHighSchoolHeader = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";

using Reader = DataFileFunction;
using Writer = DataFileFunction;

class HighSchoolFiles : public ModelTest {};

TEST_F(HighSchoolFiles, EachFileComesBackByteForByte) {
    // Course members store the row of their subject.
    AddTeacher("T000000001");
    // The subject lands in row 1, which matches the 1 in front of L000000001 in the QCONT line
    // below. Tests that add no subject carry 0 in that place.
    AddSubject("L000000001", {{"T000000001", "R999999999"}});
    struct Case {
        const char* baseName;
        Reader read;
        Writer write;
        std::string lines;
    };
    // The third field of a course or student head is the number of member lines behind it:
    // Q000000001 says 1 and has one QCONT, E000000001 says 2 and has two ECONT. The class file
    // lists XX00000200 before XX00000100, so a reader or writer that sorted its rows would fail
    // here.
    const Case cases[] = {
        {"KVRCRSB0", ReadCourseFile, WriteCourseFile,
         "Q000000001,普通コース          ,  1,  0,          \r\n"
         "QCONT     ,                    ,  0,  1,L000000001\r\n"
         "Q999999999,         ＊         ,  0,  0,          \r\n"},
        {"KVRSTDB0", ReadStudentFile, WriteStudentFile,
         "E000000001,1,  2,  7, 12,C000000001,Q000000001,          \r\n"
         "ECONT     ,0,  0,  0,  0,          ,          ,L000000001\r\n"
         "ECONT     ,0,  0,  0,  0,          ,          ,L000000002\r\n"
         "E000000002,0,  0,  0,  0,C999999999,Q999999999,          \r\n"},
        {"KVRSLCB0", ReadElectiveGroupFile, WriteElectiveGroupFile,
         "XX00000200,  1,C000000001\r\n"
         "XX00000100,  2,C000000002\r\n"},
        {"KVRSLLB0", ReadElectiveListFile, WriteElectiveListFile,
         "XX00000100,  1,  3,          5,芸術選択            ,          ,1\r\n"
         "XCONT     ,  1,  3,          3,                    ,L000000001,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseName);
        const std::string text = kHighSchoolHeader + c.lines;
        EXPECT_EQ(RoundTripFile(c.baseName, c.read, c.write, text), text);
    }
}

TEST_F(HighSchoolFiles, AnEarlyHeadOrTheEndOfTheFileCutsABlock) {
    // Q000000001 announces two members, but the head of Q000000002 comes after one. The count
    // drops from 2 to 1 and the new head starts its own block. The input has no None course, yet
    // Q999999999 stands last after loading.
    RoundTripFile("KVRCRSB0", ReadCourseFile, WriteCourseFile,
                  kHighSchoolHeader +
                      "Q000000001,a                   ,  2,  0,          \r\n"
                      "QCONT     ,                    ,  0,  0,L000000001\r\n"
                      "Q000000002,b                   ,  0,  0,          \r\n");
    EXPECT_EQ(CourseRows(), "Q1 L1 Q2 Q999999999");
    EXPECT_EQ(g_courses[0].memberCount, 1);
    // Here the end of the file does the cutting: the head announces three subjects, two lines
    // follow, and chosenCount ends as 2.
    RoundTripFile("KVRSTDB0", ReadStudentFile, WriteStudentFile,
                  kHighSchoolHeader +
                      "E000000001,0,  3,  0,  0,C000000001,Q999999999,          \r\n"
                      "ECONT     ,0,  0,  0,  0,          ,          ,L000000001\r\n"
                      "ECONT     ,0,  0,  0,  0,          ,          ,L000000002\r\n");
    EXPECT_EQ(StudentRows(), "E1 L1 L2");
    EXPECT_EQ(g_students[0].chosenCount, 2);
    // A head may lose its whole block. XX00000100 announces two members and is followed at once by
    // another head, so it stays as a group with memberCount 0.
    RoundTripFile("KVRSLLB0", ReadElectiveListFile, WriteElectiveListFile,
                  kHighSchoolHeader +
                      "XX00000100,  2,  3,          0,a                   ,          ,0\r\n"
                      "XX00000200,  0,  3,          0,b                   ,          ,0\r\n");
    EXPECT_EQ(ElectiveGroupRows(), "XX100 XX200");
    EXPECT_EQ(g_electiveGroups[0].memberCount, 0);
}

TEST_F(HighSchoolFiles, TheNoneStudentIsNeverLoaded) {
    struct Case {
        char version;
        const char* none;
    };
    // The None student has a ten-character code in version G and a five-character one, padded with
    // blanks, in version 1. The reader has to recognise both forms.
    for (const Case& c : {Case{'G', "E999999999"}, Case{'1', "E9999     "}}) {
        SCOPED_TRACE(c.version);
        TempFolder folder;
        // The None head announces one subject and has an ECONT line. Both must go: if only the
        // head were dropped, L000000001 would be left in the table without its student, and the
        // rows would not read "E2 L2".
        WriteDataFile(folder.File("KVRSTDB0.DAT"),
                      std::string(c.none) +
                          ",0,  1,  0,  0,C999999999,Q999999999,          \r\n"
                          "ECONT     ,0,  0,  0,  0,          ,          ,L000000001\r\n"
                          "E000000002,1,  1,  0,  2,C000000001,Q999999999,          \r\n"
                          "ECONT     ,0,  0,  0,  0,          ,          ,L000000002\r\n",
                      c.version);
        ASSERT_EQ(ReadStudentFile(folder.path(), "KVRSTDB0"), 0);
        EXPECT_EQ(StudentRows(), "E2 L2");
        // Dropping the None block while reading does not count as a change to the table, so the
        // flag stays 0.
        EXPECT_EQ(g_studentsModified, 0);
    }
}

TEST_F(HighSchoolFiles, ALineThatIsNoMemberIsPassedOverAndNotCounted) {
    TempFolder folder;
    // The head announces two subjects, and the ZZZZZ line stands before them. Were it counted as
    // one of the two, the block would be full after L000000002 and L000000003 would be lost.
    WriteDataFile(folder.File("KVRSTDB0.DAT"),
                  "E000000002,1,  2,  0,  2,C000000001,Q999999999,          \r\n"
                  "ZZZZZ     ,0,  0,  0,  0,          ,          ,L000000009\r\n"
                  "ECONT     ,0,  0,  0,  0,          ,          ,L000000002\r\n"
                  "ECONT     ,0,  0,  0,  0,          ,          ,L000000003\r\n",
                  'G');
    ASSERT_EQ(ReadStudentFile(folder.path(), "KVRSTDB0"), 0);
    EXPECT_EQ(StudentRows(), "E2 L2 L3");
    EXPECT_EQ(g_students[0].chosenCount, 2);
}

TEST_F(HighSchoolFiles, ASecondNoneCourseIsNotLoaded) {
    const std::string written =
        RoundTripFile("KVRCRSB0", ReadCourseFile, WriteCourseFile,
                      kHighSchoolHeader +
                          "Q999999999,first               ,  0,  0,          \r\n"
                          "Q000000001,a                   ,  1,  0,          \r\n"
                          "QCONT     ,                    ,  0,  0,L000000001\r\n"
                          "Q999999999,second              ,  0,  0,          \r\n");
    // The None course is read first but ends up last, behind Q1 and its member, so it is found at
    // index 2. Of the two None lines the first one wins, which its name shows.
    EXPECT_EQ(CourseRows(), "Q1 L1 Q999999999");
    EXPECT_EQ(std::string(g_courses[2].name, 5), "first");
    // What was written loads the same and is written the same.
    EXPECT_EQ(RoundTripFile("KVRCRSB0", ReadCourseFile, WriteCourseFile, written), written);
}

TEST_F(HighSchoolFiles, ClassLinesOfNoGroupArePassedOver) {
    TempFolder folder;
    // Only the line starting with XX gives a row. The XC line and the bare class code are skipped
    // without an error, so the read still returns 0.
    WriteDataFile(folder.File("KVRSLCB0.DAT"),
                  "XC00000100,  1,C000000001\r\n"
                  "XX00000100,  1,C000000002\r\n"
                  "C000000003\r\n");
    ASSERT_EQ(ReadElectiveGroupFile(folder.path(), "KVRSLCB0"), 0);
    EXPECT_EQ(GroupClassRows(), "XX100:C2");
}

TEST_F(HighSchoolFiles, OnlyTheHeadKeepsTheExpandedFlag) {
    const std::string text =
        RoundTripFile("KVRSLLB0", ReadElectiveListFile, WriteElectiveListFile,
                      kHighSchoolHeader +
                          "XX00000100,  1,  2,          3,a                   ,"
                          "          ,1\r\n"
                          "XCONT     ,  1,  2,          3,                    ,"
                          "L000000001,1\r\n");
    // Both input lines end in 1. The head at index 0 keeps it, while the member at index 1 is set
    // to 0, and the last three bytes written, the flag and the line end, show that the 0 reaches
    // the file too.
    EXPECT_EQ(g_electiveGroups[0].expanded, 1);
    EXPECT_EQ(g_electiveGroups[1].expanded, 0);
    EXPECT_EQ(text.substr(text.size() - 3), "0\r\n");
}

TEST_F(HighSchoolFiles, AFiveCharacterSubjectCodeOfACourseIsWidened) {
    AddTeacher("T000000001");
    AddSubject("L000100000", {{"T000000001", "R999999999"}});
    TempFolder folder;
    // The fixture is copied under the plain base name because the reader builds its path from a
    // folder and a base name.
    WriteBytes(folder.File("KVRCRSB0.DAT"),
               ReadBytes(FixturePath("high/KVRCRSB0_written_as_version_4.DAT")));
    ASSERT_EQ(ReadCourseFile(folder.path(), "KVRCRSB0"), 0);
    EXPECT_EQ(CourseRows(), "Q1 L100000 Q999999999");
    EXPECT_TRUE(CodesEqual(g_courses[1].memberSubjectCode, "L000100000"));
    // The widened code has to equal the code of a subject already in the table for the row to be
    // found, so the subject is added before the read. It is the first subject, hence row 1.
    EXPECT_EQ(g_courses[1].subjectRow, 1);
}

TEST_F(HighSchoolFiles, AFullTableKeepsTheRowsRead) {
    std::string lines;
    // Twelve students with one subject each make 24 rows, which must be more than g_maxStudents
    // for the table to overflow.
    for (int n = 1; n <= 12; ++n) {
        // Eleven bytes hold the letter, nine digits and the terminating zero: n = 12 gives
        // E000000012.
        char code[11];
        std::snprintf(code, sizeof code, "E%09d", n);
        lines += std::string(code) + ",0,  1,  0,  0,C000000001,Q999999999,          \r\n";
        lines += "ECONT     ,0,  0,  0,  0,          ,          ,L000000001\r\n";
    }
    int result = 0;
    RoundTripFile("KVRSTDB0", ReadStudentFile, WriteStudentFile, kHighSchoolHeader + lines,
                  &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(g_studentCount, g_maxStudents);
    // Heads and ECONT rows both begin with E, so this holds wherever the limit cuts a block, and
    // it shows that the last row was really filled.
    EXPECT_EQ(g_students[g_studentCount - 1].code[0], 'E');
}

TEST_F(HighSchoolFiles, ReadOnlyWritesNothing) {
    // The course table gets a row, so an absent file cannot be put down to an empty table.
    AddNoneCourse();
    g_envUpdate = kReadOnlyUpdate;
    TempFolder folder;
    // All four writers get the same base name. That does no harm, as each must return 1 and the
    // one possible file must not exist afterwards.
    for (Writer write :
         {WriteCourseFile, WriteStudentFile, WriteElectiveGroupFile, WriteElectiveListFile}) {
        EXPECT_EQ(write(folder.path(), "KVRCRSB0"), 1);
    }
    EXPECT_FALSE(Exists(folder.File("KVRCRSB0.DAT")));
}

TEST_F(HighSchoolFiles, TheJuniorHighEditionNeverOpensThem) {
    TempFolder folder;
    CopySampleTo(folder.path());
    // The four files are really present in the folder, so a load that brings nothing in is due to
    // the edition and not to a missing file.
    for (const char* name : {"KVRCRSB0.DAT", "KVRSTDB0.DAT", "KVRSLCB0.DAT", "KVRSLLB0.DAT"}) {
        WriteBytes(folder.File(name), ReadBytes(HighSchoolSampleFolder() + "/" + name));
    }
    // The model is freed, the edition set and the model allocated again, in this order, so that
    // the allocation already runs under the junior-high edition.
    FreeDataModel();
    g_schoolKind = kJuniorHighEdition;
    ASSERT_EQ(AllocDataModel(), 0);
    g_spanDir = folder.path();
    // Load and save numbers differ by one in this test: 17 to 20 for loading, 16 to 19 for saving.
    // In both directions 1 is the answer for a kind that is not handled.
    for (int n = 17; n <= 20; ++n) EXPECT_EQ(LoadMasterData(n), 1) << n;
    EXPECT_EQ(g_courseCount + g_studentCount + g_electiveGroupCount + g_electiveGroupClassCount, 0);
    TempFolder out;
    g_spanDir = out.path();
    // With the modified flags raised, a save cannot be left out merely because nothing changed.
    g_coursesModified = g_studentsModified = 1;
    for (int n = 16; n <= 19; ++n) EXPECT_EQ(SaveMasterData(n), 1) << n;
    EXPECT_FALSE(Exists(out.File("KVRCRSB0.DAT")));
    EXPECT_FALSE(Exists(out.File("KVRSTDB0.DAT")));
}

}  // namespace
}  // namespace kvr::test
