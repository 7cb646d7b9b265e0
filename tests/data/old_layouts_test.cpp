// Files of the old layouts load into the same records as the current
// layout and are written back in the current layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/code_record_files.h"
#include "data/data_paths.h"
#include "data/master_data_files.h"
#include "data/name_code_file.h"
#include "data/settings.h"
#include "data/subject_name_file.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "data/teacher_file.h"
#include "data/teacher_rec.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// KVR_MASTER_FIXTURES is wrapped in std::string so that the + joins text instead of working on
// pointers. The result has no slash at its end, so callers that go on to a file add one
// themselves.
std::string OldFixture(const char* folder) {
    return std::string(KVR_MASTER_FIXTURES) + "/" + folder;
}

// Both byte comparisons below run over this list, so a file whose name is not here is written but
// never compared. The fifteen names match in number the fifteen saves, 2 to 15 and 20.
const char* const kKindFiles[] = {
    "KVRCODB0.DAT", "KVRLCOB0.DAT", "KVRTEAB0.DAT", "KVRCLAB0.DAT", "KVRROMB0.DAT",
    "KVRLESB0.DAT", "KVRSPEB0.DAT", "KVRPIEB0.DAT", "KVRGRAB0.DAT", "KVRAFFB0.DAT",
    "KVRMEEB0.DAT", "KVRATRB0.DAT", "KVRRULB0.DAT", "KVRSBJB0.DAT", "KVREVTB0.DAT",
};

using OldLayouts = ModelTest;

// Loads the v1 folder, saves everything to an empty folder and compares the result with the
// "current" fixture. The two fixture folders must therefore describe the same data: a change to
// one needs the same change in the other.
TEST_F(OldLayouts, FiveCharacterCodesAreWidenedAndWrittenInTheCurrentLayout) {
    ASSERT_EQ(LoadDataSet(OldFixture("v1")), 0);
    // Every kind read from the old layout is due to be written again.
    for (int* flag :
         {&g_nameDictModified, &g_subjectNamesModified, &g_teachersModified, &g_classesModified,
          &g_roomsModified, &g_subjectsModified, &g_specialSubjectsModified, &g_piecesModified,
          &g_gradesModified, &g_meetingsModified, &g_subjectAreasModified}) {
        EXPECT_EQ(*flag, 1);
    }
    TempFolder out;
    // SaveMasterData takes only a number, so the folder has to be set here before the first save;
    // otherwise the files would not be in the folder that is read back below.
    g_spanDir = out.path();
    for (int n = 2; n <= 20; ++n) {
        // Saves 16 to 19 are left out: they belong to the high-school kinds, which have no file in
        // kKindFiles.
        if (n < 16 || n == 20) {
            EXPECT_EQ(SaveMasterData(n), 0) << "save number " << n;
        }
    }
    for (const char* name : kKindFiles) {
        EXPECT_EQ(ReadBytes(out.File(name)), ReadBytes(OldFixture("current") + "/" + name)) << name;
    }
}

// Guards the reference of the test above: loading "current" and saving it must give the same
// bytes. If a writer's format changes, both tests fail, and the fixture has to follow.
TEST_F(OldLayouts, CurrentFixtureIsWhatTheWritersWrite) {
    ASSERT_EQ(LoadDataSet(OldFixture("current")), 0);
    // A file already in the current layout must not be marked for rewriting. The flags are 0 or 1,
    // so the sum is 0 when none of the three is raised.
    EXPECT_EQ(g_teachersModified + g_piecesModified + g_subjectsModified, 0);
    TempFolder out;
    g_spanDir = out.path();
    for (int n = 2; n <= 20; ++n) {
        // The return value is not looked at here; a save that wrote nothing shows up in the byte
        // comparison.
        if (n < 16 || n == 20) SaveMasterData(n);
    }
    for (const char* name : kKindFiles) {
        EXPECT_EQ(ReadBytes(out.File(name)), ReadBytes(OldFixture("current") + "/" + name)) << name;
    }
}

class TeacherLayouts : public ModelTest {
  protected:
    // The base set-up runs first because it prepares the model that the name codes are read into.
    // A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        ModelTest::SetUp();
        ASSERT_EQ(ReadNameCodeFile(OldFixture("current"), "KVRCODB0"), 0);
    }

    // Returns the first teacher by value, so the caller's copy survives later reads that refill
    // g_teachers. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    TeacherRec Load(const char* version) {
        EXPECT_EQ(ReadTeacherFile(OldFixture("teachers"), version), 0) << version;
        EXPECT_EQ(g_teacherCount, 2) << version;
        return g_teachers[0];
    }
};

// Codes are compared over their fixed ten bytes, without relying on an ending zero. Both arguments
// must point to at least ten bytes.
bool Same(const char* a, const char* b) {
    return std::memcmp(a, b, 10) == 0;
}

TEST_F(TeacherLayouts, EveryLayoutLoadsTheSameTeachers) {
    const TeacherRec current = Load("V16");
    EXPECT_EQ(current.number, 7);
    EXPECT_EQ((g_teachers[1].flags & kPartTimeTeacher) != 0, true);
    struct Case {
        const char* file;
        const char* duty2;  // what a layout without the field gives
        const char* meeting3;
        const char* meeting4;
        int modified;
    };
    // Up to V12 the second duty code comes out as the none code and the fourth meeting as blanks;
    // in V14 it is the other way round. Only V01 leaves the teachers marked for saving.
    const Case cases[] = {
        {"V01", "A999999999", "M999999999", "          ", 1},
        {"V05", "A999999999", "M999999999", "          ", 0},
        {"V08", "A999999999", "M999999999", "          ", 0},
        {"V12", "A999999999", "M999999999", "          ", 0},
        {"V14", "          ", "M999999999", "M999999999", 0},
    };
    for (const Case& c : cases) {
        const TeacherRec t = Load(c.file);
        EXPECT_TRUE(Same(t.code, current.code)) << c.file;
        EXPECT_TRUE(Same(t.subjectAreaCode, current.subjectAreaCode)) << c.file;
        EXPECT_TRUE(Same(t.meetingCodes[0], current.meetingCodes[0])) << c.file;
        EXPECT_TRUE(Same(t.meetingCodes[1], current.meetingCodes[1])) << c.file;
        EXPECT_TRUE(Same(t.homeroomClassCode, current.homeroomClassCode)) << c.file;
        EXPECT_EQ(t.consecutiveMax, current.consecutiveMax) << c.file;
        EXPECT_EQ(t.dailyMax, current.dailyMax) << c.file;
        EXPECT_EQ(t.weeklyLoad, current.weeklyLoad) << c.file;
        EXPECT_EQ(t.flags, current.flags) << c.file;
        EXPECT_EQ(std::memcmp(t.supervision, current.supervision, sizeof t.supervision), 0)
            << c.file;
        EXPECT_TRUE((g_teachers[1].flags & kPartTimeTeacher) != 0) << c.file;
        EXPECT_TRUE(Same(t.dutyCodes[1], c.duty2)) << c.file;
        EXPECT_TRUE(Same(t.meetingCodes[2], c.meeting3)) << c.file;
        EXPECT_TRUE(Same(t.meetingCodes[3], c.meeting4)) << c.file;
        // Has to be checked before the file is read again below. The 0 expected for V05, right
        // after the 1 of V01, also shows that the mark does not carry over from one case to the
        // next.
        EXPECT_EQ(g_teachersModified, c.modified) << c.file;
        // Written back in the current layout and read again, nothing changes.
        TempFolder out;
        ASSERT_EQ(WriteTeacherFile(out.path(), "KVRTEAB0"), 0);
        const std::string written = ReadBytes(out.File("KVRTEAB0.DAT"));
        EXPECT_EQ(written.substr(0, 29), "* KAVELO/2-DATA-FILE-TYPE=G\r\n") << c.file;
        // The header takes bytes 0 to 28, so the first teacher starts at 29. Its line feed at 29 +
        // 121 = 150 means 120 bytes of text followed by the carriage return and line feed.
        EXPECT_EQ(written.find('\n', 29), 29u + 121u) << c.file;
        ASSERT_EQ(ReadTeacherFile(out.path(), "KVRTEAB0"), 0);
        // The current layout has no duty fields: they read back blank.
        TeacherRec expected = t;
        std::memset(expected.dutyCodes, ' ', sizeof expected.dutyCodes);
        // Comparing the whole record also covers the fields that have no check of their own above.
        EXPECT_EQ(std::memcmp(&g_teachers[0], &expected, sizeof expected), 0) << c.file;
    }
}

TEST_F(TeacherLayouts, OlderDataVersionsWriteTheirOwnLayout) {
    // V14 gives the fourth meeting as M999999999, so the blanks found after the round trip show
    // that the version 12 layout dropped it.
    Load("V14");
    g_dataVersion = 12;
    TempFolder out;
    ASSERT_EQ(WriteTeacherFile(out.path(), "KVRTEAB0"), 0);
    ASSERT_EQ(ReadTeacherFile(out.path(), "KVRTEAB0"), 0);
    // Version 12 has no meetings 4 and 5; its duty fields stay blank.
    EXPECT_TRUE(Same(g_teachers[0].meetingCodes[3], "          "));
    EXPECT_TRUE(Same(g_teachers[0].dutyCodes[0], "          "));
    g_dataVersion = 4;
    ASSERT_EQ(WriteTeacherFile(out.path(), "KVRTEAB0"), 0);
    const std::string old = ReadBytes(out.File("KVRTEAB0.DAT"));
    // The 34 bytes are the 29 of the header and a five-character code. Reading it back fills the
    // code up with zeros on the right: T0001 becomes T000100000.
    EXPECT_EQ(old.substr(0, 34), "* KAVELO/2-DATA-FILE-TYPE=1\r\nT0001");
    ASSERT_EQ(ReadTeacherFile(out.path(), "KVRTEAB0"), 0);
    EXPECT_TRUE(Same(g_teachers[0].code, "T000100000"));
    EXPECT_EQ(g_teachers[0].supervision[2], 3);
    EXPECT_EQ(g_teachersModified, 1);
}

TEST_F(TeacherLayouts, SubjectNamesOfVersionFiveReadTheirTenByteNames) {
    TempFolder folder;
    WriteDataFile(folder.File("KVRLCOB0.DAT"),
                  "L000000001,国語      ,  1,  4,国語 \r\nL000000002,保健体育  ,  2,  3,保体 \r\n",
                  '5');
    ASSERT_EQ(ReadSubjectNameFile(folder.path(), "KVRLCOB0"), 0);
    // At least two, not exactly two, because the reader adds a none row of its own.
    ASSERT_GE(g_subjectNameCount, 2);
    // The file holds eight bytes of name and two blanks; the record pads them to twenty bytes.
    EXPECT_EQ(std::memcmp(g_subjectNames[1].name, "保健体育            ", 20), 0);
    EXPECT_EQ(g_subjectNames[1].teachers, 2);
    EXPECT_EQ(g_subjectNames[1].units, 3);
    EXPECT_EQ(std::memcmp(g_subjectNames[1].abbreviation, "保体 ", 5), 0);
}

TEST_F(TeacherLayouts, SubjectAreasOfMiddleVersionsKeepTheirCodes) {
    TempFolder folder;
    AddName("S000000004", "理科");
    AddName("S000000001", "国語");
    WriteDataFile(folder.File("KVRSBJB0.DAT"), "S000000004\r\nS000000001\r\n", '8');
    ASSERT_EQ(ReadSubjectAreaFile(folder.path(), "KVRSBJB0"), 0);
    // A type 8 line is just a ten-byte code. Two lines give two rows, with no none row added.
    ASSERT_EQ(g_subjectAreaCount, 2);
}

}  // namespace
}  // namespace kvr::test
