// The units file and list: the placeholder line of a fresh data set, byte
// for byte round trips, damaged lines, old subject fields, and the run's
// keys that stay with their units through adds, deletes and moves.
#include "calendar/unit_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/fixed_field.h"
#include "calendar/actual_results.h"
#include "data/native_path.h"
#include "data/special_subject_rec.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Drives the units file and the global unit list through reading, editing and writing, and
// compares the results as bytes. ReadUnitFile fills g_unitList, whose first entry is the
// placeholder below; AddUnit, MoveUnit and DeleteUnit then work on the run of one teacher and
// subject, and WriteUnitFile puts the list back on disk. The four-character key of a unit links it
// to its result hours, so the tests follow keys rather than positions. The results list is global
// too and has a say in which key a new unit gets.
constexpr char kUnitPlaceholderLine[] =
    "$$$$%%%%__,$$$$%%%%__,1   ,$$$$%%%%__temp                ,$#,  1,  0,  0,  0,";
constexpr char kUnitTeacher[] = "T000000001";
constexpr char kUnitSubject[] = "L000000001";

// Takes an index into g_unitList, as UnitRun yields them, and copies the four characters with
// their padding, so key 1 reads "1   ".
std::string Seq(int index) {
    return std::string(g_unitList[static_cast<std::size_t>(index)].seqNo, 4);
}

class Units : public ModelTest {
  protected:
    // The lists are globals and outlive a test, so they are emptied first. A result hour left by
    // an earlier test could otherwise change the key AddUnit gives. The folder is new for each
    // test and holds no results file yet.
    void SetUp() override {
        ModelTest::SetUp();
        g_unitList.clear();
        g_actualList.clear();
        ReadActualFile(folder.path());
    }
    // Switches the forced file failure off even when a failed ASSERT left the test early;
    // otherwise it could hit the next test.
    void TearDown() override {
        FailFileOperationAt(0);
        ModelTest::TearDown();
    }
    // Joins the run's keys in list order, so one string shows both which units are left and how
    // they are sorted.
    std::string RunSeqNos() {
        std::string text;
        for (int n : UnitRun(kUnitTeacher, kUnitSubject)) text += Seq(n) + "|";
        return text;
    }
    TempFolder folder;
};

TEST_F(Units, AFreshDataSetWritesThePlaceholderLineAlone) {
    ReadUnitFile(folder.path());
    ASSERT_EQ(g_unitList.size(), 1u);
    // The placeholder is an entry of the list but belongs to no real teacher, so the run is empty
    // although the list is not.
    EXPECT_TRUE(UnitRun(kUnitTeacher, kUnitSubject).empty());
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    EXPECT_EQ(ReadBytes(folder.File("tangen.dat")), std::string(kUnitPlaceholderLine) + "\r\n");
}

TEST_F(Units, TheFileRoundTripsByteForByte) {
    const std::string bytes = std::string(kUnitPlaceholderLine) +
                              "\r\nT000000001,L000000001,1   ,ＡＢ単元                      ,ab,"
                              " 12,255,  0, 10,\r\n"
                              "T000000001,L000000001,12  ,unit two                      ,  ,999,"
                              "  1,  2,  3,\r\n";
    // A line has 77 bytes and its CR LF two more. The name field is counted in bytes: four
    // full-width characters take 8 of its 30 and 22 blanks fill the rest.
    ASSERT_EQ(bytes.size(), 3u * 79u);
    WriteBytes(folder.File("tangen.dat"), bytes);
    ReadUnitFile(folder.path());
    ASSERT_EQ(g_unitList.size(), 3u);
    EXPECT_EQ(g_unitList[1].hours, 12);
    EXPECT_EQ(g_unitList[1].red, 255);
    EXPECT_EQ(g_unitList[2].blue, 3);
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    EXPECT_EQ(ReadBytes(folder.File("tangen.dat")), bytes);
}

// The placeholder line stays in the file whatever hours it holds, as the
// units without hours are dropped: the file keeps its first line.
TEST_F(Units, APlaceholderOfNoHoursIsStillWritten) {
    const std::string unit =
        "T000000001,L000000001,1   ,one                           ,on,  3,  1,  2,  3,";
    WriteBytes(folder.File("tangen.dat"),
               std::string(kUnitPlaceholderLine) + "\r\n" + unit + "\r\n");
    ReadUnitFile(folder.path());
    ASSERT_EQ(g_unitList.size(), 2u);
    g_unitList[0].hours = 0;
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    const std::vector<std::string> lines = CrLfLines(ReadBytes(folder.File("tangen.dat")));
    ASSERT_EQ(lines.size(), 2u);
    // The first 27 characters are teacher, subject and key with their commas (11 + 11 + 5). The
    // numbers further on are left out of the comparison because the hours were changed above.
    EXPECT_EQ(lines[0].substr(0, 27), std::string(kUnitPlaceholderLine).substr(0, 27));
    EXPECT_EQ(lines[1], unit);
}

TEST_F(Units, DamagedLinesKeepEverythingElseAndThePlaceholderComesFirst) {
    const std::string good =
        "T000000001,L000000001,1   ,good                          ,gd,  3,  1,  2,  3,";
    WriteBytes(folder.File("tangen.dat"),
               good +
                   "\r\nT00\r\n"  // too short to name a unit
                   "T000000001,L000000001,2   ,letters                       ,le, x3,"
                   "2x5,999,-1 ,\r\n"
                   "T000000001,L000000001,3   ,short\r\n" +
                   kUnitPlaceholderLine + "\r\n");
    ReadUnitFile(folder.path());
    // Five lines went in and four units came out: the one too short to name a unit is dropped, the
    // others are repaired. The placeholder was last in the file and is now first.
    ASSERT_EQ(g_unitList.size(), 4u);
    EXPECT_TRUE(IsPlaceholderUnit(g_unitList[0]));
    EXPECT_EQ(FormatUnitLine(g_unitList[1]), good);
    // Damaged numbers: hours 1, colour parts 255, and within 0-255.
    EXPECT_EQ(g_unitList[2].hours, 1);
    // Red was "2x5", which is no number, so it takes the default 255. Green was 999 and is cut to
    // 255, and blue was -1 and is raised to 0.
    EXPECT_EQ(g_unitList[2].red, 255);
    EXPECT_EQ(g_unitList[2].green, 255);
    EXPECT_EQ(g_unitList[2].blue, 0);
    EXPECT_EQ(std::string(g_unitList[3].name, 30), ToField("short", 30));
    EXPECT_EQ(g_unitList[3].hours, 1);
    EXPECT_EQ(RunSeqNos(), "1   |2   |3   |");
}

TEST_F(Units, AnOldSubjectFieldGetsItsSpecialSubjectCode) {
    AddSpecialSubject("J000000007", {});
    // Four characters of two bytes each. The name has to be set before the file is read, because
    // the reader looks the old subject field up in this table.
    std::memcpy(g_specialSubjects[0].name, "選択国語", 8);
    WriteBytes(folder.File("tangen.dat"),
               std::string(kUnitPlaceholderLine) +
                   "\r\nT000000001,選択国語xx,1   ,old                           ,ol,  2,  0,  0,"
                   "  0,\r\nT000000001,選択数学  ,1   ,other                         ,ot,  2,"
                   "  0,  0,  0,\r\n");
    ReadUnitFile(folder.path());
    ASSERT_EQ(g_unitList.size(), 3u);
    // The two characters after the eight-byte name do not stop the match.
    EXPECT_EQ(std::string(g_unitList[1].subjectCode, 10), "J000000007");
    EXPECT_EQ(std::string(g_unitList[2].subjectCode, 10), "選択数学  ");  // no such name
}

TEST_F(Units, KeysStayWithTheirUnitsThroughMovesAndDeletes) {
    ReadUnitFile(folder.path());
    AddUnit("T000000002", kUnitSubject, "other teacher", "ot", 5);
    // The result is the unit's index in g_unitList: the placeholder is 0 and the other teacher's
    // unit 1, so this one is 2.
    EXPECT_EQ(AddUnit(kUnitTeacher, kUnitSubject, "one", "a", 3), 2);
    AddUnit(kUnitTeacher, kUnitSubject, "two", "b", 4);
    AddUnit(kUnitTeacher, "L000000002", "another subject", "c", 1);
    // Goes in at index 4, right after "two", and pushes the other subject's unit to 5.
    AddUnit(kUnitTeacher, kUnitSubject, "three", "d", 2);
    EXPECT_EQ(RunSeqNos(), "1   |2   |3   |");
    // Totals add up along the run: 3, 3 + 4 = 7, 7 + 2 = 9.
    EXPECT_EQ(UnitRunTotals(kUnitTeacher, kUnitSubject), (std::vector<int>{3, 7, 9}));
    // The run stays together before the teacher's other subject.
    EXPECT_EQ(std::string(g_unitList[5].subjectCode, 10), "L000000002");

    // The third dragged onto row 1: shown first (No 1), key "3   ".
    EXPECT_TRUE(MoveUnit(kUnitTeacher, kUnitSubject, 2, 0));
    EXPECT_EQ(RunSeqNos(), "3   |1   |2   |");
    EXPECT_EQ(UnitRunTotals(kUnitTeacher, kUnitSubject), (std::vector<int>{2, 5, 9}));
    // Onto itself or the row below: nothing.
    EXPECT_FALSE(MoveUnit(kUnitTeacher, kUnitSubject, 0, 1));
    EXPECT_FALSE(MoveUnit(kUnitTeacher, kUnitSubject, 1, 1));
    // A run of three has rows 0 to 2, so row 3 is refused rather than taken as the end.
    EXPECT_FALSE(MoveUnit(kUnitTeacher, kUnitSubject, 0, 3));
    // The unit lands before the row it is dropped on: key 3 leaves row 0 and goes in front of key
    // 2, which gives 1, 3, 2. That is also why row 0 onto row 1 changes nothing.
    EXPECT_TRUE(MoveUnit(kUnitTeacher, kUnitSubject, 0, 2));
    EXPECT_EQ(RunSeqNos(), "1   |3   |2   |");

    // A delete renumbers nothing: "2   " keeps its results.
    EXPECT_TRUE(DeleteUnit(kUnitTeacher, kUnitSubject, 0));
    EXPECT_EQ(RunSeqNos(), "3   |2   |");
    EXPECT_FALSE(DeleteUnit(kUnitTeacher, kUnitSubject, 2));
    // A key its results still use is not given again.
    SetResultHours({kUnitTeacher, kUnitSubject, "1A        "}, "7   ", 3, 2);
    // The new key is one above the highest in use, counting units and results alike: units hold 3
    // and 2, a result holds 7, so it becomes 8.
    AddUnit(kUnitTeacher, kUnitSubject, "four", "e", 1);
    EXPECT_EQ(RunSeqNos(), "3   |2   |8   |");
}

TEST_F(Units, HoursMustFitTheirThreeCharacters) {
    struct Case {
        const char* text;
        int hours;
    };
    // 0 is the answer for text that cannot be used, which is why a typed 0 needs no case of its
    // own. A leading blank is accepted, but four digits are not.
    for (const Case& c : {Case{"1", 1}, Case{" 999", 999}, Case{"1000", 0}, Case{"0", 0},
                          Case{"", 0}, Case{"12a", 0}, Case{"-3", 0}})
        EXPECT_EQ(ParseUnitHours(c.text), c.hours) << c.text;
}

TEST_F(Units, AFailedWriteKeepsTheFileOfBeforeAndTells) {
    ReadUnitFile(folder.path());
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    const std::string before = ReadBytes(folder.File("tangen.dat"));
    AddUnit(kUnitTeacher, kUnitSubject, "new", "n", 2);
    // AddUnit accepts a unit of 0 hours; it is WriteUnitFile that drops it, from the list as well
    // as from the file.
    AddUnit(kUnitTeacher, kUnitSubject, "dropped", "d", 0);
    FailFileOperationAt(1);
    EXPECT_FALSE(WriteUnitFile(folder.path(), host));
    FailFileOperationAt(0);
    EXPECT_EQ(ReadBytes(folder.File("tangen.dat")), before);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "単元情報ファイルは 作成できませんでした。");
    EXPECT_EQ(UnitRun(kUnitTeacher, kUnitSubject).size(),
              1u);  // the list stays, less the unit without hours
    // The retry works from the list that the failed write left behind, so the file ends up with
    // the placeholder and "new".
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    EXPECT_EQ(CrLfLines(ReadBytes(folder.File("tangen.dat"))).size(), 2u);
}

TEST_F(Units, TheSamplesListsReadAndWriteBackUnchanged) {
    const std::string sample = std::string(KVR_SAMPLES_DIR) + "/junior-high";
    ReadUnitFile(sample);
    ReadActualFile(sample);
    EXPECT_EQ(UnitRun(kUnitTeacher, "L000000003").size(), 0u);
    // Running totals again: the four units have 12, 14, 12 and 16 hours.
    EXPECT_EQ(UnitRunTotals("T000000002", "L000000003"), (std::vector<int>{12, 26, 38, 54}));
    // The class field is ten bytes wide: the name takes six and four blanks fill it up.
    EXPECT_EQ(ResultHoursUpToWeek({"T000000002", "L000000003", "1年1組    "}, 3), 11);
    ASSERT_TRUE(WriteUnitFile(folder.path(), host));
    ASSERT_TRUE(WriteActualFile(folder.path(), host));
    // Nothing was edited between reading and writing, so a differing byte would mean that a value
    // was repaired, dropped or formatted differently on the way.
    EXPECT_EQ(ReadBytes(folder.File("tangen.dat")), ReadBytes(sample + "/tangen.dat"));
    EXPECT_EQ(ReadBytes(folder.File("jiseki.dat")), ReadBytes(sample + "/jiseki.dat"));
}

}  // namespace
}  // namespace kvr::test
