/*
 * Checks the school information screen on sample data copied into a temporary folder: its counts,
 * the marks that clicks put in timetable cells, and the pairing slots that designate cells of a
 * two-week cycle. The tests load a data set into the shared globals, click cells or step slots,
 * and in some cases close the screen, which either asks for more input or tries to write the
 * settings file. Cells are addressed by 1-based day and period, and a slot stores its cell as day
 * times ten plus period, with 0 for an empty slot. The last test draws on a recording canvas and
 * feeds positions back to the hit test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app_rules/startup_loader.h"
#include "data/basic_settings.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "data/tables.h"
#include "master/attribute_rules.h"
#include "master/school_info.h"
#include "master/school_info_drawing.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

using test::ReadBytes;

class SchoolInfoTest : public test::ModelTest {
  protected:
    void TearDown() override {
        FreeDataModel();
        test::ModelTest::TearDown();
    }
    void LoadJuniorHigh() {
        test::CopySampleTo(folder.path());
        ASSERT_EQ(test::LoadDataSet(folder.path()), 0);
    }
    // The junior-high sample as a fixed two-week cycle with Saturdays.
    void LoadWeekTwo() {
        test::CopySampleTo(folder.path());
        // The sample goes in first, then this one settings file is put over it. Without
        // overwrite_existing the copy would fail on a file that is already there.
        std::filesystem::copy_file(test::FixturePath("week2/KVRBAS00.DAT"),
                                   folder.File("KVRBAS00.DAT"),
                                   std::filesystem::copy_options::overwrite_existing);
        // LoadStartupDataSet takes no arguments, so the edition and the folders have to be in the
        // globals before it runs.
        g_schoolKind = kJuniorHighEdition;
        g_baseDir = g_spanDir = g_dataSetDir = folder.path();
        LoadStartupDataSet();
        // A failed ASSERT here leaves only this helper, as gtest returns from the function it
        // stands in; the calling test goes on.
        ASSERT_EQ(g_weekMode, 2);
        ASSERT_EQ(g_daysPerCycle, 11);
        ASSERT_EQ(g_sixDayWeeks, 1);
        host.shown.clear();
    }
    // Every cell but the one given is marked ×.
    void CloseAllBut(int day, int period) {
        // Days and periods count from 1, so both loops include their upper bound. The value 0
        // leaves a cell free and -11 marks it ×.
        for (int d = 1; d <= g_daysPerCycle; ++d) {
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                SetSchoolCellAttr(d, p, d == day && p == period ? 0 : -11);
            }
        }
    }
    // Calling back() on an empty container is undefined, so having no message yet reads as an
    // empty text.
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }

    test::TempFolder folder;
};

TEST_F(SchoolInfoTest, TheCountsOfTheJuniorHighSample) {
    LoadJuniorHigh();
    const SchoolCountTable counts = SchoolInfoCounts();
    EXPECT_EQ(counts[0][0].label, " 科目名称数 ");
    EXPECT_EQ(counts[0][0].value, "  15");
    EXPECT_EQ(counts[0][1].value, "   9");
    EXPECT_EQ(counts[0][2].value, "  12");
    EXPECT_EQ(counts[0][3].value, "   6");
    EXPECT_EQ(counts[2][1].label, "");
    EXPECT_EQ(counts[2][2].label, " 先生一日時限数 ");
    EXPECT_EQ(counts[2][2].value, "   5");
}

TEST_F(SchoolInfoTest, OnlyTheNoneNameCountsNoSubjectName) {
    // The one name left is the entry for no name, which is not counted: a table of 1 gives 0.
    g_subjectNameCount = 1;
    EXPECT_EQ(SchoolInfoCounts()[0][0].value, "   0");
}

TEST_F(SchoolInfoTest, SevenClicksCycleTheMarksOfAnEmptyCell) {
    LoadJuniorHigh();
    const std::string before = ReadBytes(folder.File("KVRATRB0.DAT"));
    std::vector<std::string> marks;
    // Six clicks walk through the marks and the seventh brings the cell back to empty.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(ClickSchoolCell(3, 5));
        marks.push_back(SchoolCellMark(GetSchoolCellAttr(3, 5)));
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"×", "学", "道", "総", "選", "裁", ""}));
    EXPECT_EQ(g_attributesModified, 1);
    EXPECT_GE(g_rebuildNeeded, 1);
    EXPECT_EQ(NextSchoolCellValue(-42), -52);
    EXPECT_EQ(NextSchoolCellValue(-52), -62);
    EXPECT_EQ(NextSchoolCellValue(-90), 0);
    EXPECT_TRUE(ClearSchoolCell(3, 5));
    // Day 0 lies outside the 1-based grid, so the click is refused.
    EXPECT_FALSE(ClickSchoolCell(0, 1));
    // One click, saved: that cell's line of the attribute file only.
    ASSERT_TRUE(ClickSchoolCell(3, 5));
    ASSERT_EQ(SaveMasterData(13), 0);
    const std::vector<std::string> was = test::CrLfLines(before);
    const std::vector<std::string> now = test::CrLfLines(ReadBytes(folder.File("KVRATRB0.DAT")));
    ASSERT_EQ(was.size(), now.size());
    // Compared line by line, so that a save which also altered another cell's line would show up
    // as a count above 1.
    int changed = 0;
    for (std::size_t i = 0; i < was.size(); ++i) changed += was[i] != now[i] ? 1 : 0;
    EXPECT_EQ(changed, 1);
}

TEST_F(SchoolInfoTest, AnEmptySlotSteppedByDayTakesTheFirstFreeCellNeverSaturday) {
    LoadWeekTwo();
    ASSERT_TRUE(StepPairingSlot(1, true));
    // Day 1, period 1: 1 * 10 + 1 = 11.
    EXPECT_EQ(g_periodWeekValues[0], 11);
    EXPECT_EQ(g_basicSettingsModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
    EXPECT_EQ(SlotOfCell(1, 1), 1);
    EXPECT_EQ((PairingSlotTexts(1)),
              (std::array<std::string, 3>{"１週目", AttrDayLabel(1), g_periodLabels[1]}));
    // Stepping on by day passes day 6.
    for (int d = 2; d <= 5; ++d) ASSERT_TRUE(StepPairingSlot(1, true));
    // The four steps above led to day 5. The next one passes Saturday, day 6, and lands on day 7,
    // the first of the second week: 7 * 10 + 1 = 71.
    ASSERT_TRUE(StepPairingSlot(1, true));
    EXPECT_EQ(g_periodWeekValues[0], 71);
    // A designated cell ignores left clicks; the marks put it back after a right click.
    RefreshPairingMarks();
    EXPECT_EQ(GetSchoolCellAttr(7, 1), -90);
    EXPECT_FALSE(ClickSchoolCell(7, 1));
    ASSERT_TRUE(ClearSchoolCell(7, 1));
    EXPECT_EQ(GetSchoolCellAttr(7, 1), 0);
    // A click on another cell also refreshes the marks, so the cleared cell, still held by slot 1,
    // gets its -90 again.
    ASSERT_TRUE(ClickSchoolCell(2, 2));
    EXPECT_EQ(GetSchoolCellAttr(7, 1), -90);
    // By period: the next period of the same day.
    ASSERT_TRUE(StepPairingSlot(1, false));
    EXPECT_EQ(g_periodWeekValues[0], 72);
    // Another slot's cell is skipped.
    ASSERT_TRUE(StepPairingSlot(2, true));
    EXPECT_EQ(g_periodWeekValues[1], 11);
    ClearPairingSlot(2);
    EXPECT_EQ(g_periodWeekValues[1], 0);
}

TEST_F(SchoolInfoTest, NoFreeCellLeavesTheSlotEmptyAndSaysSo) {
    LoadWeekTwo();
    // Day 6 is a Saturday, which slots pass over, so the one open cell is of no use and the step
    // finds nothing.
    CloseAllBut(6, 1);
    EXPECT_FALSE(StepPairingSlot(1, true));
    EXPECT_EQ(LastText(), "設定できませんでした");
    EXPECT_EQ(host.shown.back().icon, MessageIcon::kError);
    EXPECT_EQ(g_periodWeekValues[0], 0);
    EXPECT_FALSE(StepPairingSlot(1, false));
    // A slot that has a cell keeps it silently.
    CloseAllBut(1, 1);
    // The first step takes the only open cell; the second finds no other and returns false without
    // a message.
    ASSERT_TRUE(StepPairingSlot(1, true));
    host.shown.clear();
    EXPECT_FALSE(StepPairingSlot(1, true));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(g_periodWeekValues[0], 11);
}

TEST_F(SchoolInfoTest, ClosingWithTheSecondWeekFreeAsksForItAndWritesNothing) {
    LoadWeekTwo();
    const std::string before = ReadBytes(folder.File("KVRBAS00.DAT"));
    // Slot 1 takes day 1, period 1. Its counterpart in the second week is day 7, period 1, which
    // is still free, so the close is refused until something is set there.
    ASSERT_TRUE(StepPairingSlot(1, true));
    EXPECT_EQ(CloseSchoolInfo(folder.path(), "KVRBAS00"), SchoolInfoClosing::kReopen);
    EXPECT_EQ(LastText(), "２週目 月曜日 １時間\nに何かを設定してください。");
    EXPECT_EQ(ReadBytes(folder.File("KVRBAS00.DAT")), before);
    EXPECT_EQ(g_basicSettingsModified, 1);

    // One click gives the empty cell ×, which is enough for the close to go through and write the
    // file.
    ASSERT_TRUE(ClickSchoolCell(7, 1));
    EXPECT_EQ(CloseSchoolInfo(folder.path(), "KVRBAS00"), SchoolInfoClosing::kClosed);
    const std::vector<std::string> lines = test::CrLfLines(ReadBytes(folder.File("KVRBAS00.DAT")));
    ASSERT_GE(lines.size(), 20u);
    // Each number is four characters wide; the 11 after the first number is slot 1's cell.
    EXPECT_EQ(lines[19], "   2  11   0   0   0   0   0");
    EXPECT_EQ(GetSchoolCellAttr(1, 1), -90);
    EXPECT_EQ(g_basicSettingsModified, 0);
}

TEST_F(SchoolInfoTest, AFailedSettingsWriteIsToldAndKeepsTheFlag) {
    LoadWeekTwo();
    ASSERT_TRUE(StepPairingSlot(1, true));
    // The second week's cell is filled first; otherwise the close would stop to ask for it and not
    // reach the write.
    ASSERT_TRUE(ClickSchoolCell(7, 1));
    EXPECT_EQ(CloseSchoolInfo(folder.File("no-such-folder"), "KVRBAS00"),
              SchoolInfoClosing::kWriteFailed);
    EXPECT_EQ(g_basicSettingsModified, 1);
    EXPECT_NE(LastText().find("失敗しました"), std::string::npos);
}

// Where a text was drawn; (-1, -1) when it was not.
std::pair<int, int> DrawnAt(const RecordingCanvas& canvas, const std::string& text) {
    // The first exact match wins, so a text drawn more than once gives its earliest position.
    for (const RecordingCanvas::Op& op : canvas.ops) {
        if (op.kind == RecordingCanvas::Op::Kind::kText && op.text == text)
            return {op.rect.left, op.rect.top};
    }
    return {-1, -1};
}

TEST_F(SchoolInfoTest, TheScreenShowsTheCountsTheSlotsCellAndItsPairingText) {
    LoadWeekTwo();
    ASSERT_TRUE(StepPairingSlot(1, true));
    SchoolInfoLayout layout;
    RecordingCanvas canvas;
    DrawSchoolInfo(canvas, layout, SchoolInfoCounts());
    // Slot 1 holds day 1, period 1: its mark D1 must fall inside that cell, and its pairing text
    // must start at the same height.
    const CanvasRect cell = layout.Grid().Cell(1, 1);
    const auto d1 = DrawnAt(canvas, "D1");
    EXPECT_GE(d1.first, cell.left);
    EXPECT_LT(d1.first, cell.right);
    EXPECT_EQ(d1.second, cell.top);
    EXPECT_EQ(DrawnAt(canvas, "１週目 月").second, cell.top);
    EXPECT_EQ(DrawnAt(canvas, " 先  生  数 ").second, layout.CountsTop() + 2 * layout.rowHeight);
    // The slot's columns and a grid cell are told apart.
    int day = 0, period = 0, slot = 0;
    // Slots are level with the periods of the grid, so a grid cell's top serves to aim at a slot:
    // period 1 gives slot 1, and period 3 below gives slot 3.
    EXPECT_EQ(HitSchoolInfo(layout, layout.DayLeft() + 2, cell.top + 2, &day, &period, &slot),
              SchoolInfoHit::kSlotByDay);
    EXPECT_EQ(slot, 1);
    const CanvasRect third = layout.Grid().Cell(1, 3);
    EXPECT_EQ(HitSchoolInfo(layout, layout.PeriodLeft() + 2, third.top + 2, &day, &period, &slot),
              SchoolInfoHit::kSlotByPeriod);
    EXPECT_EQ(slot, 3);
    EXPECT_EQ(HitSchoolInfo(layout, cell.left + 2, cell.top + 2, &day, &period, &slot),
              SchoolInfoHit::kCell);
    EXPECT_EQ(day, 1);
    EXPECT_EQ(period, 1);
}

}  // namespace
}  // namespace kvr
