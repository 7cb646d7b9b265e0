/*
 * Builds small timetables with deliberate clashes and follows them from the cell flags to the
 * printed list. ScanAbnormalPieces turns flagged cells into items, each with a condition index, a
 * level and its offenders; FormatAbnormalPieceEntry lays an item out in fixed byte columns, and
 * the screen and print functions arrange those lines. The tests set up the master data, call
 * Build, place pieces and often set flag bits by hand, so that the scan does not depend on which
 * of two clashing pieces the engine marked. Layout checks use byte offsets, with two bytes for a
 * full-width character.
 */
#include "construction/abnormal_pieces.h"
#include "display/abnormal_print.h"
#include "display/list_output.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "construction/penalty.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

// Helpers to reach a clash. Classes, teachers, subjects and pieces go in first, then Build, and
// only then Place, which needs the built tables to work out a penalty.
class AbnormalPiecesTest : public EngineTest {
  protected:
    // Names are looked up by code, so entries for classes or teachers a test does not add do no
    // harm. Label 1 belongs to day 1 and period 1, as days and periods count from 1.
    void Names() {
        for (const auto& [code, name] :
             {std::tuple{"C000000001", "１組"}, std::tuple{"C000000002", "２組"},
              std::tuple{"C000000003", "３組"}, std::tuple{"T000000001", "佐藤"},
              std::tuple{"T000000002", "鈴木"}})
            InsertNameDictEntry(code, name, "");
        g_dayLabels[1] = "月";
        g_periodLabels[1] = "１";
        AppendSubjectName("L100000001", "国語", "国", 1, 3);
        AppendSubjectName("L100000002", "数学", "数", 1, 3);
    }
    // Teacher 1 teaches piece 1 in class 1 and the joint piece 2 in classes
    // 2 and 3; both stand in day 1, period 1.
    void MakeClash() {
        for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c);
        AddTeacher("T000000001");
        AddTeacher("T000000002");
        Names();
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 1, 3);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002", "C000000003"});
        Build();
        Place(1, 1, 1);
        Place(2, 1, 1);
        RecountPlacementStats();
    }
    // The clash bit on a cell, whichever piece the engine marked.
    static void MarkClash(int cls, int day, int period) {
        // GridIndex counts cells from 1, hence the -1. Bit n of the flags stands for the condition
        // with index n, so 0x1 is index 0, the teacher clash.
        g_classCellFlags[GridIndex(cls, day, period) - 1] |= 0x1;
    }
    // Two classes, each with a one-period lesson taught by the same six
    // teachers: placed at the same time they clash six times over.
    void BuildSixTeacherPair() {
        // Stops after Build and places nothing, so a test can choose the days. The two pieces lie
        // in different classes and share nothing but the teachers.
        AddClass("C000000001");
        AddClass("C000000002");
        std::vector<TeacherRoom> rows;
        for (int t = 1; t <= 6; ++t) {
            // One digit is appended to nine characters, which keeps the code at ten; this holds
            // for up to nine teachers.
            const std::string code = "T00000000" + std::to_string(t);
            AddTeacher(code);
            rows.push_back({code, ""});
        }
        Names();
        AddSubject("L000000001", "L100000001", "S000000001", rows, 1, 3);
        AddSubject("L000000002", "L100000002", "S000000002", rows, 1, 3);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000002"});
        Build();
    }
    // The penalty has to be worked out before the piece is put, since PutPiece takes it as an
    // argument. A clash still gives a value of 0 or more, so the tests can place one. A failed
    // ASSERT leaves this helper but not the calling test.
    void Place(int piece, int day, int period) {
        const int penalty = EvaluatePlacement(piece, day, period);
        ASSERT_GE(penalty, 0);
        ASSERT_EQ(PutPiece(piece, day, period, penalty, 0), 0);
    }
};

TEST_F(AbnormalPiecesTest, TeacherClashIsListedOncePerPieceWithTheOtherClasses) {
    MakeClash();
    // Class 3 is marked as well, so the joint piece is flagged in both of its cells and the scan
    // must still list it once.
    for (int cls : {1, 2, 3}) MarkClash(cls, 1, 1);
    const std::vector<AbnormalItem> items = ScanAbnormalPieces(g_considerThreshold);
    std::vector<AbnormalItem> clashes;
    // Other conditions may be listed for the same cells; these checks are about index 0 alone.
    for (const AbnormalItem& item : items)
        if (item.index == 0) clashes.push_back(item);
    ASSERT_EQ(clashes.size(), 2u) << "the joint piece once, under its first class";
    EXPECT_EQ(clashes[0].cls, 1);
    EXPECT_EQ(clashes[1].cls, 2);
    EXPECT_EQ(clashes[1].piece, 2);
    ASSERT_EQ(clashes[0].offenders.size(), 1u);
    // Entities count from 1: this is the first teacher added.
    EXPECT_EQ(clashes[0].offenders[0].entity, 1);

    // The 0 picks the first offender, and true asks for the columns that describe the piece
    // itself.
    const std::string line = FormatAbnormalPieceEntry(clashes[0], 0, true);
    // The layout in bytes: day at 3, period at 8, class at 13, joint mark at 22, subject at 24,
    // level at 34, condition at 37, offender at 49, and the classes it clashes with from 59 in
    // steps of 10.
    ASSERT_EQ(line.size(), 78u);
    EXPECT_EQ(line.substr(3, 2), "月");
    EXPECT_EQ(line.substr(8, 2), "１");
    EXPECT_EQ(line.substr(13, 8), "１組    ");
    EXPECT_EQ(line[22], ' ') << "a regular piece";
    EXPECT_EQ(line.substr(24, 8), "国語    ");
    EXPECT_EQ(line.substr(34, 2), "×");
    EXPECT_EQ(line.substr(37, 10), "先生ダブリ");
    EXPECT_EQ(line.substr(49, 10), "佐藤      ");
    EXPECT_EQ(line.substr(59, 8), "２組    ");
    EXPECT_EQ(line.substr(69, 8), std::string(8, ' ')) << "the joint piece's classes once";
    EXPECT_EQ(FormatAbnormalPieceEntry(clashes[1], 0, true)[22], '*') << "a joint piece";
    // A later entry of the same piece leaves the piece's columns blank.
    EXPECT_EQ(FormatAbnormalPieceEntry(clashes[0], 0, false).substr(0, 34), std::string(34, ' '));
}

TEST_F(AbnormalPiecesTest, ThresholdDecidesWhichConditionsAreListed) {
    MakeClash();
    // The teacher clash has index 0 in the list but takes its level from priority entry 1.
    // Condition 15, further down, uses the same number for both.
    g_conditionPriority[1] = g_considerThreshold;  // a teacher clash only to be considered
    int clashes = 0;
    for (const AbnormalItem& item : ScanAbnormalPieces(g_considerThreshold))
        clashes += item.index == 0;
    EXPECT_GE(clashes, 1);
    // A level equal to the threshold is listed and a lower one is not, so the clash passes the
    // first scan and drops out of this one.
    for (const AbnormalItem& item : ScanAbnormalPieces(g_absoluteThreshold))
        EXPECT_NE(item.index, 0);
    // The statistics were counted before the priority changed, so the fixture's check at the end
    // is turned off.
    checkStatsAtEnd_ = false;
}

TEST_F(AbnormalPiecesTest, SameTeacherTwiceADayIsListedAtConditionFifteensLevel) {
    MakeClash();
    // Ends the teacher clash, so that the bit set below is the single thing left to list.
    TakePiece(2, 1, 1, 0);
    RecountPlacementStats();
    // 0x8000 is bit 15. The teacher has just one lesson that day, so the entry comes from the flag
    // and not from a new count of lessons.
    g_classCellFlags[GridIndex(1, 1, 1) - 1] |= 0x8000;
    g_conditionPriority[15] = g_absoluteThreshold;
    const std::vector<AbnormalItem> items = ScanAbnormalPieces(g_absoluteThreshold);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].index, 15);
    EXPECT_EQ(items[0].level, g_absoluteThreshold);
    const std::string line = FormatAbnormalPieceEntry(items[0], 0, true);
    EXPECT_EQ(line.substr(34, 2), "×");
    EXPECT_EQ(line.substr(37, 10), "同曜同先生");
    // The bit is still set, but a condition of priority 0 stays off the list even at the lower
    // threshold.
    g_conditionPriority[15] = 0;
    EXPECT_TRUE(ScanAbnormalPieces(g_considerThreshold).empty());
    checkStatsAtEnd_ = false;
}

TEST_F(AbnormalPiecesTest, EmptyOrCleanTimetableListsNothing) {
    MakeClash();
    // Both pieces come out and one goes back alone. The cell had a clash before, so an empty list
    // also shows that taking pieces out clears their flags.
    TakePiece(2, 1, 1, 0);
    TakePiece(1, 1, 1, 0);
    Place(1, 1, 1);
    RecountPlacementStats();
    EXPECT_TRUE(ScanAbnormalPieces(g_considerThreshold).empty());
    // With no items there is no heading or separator either.
    EXPECT_TRUE(AbnormalPrintLines({}).empty());
}

TEST_F(AbnormalPiecesTest, SixClashingTeachersPrintFourLinesAndAWarning) {
    BuildSixTeacherPair();
    Place(1, 2, 1);
    Place(2, 2, 1);
    RecountPlacementStats();
    const std::vector<AbnormalItem> items = ScanAbnormalPieces(g_considerThreshold);
    // No bit is set by hand here, so this entry rests on what the engine flagged while placing.
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items[0].index, 0);
    EXPECT_EQ(items[0].offenders.size(), 6u);
    const std::vector<std::string> screen = AbnormalScreenLines(items);
    // The screen gives an item one line and names its first offender; the printed list below has a
    // line for several of them.
    EXPECT_EQ(screen[0].substr(49, 10), "佐藤      ") << "the screen names the first";
    const std::vector<std::string> printed = AbnormalPrintLines(items);
    int teacherLines = 0;
    std::size_t warning = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // The length is tested first because substr throws when it starts past the end, and
        // separator lines are empty.
        if (printed[i].size() > 47 && printed[i].substr(37, 10) == "先生ダブリ") ++teacherLines;
        if (printed[i].find("５つ以上が異常です") != std::string::npos && warning == 0) warning = i;
    }
    // Of the six offenders four are named, and a fifth line with the warning stands for the rest.
    EXPECT_EQ(teacherLines, 4);
    ASSERT_NE(warning, 0u);
    EXPECT_EQ(printed[warning].substr(34, 2), "×");
    // The warning begins right behind the level mark, at byte 36, while condition names begin at
    // 37.
    EXPECT_EQ(printed[warning].substr(36, 18), "５つ以上が異常です");
    EXPECT_EQ(printed[warning - 4].substr(13, 8), "１組    ") << "first line carries the piece";
    EXPECT_EQ(printed[warning - 3].substr(13, 8), std::string(8, ' '));
}

TEST_F(AbnormalPiecesTest, SecondWeekColumnsAndLabelsThatWouldPassTheLineEnd) {
    Reallocate(3, 5, 6);
    for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c);
    AddClass("C000000004");
    AddClass("C000000005");
    AddTeacher("T000000001");
    Names();
    AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
    // c[9] is the last digit of the class code, so piece n belongs to class n. All five pieces use
    // the same subject and with it the same teacher.
    for (const char* c : {"C000000001", "C000000002", "C000000003", "C000000004", "C000000005"})
        AddPiece(std::string("P00000000") + c[9], "L000000001", {c});
    Build();
    for (int piece = 1; piece <= 5; ++piece) Place(piece, 7, 2);
    for (int cls = 1; cls <= 5; ++cls) MarkClash(cls, 7, 2);
    const std::vector<AbnormalItem> items = ScanAbnormalPieces(g_considerThreshold);
    ASSERT_FALSE(items.empty());
    const std::string line = FormatAbnormalPieceEntry(items[0], 0, true);
    // The week column adds five bytes in front (78 + 5), so the offsets below are those of the
    // one-week line plus 5.
    ASSERT_EQ(line.size(), 83u);
    // Byte 3 held the day in the one-week line and now holds the week.
    EXPECT_EQ(line.substr(3, 2), "２");
    EXPECT_EQ(line.substr(5 + 13, 8), "１組    ");
    EXPECT_EQ(line.substr(5 + 59, 8), "２組    ");
    EXPECT_EQ(line.substr(5 + 69, 8), "３組    ");
    // The third label would start at byte 84: left out, nothing written past the end.
    const std::vector<std::string> columns = AbnormalScreenColumns(line);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[0], " ２ ");
    EXPECT_EQ(columns[3], "１組    ");
    EXPECT_EQ(columns[5].size(), 34u);
    checkStatsAtEnd_ = false;
}

TEST_F(AbnormalPiecesTest, PagesBreakBeforeTheyAreFullAndNeverStartWithASeparator) {
    const std::vector<std::string> lines{"a", "b", "", "c", "d", "", "e"};
    const auto pages = PaginateAbnormalLines(lines, 3);
    // The empty line that ends an entry stays at the foot of a full page. At the top of a page it
    // would be dropped.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"c", "d", ""}));
    EXPECT_EQ(pages[2], (std::vector<std::string>{"e"}));
    // With one line to a page, the leading blank is skipped, "a" fills the page, and the blank
    // after it must not open a second one.
    EXPECT_EQ(PaginateAbnormalLines({"", "a", ""}, 1).size(), 1u);
    EXPECT_TRUE(PaginateAbnormalLines({}, 50).empty());
    const std::string heading = AbnormalListHeading();
    // As wide as a one-week entry line, with the day heading at byte 3 above the day itself.
    EXPECT_EQ(heading.size(), 78u);
    EXPECT_EQ(heading.substr(3, 4), "曜日");
}

// Keeps each page's lines as printed (pieces of a line joined in order).
class PageRecorder final : public ListDevice {
  public:
    // A new line starts when y changes; x is ignored, so the pieces of a line are joined in the
    // order they are drawn. Text that arrives before any NewPage opens the first page.
    bool Text(int, int y, std::string_view sjis) override {
        if (pages.empty()) pages.emplace_back();
        if (y != lastY_ || pages.back().empty()) pages.back().emplace_back();
        pages.back().back() += std::string(sjis);
        lastY_ = y;
        return true;
    }
    bool NewPage() override {
        pages.emplace_back();
        // No line is drawn at -1, so the first text of the new page starts a line of its own even
        // at the y where the old page ended.
        lastY_ = -1;
        return true;
    }
    bool BreaksPages() const override { return true; }
    std::vector<std::vector<std::string>> pages;

  private:
    int lastY_ = -1;
};

TEST_F(AbnormalPiecesTest, PrintedListHasItsHeaderOnEveryPageAndTheScansEntries) {
    BuildSixTeacherPair();
    // Two pieces on three days make six flagged entries. Both classes are marked, so the counts
    // below do not depend on which one the engine flagged.
    for (int day = 1; day <= 3; ++day) {
        Place(1, day, 1);
        Place(2, day, 1);
        MarkClash(1, day, 1);
        MarkClash(2, day, 1);
    }
    const int linesPerPage = g_listLinesPerPage, lineHeight = g_listLineHeight;
    g_listLinesPerPage = 14;  // eight header lines, six entry lines
    g_listLineHeight = 10;
    PageRecorder device;
    EXPECT_EQ(PrintAbnormalPieceList(device, g_considerThreshold), 0);
    // Put back before the first ASSERT: a failure there would leave the test, and later tests
    // would run with the short page.
    g_listLinesPerPage = linesPerPage;
    g_listLineHeight = lineHeight;
    while (!device.pages.empty() && device.pages.back().empty()) device.pages.pop_back();
    // Six entries of five lines each are 30 lines at six to a page, well beyond two pages.
    ASSERT_GE(device.pages.size(), 3u);
    int teacherLines = 0, warnings = 0;
    for (const auto& page : device.pages) {
        bool titled = false;
        for (const std::string& line : page) {
            titled = titled || line.find("異 常 コ マ 情 報 一 覧") != std::string::npos;
            teacherLines += line.find("先生ダブリ") != std::string::npos;
            warnings += line.find("５つ以上が異常です") != std::string::npos;
        }
        EXPECT_TRUE(titled);
    }
    EXPECT_EQ(teacherLines, 6 * 4) << "four of six teachers for each of six pieces in cells";
    EXPECT_EQ(warnings, 6);
    checkStatsAtEnd_ = false;
}

TEST_F(AbnormalPiecesTest, ARoomOverBothItsCapacitiesIsListedForEach) {
    // Three classes of one grade share a room that takes two, one of a grade.
    for (const char* c : {"C000000001", "C000000002", "C000000003"}) AddClass(c);
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddTeacher("T000000003");
    // Three lessons at the same time go beyond the room's 2 and also beyond the 1 allowed to a
    // grade.
    AddRoom("R000000001", 2, 1);
    Names();
    for (int n = 1; n <= 3; ++n) {
        const std::string digit = std::to_string(n);
        AddSubject("L00000000" + digit, "L100000001", "S00000000" + digit,
                   {{"T00000000" + digit, "R000000001"}}, 1, 3);
        AddPiece("P00000000" + digit, "L00000000" + digit, {"C00000000" + digit});
    }
    Build();
    for (int piece = 1; piece <= 3; ++piece) Place(piece, 1, 1);
    // Bit 5 is the room condition, set in all three cells so that each piece is listed.
    for (int cls = 1; cls <= 3; ++cls) g_classCellFlags[GridIndex(cls, 1, 1) - 1] |= 1 << 5;
    std::vector<AbnormalItem> rooms;
    for (const AbnormalItem& item : ScanAbnormalPieces(g_considerThreshold))
        if (item.index == 5) rooms.push_back(item);
    ASSERT_EQ(rooms.size(), 3u);
    // One item carries both findings: the same flag leads to an offender for the capacity and
    // another for the grade limit, which has an index of its own.
    ASSERT_EQ(rooms[0].offenders.size(), 2u);
    EXPECT_EQ(rooms[0].offenders[0].index, 5);
    EXPECT_EQ(rooms[0].offenders[1].index, kAbnormalGradeRoom);
    int capacity = 0, grade = 0;
    for (const std::string& line : AbnormalPrintLines(rooms)) {
        capacity += line.find("教室容量") != std::string::npos;
        grade += line.find("教室同学年") != std::string::npos;
    }
    // Three items with two offenders each print as six lines, three of either kind.
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(grade, 3);
    checkStatsAtEnd_ = false;
}

}  // namespace
}  // namespace kvr
