// The painted lists of other names, teachers and students, drawn on a
// recording canvas.
#include "master/painted_master_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/scroll_bar_port.h"
#include "data/data_model.h"
#include "data/grids.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Keeps the drawn texts in drawing order and leaves out other operations such as fills, so a test
// can compare whole rows or count cells back from the end.
std::vector<std::string> Texts(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kText) out.push_back(op.text);
    return out;
}

// The canvas records what is drawn and the bar keeps the scroll range that Layout sets, so no
// window is needed.
class PaintedMasterLists : public test::ModelTest {
  protected:
    RecordingCanvas canvas;
    FakeScrollBar bar;
};

TEST_F(PaintedMasterLists, ClashingStudentsOfTheHighSchoolSampleAreOneRow) {
    ASSERT_EQ(test::LoadHighSchoolDataSet(test::HighSchoolSampleFolder()), 0);
    CMasterListTable list;
    // The clash kind is not kept as a kind of its own: the table becomes a student list with a
    // filter switched on, which is why GetKind answers with the plain student kind.
    list.SetKind(MASTER_LIST_STUDENT_CLASH);
    EXPECT_EQ(list.GetKind(), MASTER_LIST_STUDENT);
    // Layout counts the rows for the present kind and filter, so it has to run after SetKind and
    // before the rows are read or drawn.
    list.Layout(canvas, 0, 0, 600, 400, bar);
    EXPECT_EQ(list.rowCount, 1);
    EXPECT_EQ(list.HeadingOf(7), "合計&単位");
    // Cells have fixed byte widths: the number is right-aligned in nine, the name takes eight and
    // the abbreviation three. The student is numbered 1 here by its place in the filtered list,
    // although it stands ninth among all ten students.
    const std::vector<std::string> expected = {
        "        1", "小松湊  ", "小 ", "男", "3年2組  ", "普通コース          ", "   2", "   4"};
    EXPECT_EQ(list.RowCells(0), expected);
    // A row past the last one gives no cells at all, not blank ones.
    EXPECT_TRUE(list.RowCells(1).empty());
    list.DrawRows(canvas);
    EXPECT_EQ(Texts(canvas), expected);
    // The same table turned to every student lists them all at its next layout.
    list.SetKind(MASTER_LIST_STUDENT);
    EXPECT_FALSE(list.ClashFilter());
    list.Layout(canvas, 0, 0, 600, 400, bar);
    EXPECT_EQ(list.rowCount, 10);
    EXPECT_EQ(list.RowCells(8)[1], "小松湊  ");
}

TEST_F(PaintedMasterLists, EveryStudentOfTheSampleIsListedInTableOrder) {
    ASSERT_EQ(test::LoadHighSchoolDataSet(test::HighSchoolSampleFolder()), 0);
    CMasterListTable list;
    list.SetKind(MASTER_LIST_STUDENT);
    list.Layout(canvas, 0, 0, 600, 400, bar);
    ASSERT_EQ(list.rowCount, 10);
    EXPECT_EQ(list.RowCells(0)[1], "青木翔太");
    EXPECT_EQ(list.RowCells(9)[0], "       10");
    // 佐野凛 belongs to the none course, whose name is the starred one.
    EXPECT_EQ(list.RowCells(9)[5], "         ＊         ");
    EXPECT_EQ(list.RowCells(9)[3], "女");
    EXPECT_EQ(list.ColumnCode(1), 27);
    // The eight columns are numbered 0 to 7, so 8 is the first index without a code.
    EXPECT_EQ(list.ColumnCode(8), -1);
}

TEST_F(PaintedMasterLists, StudentsPastTheTwoThousandthAreDrawnToo) {
    // A full table of 2,500 students: scrolled to the end, the last rows are
    // drawn with their numbers, not left empty.
    FreeDataModel();
    g_maxStudents = 2500;
    g_maxNameDictEntries = 2600;
    ASSERT_EQ(AllocDataModel(), 0);
    for (int n = 1; n <= 2500; ++n) {
        // One letter, nine digits and the terminating zero.
        char code[11];
        std::snprintf(code, sizeof code, "E%09d", n);
        test::AddStudent(code, "C999999999", "Q999999999", {}, n % 2, 0);
    }
    CMasterListTable list;
    list.SetKind(MASTER_LIST_STUDENT);
    list.Layout(canvas, 0, 0, 600, 20 * 13 + 13 * 2, bar);
    ASSERT_EQ(list.rowCount, 2500);
    // The largest scroll position is the row count less the visible rows, so scrolling there puts
    // student 2500 on the last visible row.
    ASSERT_EQ(bar.maximum, 2500 - list.visibleRows);
    list.OnVScroll(kScrollThumbTrack, bar.maximum, &bar, bar);
    list.DrawRows(canvas);
    const std::vector<std::string> texts = Texts(canvas);
    ASSERT_FALSE(texts.empty());
    // A row draws eight texts, so the last row's number is eighth from the end and its fourth
    // column fifth from the end. Student 2500 was added with n % 2 = 0, which is shown as 男.
    EXPECT_EQ(texts[texts.size() - 8], "     2500");
    EXPECT_EQ(texts[texts.size() - 5], "男");
}

TEST_F(PaintedMasterLists, TeachersShowPartTimeBlockedCellsAndLessons) {
    test::AddName("T000000001", "山田太郎", "山田");
    test::AddName("T000000002", "鈴木花子", "鈴木");
    test::AddTeacher("T000000001");
    test::AddTeacher("T000000002");
    // g_teachers counts from 0 while the cell setters below count from 1, so the flag and the
    // supervision value go to the second teacher, and so to the second row.
    g_teachers[1].flags = kPartTimeTeacher;
    g_teachers[1].supervision[0] = 7;
    // The blocked cell is the last period of the last day, so the search for one has to reach the
    // end of the grid to show the star.
    SetTeacherCellAttr(1, g_daysPerCycle, g_periodsPerDay, 0, -5);
    SetTeacherCell(2, 1, 1, 1, 1);
    CMasterListTable list;
    list.SetKind(MASTER_LIST_TEACHER_DUTY);
    list.Layout(canvas, 0, 0, 600, 400, bar);
    ASSERT_EQ(list.rowCount, 2);
    EXPECT_EQ(list.HeadingOf(6), "属&性");
    const std::vector<std::string> first = list.RowCells(0);
    const std::vector<std::string> second = list.RowCells(1);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[0], "        1");
    EXPECT_EQ(first[1], "山田太郎");
    // The abbreviation column holds three bytes: the second kanji would need a fourth, so a blank
    // takes its place.
    EXPECT_EQ(first[2], "山 ");
    EXPECT_EQ((std::vector<std::string>{first[5], first[6], first[7], first[8]}),
              (std::vector<std::string>{"　", "＊", "・", " 0"}));
    EXPECT_EQ((std::vector<std::string>{second[5], second[6], second[7], second[8]}),
              (std::vector<std::string>{"○", "・", "授", " 7"}));
}

TEST_F(PaintedMasterLists, OtherNamesListTheZEntriesNumberedFromOne) {
    test::AddName("Z000000002", "月曜日です", "月曜日");
    // Added between the two Z entries, this one must be skipped, and the rows are numbered by
    // their place in the list, not in the dictionary.
    test::AddName("T000000001", "山田", "山田");
    test::AddName("Z000000001", "日", "日");
    SortNameDict();
    CNameCodeListTable list;
    SetListTableMode(list, CNameCodeListTable::kOtherNames);
    list.Layout(canvas, 0, 0, 600, 200, bar);
    EXPECT_EQ(list.rowCount, 2);
    EXPECT_EQ(list.HeadingOf(1), "名  称");
    list.DrawRows(canvas);
    const std::vector<std::string> texts = Texts(canvas);
    // "月曜日です" takes ten bytes and is cut to eight, "月曜日" takes six and is cut to three, both
    // between characters.
    EXPECT_EQ(texts, (std::vector<std::string>{"           1", "日      ", "日 ", "           2",
                                               "月曜日で", "月 "}));
}

TEST_F(PaintedMasterLists, NoOtherNamesLeaveOnlyEmptyRows) {
    // The dictionary itself is not empty, so the row count of 0 comes from the choice of entries.
    test::AddName("T000000001", "山田", "山田");
    CNameCodeListTable list;
    SetListTableMode(list, CNameCodeListTable::kOtherNames);
    list.Layout(canvas, 0, 0, 600, 200, bar);
    EXPECT_EQ(list.rowCount, 0);
    list.DrawRows(canvas);
    EXPECT_TRUE(Texts(canvas).empty());
    int fills = 0;
    for (const auto& op : canvas.ops) fills += op.kind == RecordingCanvas::Op::Kind::kFill;
    // The three columns are filled for each visible row even where no entry stands, so nothing old
    // stays on the screen.
    EXPECT_EQ(fills, 3 * list.visibleRows);
}

}  // namespace
}  // namespace kvr
