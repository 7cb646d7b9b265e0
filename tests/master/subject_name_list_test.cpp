/*
 * Runs the master commands for record kind 101, the subject names, on a sample data set loaded
 * afresh for each test. Tests find a row by its name through RecordOf and use the returned number,
 * which is one more than the index into g_subjectNames. They then sort, edit, delete or print, and
 * check the rows, the tables and the last message shown. The none name stays in the table but is
 * kept out of the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/code.h"
#include "data/data_model.h"
#include "data/span_list.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "list_device_recorder.h"
#include "master/master_cell_edit.h"
#include "master/master_list_commands.h"
#include "master/master_print.h"
#include "master/master_rows.h"
#include "master/name_csv_commands.h"
#include "master/subject_name_list.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

// Every piece drawn on the first page, one a line.
std::string Pieces(const test::RecordingListDevice& device) {
    std::string text;
    for (const auto& piece : device.pages[0]) text += piece.text + "\n";
    return text;
}

// Cells are padded to a fixed width. Cutting the blanks lets a search of the printed page succeed
// whether or not the padding was printed.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

class SubjectNameListTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        ASSERT_EQ(test::LoadDataSet(test::SampleFolder()), 0);
        // Loading may show messages of its own; they must not be taken for those of the test.
        host.shown.clear();
    }
    void TearDown() override {
        // The span test leaves these pointing at nodes on its stack, so they are cleared before
        // the model is freed.
        g_spanList = nullptr;
        g_currentSpan = nullptr;
        FreeDataModel();
        test::ModelTest::TearDown();
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MasterRow& row : MasterRows(101)) names.push_back(row.cells[0]);
        return names;
    }
    // The row showing a name, -1 when none.
    int RecordOf(const std::string& name) {
        for (const MasterRow& row : MasterRows(101)) {
            // Compares only the leading bytes, since the cell is padded. The first row that starts
            // with the name wins, even if its own name is longer.
            if (row.cells[0].compare(0, name.size(), name) == 0) return row.record;
        }
        return -1;
    }
    // Gives an empty text when nothing was shown, because back() on an empty list is undefined.
    std::string LastText() const { return host.shown.empty() ? "" : host.shown.back().text; }
};

TEST_F(SubjectNameListTest, FifteenNamesAreListedButNeverTheNoneName) {
    const std::vector<MasterRow> rows = MasterRows(101);
    ASSERT_EQ(rows.size(), 15u);
    for (const MasterRow& row : rows) {
        EXPECT_NE(CodeText(g_subjectNames[row.record - 1].code), "L999999999");
        ASSERT_EQ(row.cells.size(), 3u);
        // The cells have fixed byte widths: 20 for the name, 5 for the abbreviation and 4 for the
        // number of teachers.
        EXPECT_EQ(row.cells[0].size(), 20u);
        EXPECT_EQ(row.cells[1].size(), 5u);
        EXPECT_EQ(row.cells[2].size(), 4u);
    }
    EXPECT_EQ(MasterColumns(101)[2].heading, "先生数");
}

TEST_F(SubjectNameListTest, HeadingClicksSortDescendingThenAscending) {
    SortMasterRecords(101, 0, 1);
    std::vector<std::string> names = Names();
    // Neighbours are compared byte by byte, and equal names may stand in either order.
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_GE(names[i - 1], names[i]);
    SortMasterRecords(101, 0, 0);
    names = Names();
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LE(names[i - 1], names[i]);
    // Sorting keeps the none name in the last slot, behind the listed names.
    EXPECT_EQ(CodeText(g_subjectNames[g_subjectNameCount - 1].code), "L999999999");
}

TEST_F(SubjectNameListTest, AUsedNameKeepsItsNumberOfTeachers) {
    const int record = RecordOf("数学");
    ASSERT_GT(record, 0);
    // The refusal below depends on some subject using this name, so that is checked first.
    ASSERT_GE(FindSubjectOfName(g_subjectNames[record - 1].code), 0);
    // The cell still opens for editing; the refusal comes only when the text is stored.
    EXPECT_EQ(MasterCellAction(101, record, 2), CellAction::kEditBox);
    EXPECT_FALSE(StoreMasterCellText(101, record, 2, "3"));
    EXPECT_EQ(LastText(), "普通科目情報で使用している為、先生数は変更できません。");
    // No subject uses a newly created name, so its number of teachers can still be changed and the
    // input checks are reached.
    ASSERT_TRUE(CreateMasterRecord(101, "新科目"));
    const int added = RecordOf("新科目");
    EXPECT_FALSE(StoreMasterCellText(101, added, 2, "100"));
    EXPECT_EQ(LastText(), "先生数の入力が不正です。");
    // A leading blank is accepted: the text is stored as the number 2.
    EXPECT_TRUE(StoreMasterCellText(101, added, 2, " 2"));
    EXPECT_EQ(g_subjectNames[added - 1].teachers, 2);
}

TEST_F(SubjectNameListTest, ANameIsCutBetweenCharactersAndPaddedWithBlanks) {
    const int record = RecordOf("数学");
    // This is 1 + 10 * 2 = 21 bytes for a field of 20. Cutting at byte 20 would split 十, so it is
    // dropped whole and a blank fills the last byte.
    ASSERT_TRUE(StoreMasterCellText(101, record, 0, "A一二三四五六七八九十"));
    EXPECT_EQ(std::string(g_subjectNames[record - 1].name, 20), "A一二三四五六七八九 ");
    // Full-width blanks are the user's spacing, kept as on the course list.
    ASSERT_TRUE(StoreMasterCellText(101, record, 0, "　数　学"));
    EXPECT_EQ(std::string(g_subjectNames[record - 1].name, 20), "　数　学" + std::string(12, ' '));
    // Full-width blanks alone count as no name, although they are kept when real characters stand
    // beside them.
    EXPECT_FALSE(StoreMasterCellText(101, record, 0, "　　"));
    EXPECT_EQ(LastText(), "科目名の作成に失敗しました。");
    // 数学 takes four of the five bytes, which leaves room for A only.
    ASSERT_TRUE(StoreMasterCellText(101, record, 1, "数学ABCD"));
    EXPECT_EQ(std::string(g_subjectNames[record - 1].abbreviation, 5), "数学A");
    EXPECT_EQ(g_subjectNamesModified, 1);
}

TEST_F(SubjectNameListTest, DeletingANameTakesItsSubjects) {
    const int record = RecordOf("数学");
    // The code is copied because another name may occupy this slot after the deletion.
    const std::string code(CodeText(g_subjectNames[record - 1].code));
    const int subjects = g_subjectCount;
    // Without a queued answer the question counts as declined and nothing is deleted.
    EXPECT_FALSE(DeleteMasterRecord(101, record));
    EXPECT_EQ(host.shown.back().kind, RecordingHost::Shown::Kind::kQuestion);
    EXPECT_EQ(host.shown.back().caption, "科目名称");
    host.answers.push_back(true);
    ASSERT_TRUE(DeleteMasterRecord(101, record));
    EXPECT_EQ(MasterRows(101).size(), 14u);
    // The subjects using the name go with it; otherwise they would refer to a code that no longer
    // has an entry.
    EXPECT_LT(g_subjectCount, subjects);
    EXPECT_EQ(FindSubjectOfName(code.c_str()), -1);
    EXPECT_EQ(FindSubjectNameByCode(code.c_str(), g_subjectNameCount), -1);
}

TEST_F(SubjectNameListTest, InsideASpanNothingIsChanged) {
    SpanNode whole{};
    SpanNode span{};
    // The current node is the second in the list, which means a span within the year. Names can
    // still be read and found, but each command that would change them is refused.
    whole.next = &span;
    g_spanList = &whole;
    g_currentSpan = &span;
    const int record = RecordOf("数学");
    EXPECT_FALSE(DeleteMasterRecord(101, record));
    EXPECT_EQ(LastText(), "期間内では削除できません。通年で削除してください。");
    EXPECT_FALSE(MayImportNameCsv(101));
    EXPECT_EQ(LastText(), "期間内では追加できません。通年で追加してください。");
    EXPECT_FALSE(MayExportNameCsv(101));
    EXPECT_EQ(LastText(), "期間内では追加できません。通年で追加してください。");
    // Asking what the cell does is enough to show the message; no store is attempted.
    EXPECT_EQ(MasterCellAction(101, record, 0), CellAction::kNone);
    EXPECT_EQ(LastText(), "期間内では名称は変更できません。");
    EXPECT_FALSE(MayStartNewRow(101));
    EXPECT_EQ(MasterRows(101).size(), 15u);
}

TEST_F(SubjectNameListTest, ThePrintedListHasItsTitleAndEveryName) {
    g_listRowsPerPage = 10;
    // Fifteen names at ten rows a page: rows 1 to 10 on the first page, 11 to 15 on the second.
    EXPECT_EQ(MasterListPageCount(101, 10), 2);
    test::RecordingListDevice device;
    ResetListOutput();
    ASSERT_EQ(PrintMasterListPage(device, 101, 1), 1);
    const std::string page = Pieces(device);
    EXPECT_NE(page.find("科目情報一覧"), std::string::npos);
    EXPECT_NE(page.find(Trimmed(Names()[0])), std::string::npos);
    // Index 10 is the eleventh name, the first that belongs on page 2.
    EXPECT_EQ(page.find(Trimmed(Names()[10])), std::string::npos);
    // Pieces reads only the first page of a device, so the second printed page gets a device of
    // its own.
    test::RecordingListDevice second;
    ResetListOutput();
    ASSERT_EQ(PrintMasterListPage(second, 101, 2), 1);
    EXPECT_NE(Pieces(second).find(Trimmed(Names()[14])), std::string::npos);
}

}  // namespace
}  // namespace kvr
