// The span division: the annual-credit list, the totals against the annual
// figures, the spans' order and conflicts, the keypad's results, and the
// folders and list file it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/settings.h"
#include "data/subject_name_rec.h"
#include "data/tables.h"
#include "datasets/annual_credits.h"
#include "datasets/span_division.h"
#include "datasets/span_division_grid.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

// Five lines that give two usable records: the first line of 1 with annual 70, and the line of 3,
// whose unreadable annual figure counts as 0. The second line of 1 and the three-field line of 2
// must leave no trace. The tests below take their 70 for row 0 from here.
constexpr char kCredits[] =
    "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
    "L000000001, 70, 2, 2\r\n"
    "L000000001,99,9,9\r\n"  // a second line of the same code
    "L000000002,5,1\r\n"     // three fields
    "L000000003,x,2,4\r\n";  // no number

// Gives each test its own folder holding a copy of the sample data set and the short credit list
// above, so that a test may overwrite or add files without touching another's.
class Division : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        CopySampleTo(data.path());
        // Written after the sample is copied, so that this list stands even where the sample has a
        // file of that name.
        WriteBytes(data.File("kvrylnb0.dat"), kCredits);
    }
    TempFolder data;
};

TEST_F(Division, TheCreditListKeepsTheFirstOfACodeAndSkipsShortLines) {
    CAnnualCreditList list;
    // Load returns 1 for success, not a count: two records come out of this same call.
    ASSERT_EQ(list.Load(data.path()), 1);
    ASSERT_EQ(list.Records().size(), 2u);
    EXPECT_EQ(list.Find("L000000001")->annual, 70);
    // Equal second and third figures give one number, "2"; the 2 and 4 of the third code give the
    // range "2-4" below.
    EXPECT_EQ(ReferenceText(*list.Find("L000000001")), "2");
    EXPECT_EQ(list.Find("L000000002"), nullptr);
    // A line with enough fields is kept although its annual figure is no number; the field then
    // reads as 0.
    EXPECT_EQ(list.Find("L000000003")->annual, 0);
    EXPECT_EQ(ReferenceText(*list.Find("L000000003")), "2-4");

    // Here the first line ends in "?" instead of "G". Load must answer 0 and also drop the two
    // records left from the earlier load, so that a failed load can't pass for the old list.
    WriteBytes(data.File("kvrylnb0.dat"), "* KAVELO/2-DATA-FILE-TYPE=?\r\nL000000001,70,2,2\r\n");
    EXPECT_EQ(list.Load(data.path()), 0);
    EXPECT_TRUE(list.Records().empty());
}

TEST_F(Division, RowsTakeTheAnnualFiguresAndTheTotalColoursTheRow) {
    // The count of the program's own subject names is a global. It is noted before Load, because
    // loading a division must leave it as it was.
    const int programNames = g_subjectNameCount;
    SpanDivision division;
    division.Load(data.path());
    EXPECT_EQ(g_subjectNameCount, programNames);
    ASSERT_GT(division.RowCount(), 3);
    // Entry 0 is the annual column, and its values are indexed by row. Row 0 is the subject
    // L000000001, hence 70.
    EXPECT_EQ(division.Entry(0).values[0], 70);
    EXPECT_EQ(division.GroupRows(0).front(), 0);  // L...1 is of the first grade

    // AddSpan returns the index of the new entry. The annual column holds index 0, so the first
    // span gets 1.
    const int span = division.AddSpan("0401", "0331");
    ASSERT_EQ(span, 1);
    // With 35 weeks the total is 35 times the weekly value. A value of 2 gives 70, equal to the
    // annual figure (state 0); 3 gives 105, above it (state 1); 1 gives 35, below it (state -1).
    ASSERT_TRUE(division.SetWeeks(span, 35));
    ASSERT_TRUE(division.SetValue(span, 0, 2));
    EXPECT_EQ(division.Total(0), 70);
    EXPECT_EQ(division.RowState(0), 0);
    ASSERT_TRUE(division.SetValue(span, 0, 3));
    EXPECT_EQ(division.RowState(0), 1);
    ASSERT_TRUE(division.SetValue(span, 0, 1));
    EXPECT_EQ(division.RowState(0), -1);

    // A cancelled keypad stores nothing; no weeks are one week.
    EXPECT_FALSE(division.SetWeeks(span, kKeypadCancelled));
    EXPECT_FALSE(division.SetValue(span, 0, kKeypadCancelled));
    EXPECT_EQ(division.Entry(span).weeks, 35);
    EXPECT_EQ(division.Entry(span).values[0], 1);
    // A keyed zero is accepted, unlike a cancelled keypad, but it is stored as 1.
    ASSERT_TRUE(division.SetWeeks(span, 0));
    EXPECT_EQ(division.Entry(span).weeks, 1);
}

TEST_F(Division, SpansStandInOrderAndPartlyOverlappingOnesAreRefused) {
    SpanDivision division;
    division.Load(data.path());
    // Indices follow the start dates, not the order of the calls. The span from 4/1 goes in front
    // of the one from 9/1 and takes over index 1, so an index returned earlier may go stale when
    // another span is added.
    EXPECT_EQ(division.AddSpan("0901", "1231"), 1);
    EXPECT_EQ(division.AddSpan("0401", "0731"), 1);
    // May lies wholly inside 4/1-7/31, so it is allowed and stands after the span that holds it.
    // The next one, 7/1-9/30, only partly overlaps both 4/1-7/31 and 9/1-12/31 and is refused with
    // -1.
    EXPECT_EQ(division.AddSpan("0501", "0531"), 2);
    EXPECT_EQ(division.AddSpan("0701", "0930"), -1);
    EXPECT_EQ(host.shown.back().text, "この期間は他の期間と重複しています。");
    EXPECT_EQ(division.SpanLines(), "4/1-7/31\r\n5/1-5/31\r\n9/1-12/31");
    // The count starts at 4, the annual entry and three spans, and also picks the date: 4 to 28
    // give 0104 to 0128, 29 to 35 give 0201 to 0207. No date repeats, so each call must succeed.
    while (division.EntryCount() < 36) {
        // One-day spans in January and February.
        const int n = division.EntryCount(), day = n <= 28 ? n : n - 28;
        const std::string date =
            std::string(n <= 28 ? "01" : "02") + (day < 10 ? "0" : "") + std::to_string(day);
        ASSERT_GT(division.AddSpan(date, date), 0) << date;
    }
    // At 36 entries, the annual one included, the division is full. 0201 is already a span by now,
    // yet the message shown last is the one about the number of spans, not the one about
    // overlapping.
    EXPECT_EQ(division.AddSpan("0201", "0201"), -1);
    EXPECT_EQ(host.shown.back().text, "これ以上期間を追加できません。");
}

TEST_F(Division, WritingMakesBothFoldersWithTheSpansHoursAndTheList) {
    SpanDivision division;
    division.Load(data.path());
    // The spans are added in date order, so the first index still points to the April span after
    // the second call, and both can be used below.
    const int first = division.AddSpan("0401", "0731");
    const int second = division.AddSpan("0901", "1231");
    division.SetValue(first, 0, 3);
    division.SetValue(second, 0, 2);
    ASSERT_EQ(division.Write(data.path()), 1);
    // A folder is named by its span's start and end dates joined. The expected units are the
    // span's value for row 0, right-aligned in three columns.
    for (const auto& [folder, units] :
         {std::pair{"04010731", "  3"}, std::pair{"09011231", "  2"}}) {
        const std::string span = data.File(folder);
        for (const std::string& name : DivisionFolderFiles()) {
            // A file is looked for in the span's folder only if the data set has it, since the
            // sample need not hold every name in the list.
            if (FileExists(JoinFolder(data.path(), name))) {
                EXPECT_TRUE(FileExists(JoinFolder(span, name))) << folder << name;
            }
        }
        const auto lines = CrLfLines(ReadBytes(NativePath(JoinFolder(span, "KVRLCOB0.DAT"))));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].substr(0, 11), "L000000001,");
        EXPECT_NE(lines[1].find(std::string(",  1,") + units + ","), std::string::npos) << lines[1];
    }
    // The list opens with the whole year as number 01, without a closing comma; the spans follow
    // from 02 in date order, each with one. The comparison is byte for byte, so line ends count
    // too.
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")),
              "01,0401,0331\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
}

TEST_F(Division, AFailedWriteIsToldAndRemovesWhatItMade) {
    SpanDivision division;
    division.Load(data.path());
    division.AddSpan("0401", "0731");
    division.AddSpan("0901", "1231");
    // The second folder's name is taken by a file.
    WriteBytes(data.File("09011231"), "x");
    // The April folder comes first in date order and nothing blocks it, but the failure on the
    // second must leave neither that folder nor a list file behind.
    EXPECT_EQ(division.Write(data.path()), 0);
    EXPECT_FALSE(DirectoryExists(data.File("04010731")));
    EXPECT_FALSE(Exists(data.File("kvrkik00.dat")));
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().caption, "期間分割");
}

TEST_F(Division, TheGridShowsTheTabsRowsTheSpansAndTheRowColours) {
    SpanDivision division;
    division.Load(data.path());
    const int span = division.AddSpan("0401", "0731");
    division.SetWeeks(span, 35);
    division.SetValue(span, 0, 2);
    SelectGridModel grid;
    LayoutDivisionGrid(grid, 8, 12, true);
    // Filled for group 0 with nothing scrolled, so grid row 1 is division row 0. Cells are
    // addressed by column first, then row; row 0 holds the headings.
    FillDivisionGrid(grid, division, 0, 0, 0);
    EXPECT_EQ(grid.Cell(1, 0)->text, "参考\n単位数");
    EXPECT_EQ(grid.Cell(3, 0)->text, "No.1");
    EXPECT_EQ(grid.Cell(4, 0)->text, "");
    EXPECT_EQ(grid.Cell(0, 1)->text, "国語");
    // Subject row 1 from left to right: the reference units 2 from the credit list, the annual 70,
    // the span's 2, and in column 6 the total, 35 weeks times 2.
    EXPECT_EQ(grid.Cell(1, 1)->text, "2");
    EXPECT_EQ(grid.Cell(2, 1)->text, "70 ");
    EXPECT_EQ(grid.Cell(3, 1)->text, "2 ");
    EXPECT_EQ(grid.Cell(6, 1)->text, "70 ");
    EXPECT_EQ(grid.Cell(0, 1)->textColour, 0xFF0000u);  // blue: the total is the annual figure
    EXPECT_EQ(grid.Cell(3, kDivisionWeeksRow)->text, "35 ");
    EXPECT_EQ(grid.Cell(3, kDivisionDatesRow)->text, "4/1-7/31");
    // The sum row adds the weekly values without multiplying by the weeks: 2, not 70.
    EXPECT_EQ(grid.Cell(3, kDivisionSumRow)->text, "2 ");
    // The total becomes 35 times 3, or 105. The grid has to be filled again to show the change.
    division.SetValue(span, 0, 3);
    FillDivisionGrid(grid, division, 0, 0, 0);
    EXPECT_EQ(grid.Cell(0, 1)->textColour, 0x0000FFu);  // red: above it
    // The annual column stays put: column 2 is entry 0 even at a scroll of 5. Span columns follow
    // the scroll, so column 4 scrolled by 1 is entry 4 - 2 + 1 = 3.
    EXPECT_EQ(DivisionEntryOfColumn(2, 5), 0);
    EXPECT_EQ(DivisionEntryOfColumn(4, 1), 3);
    EXPECT_EQ(DivisionRowOfGridRow(division, 0, 0, 1), 0);
    // A grid row that holds no subject gives -1, which callers must check before using it as an
    // index.
    EXPECT_EQ(DivisionRowOfGridRow(division, 0, 0, 12), -1);
}

// The arrows move the grid's cell: right through the spans to the blank
// column after the last one, scrolling the span columns past the fifth;
// down through the subject rows, scrolling them past the last one shown.
TEST_F(Division, TheArrowsMoveTheCellAndScrollTheSpansAndRows) {
    {
        // Twelve more first-grade subject names, so that the rows scroll.
        std::ofstream names(data.File("KVRLCOB0.DAT"), std::ios::binary | std::ios::app);
        // The names are appended to the sample's own file. A number such as 100 makes the
        // ten-character code L000001001, whose final 1 puts it in the first grade; the name is
        // padded to 20 columns.
        for (int n = 100; n < 112; ++n) {
            const std::string code = "L00000" + std::to_string(n) + "1";
            const std::string name = "subject" + std::to_string(n);
            names << code << "," << name << std::string(20 - name.size(), ' ') << ",  1,  1,"
                  << "sb\r\n";
        }
    }
    // The stream above has gone out of scope, so its lines are written out before Load reads the
    // file.
    SpanDivision division;
    division.Load(data.path());
    for (const char* date : {"0401", "0501", "0601", "0701"})
        ASSERT_GT(division.AddSpan(date, date), 0) << date;
    const int rows = static_cast<int>(division.GroupRows(0).size());
    // The vertical checks below need more rows than the grid shows at once; otherwise v could not
    // move.
    ASSERT_GT(rows, kDivisionSubjectRows) << "the sample's first grade scrolls";
    DivisionCursor cursor;
    const auto press = [&](DivisionKey key, int times) {
        for (int i = 0; i < times; ++i) MoveDivisionCursor(division, 0, key, cursor);
    };
    // Three steps from the annual column 2 reach column 5, the last the cell can take, without
    // scrolling.
    press(DivisionKey::kRight, 3);
    EXPECT_EQ(cursor.column, 5);
    EXPECT_EQ(cursor.h, 0);
    press(DivisionKey::kRight, 9);  // entries 0-4 and the blank one: h stops at 2
    EXPECT_EQ(cursor.column, 5);
    EXPECT_EQ(cursor.h, DivisionHorizontalLimit(division));
    // Column 5 scrolled by 2 is 5 - 2 + 2 = 5, one past entries 0 to 4: the blank column where a
    // new span starts.
    EXPECT_EQ(DivisionEntryOfColumn(cursor.column, cursor.h), division.EntryCount());
    // Going left, the cell first walks back to column 3 with the scroll unchanged. Only there does
    // a further press scroll back, and the annual column is entered once h is 0.
    press(DivisionKey::kLeft, 2);
    EXPECT_EQ(cursor.column, 3);
    press(DivisionKey::kLeft, 1);
    EXPECT_EQ(cursor.column, 3);
    EXPECT_EQ(cursor.h, DivisionHorizontalLimit(division) - 1);
    press(DivisionKey::kLeft, 9);
    EXPECT_EQ(cursor.column, 2);
    EXPECT_EQ(cursor.h, 0);

    // From row 1 this reaches the last subject row shown; the next press scrolls by one and leaves
    // the cell where it is.
    press(DivisionKey::kDown, kDivisionSubjectRows - 1);
    EXPECT_EQ(cursor.row, kDivisionSubjectRows);
    EXPECT_EQ(cursor.v, 0);
    press(DivisionKey::kDown, 1);
    EXPECT_EQ(cursor.row, kDivisionSubjectRows);
    EXPECT_EQ(cursor.v, 1);
    // Once the rows are scrolled to their limit the cell goes on below the subjects and stops at
    // the dates row, however many presses follow.
    press(DivisionKey::kDown, 99);
    EXPECT_EQ(cursor.row, kDivisionDatesRow);
    EXPECT_EQ(cursor.v, DivisionVerticalLimit(division, 0));
    press(DivisionKey::kUp, 99);
    EXPECT_EQ(cursor.row, 1);
    EXPECT_EQ(cursor.v, 0);

    // Without spans the cell goes no further than the blank column after the annual one.
    SpanDivision none;
    none.Load(data.path());
    DivisionCursor first;
    // The annual column is the one entry, so the blank column is entry 1, shown in column 3.
    for (int i = 0; i < 5; ++i) MoveDivisionCursor(none, 0, DivisionKey::kRight, first);
    EXPECT_EQ(first.column, 3);
    EXPECT_EQ(first.h, 0);
}

// What a double click or Enter on a cell starts: the annual and span values
// of the subject rows shown, a span's weeks and dates, a new span from the
// blank column after the last one, and nothing elsewhere.
TEST_F(Division, EditingACellStartsWhatItsColumnAndRowHold) {
    SpanDivision division;
    division.Load(data.path());
    ASSERT_GT(division.AddSpan("0401", "0731"), 0);
    ASSERT_GT(division.AddSpan("0901", "1231"), 0);
    const std::vector<int> rows = division.GroupRows(0);
    ASSERT_GE(rows.size(), 2u);
    // A grade whose rows leave blank ones below them.
    int sparse = -1;
    for (int group = 0; group < 3 && sparse < 0; ++group)
        if (division.GroupRows(group).size() < kDivisionSubjectRows) sparse = group;
    ASSERT_GE(sparse, 0);
    // Subjects start at grid row 1, so n of them fill rows 1 to n and n + 1 is the first blank
    // one.
    const int blankRow = static_cast<int>(division.GroupRows(sparse).size()) + 1;
    using K = DivisionEditKind;
    struct Case {
        int group;
        DivisionCursor cell;  // column, row, v, h
        K kind;
        int entry;
        int row;
        int maximum;
    };
    // The entry is column - 2 + h, so column 3 with h 1 is entry 2. A v of 1 makes the first grid
    // row stand for rows[1]. The largest value is 999 for the annual column and 99 for a span's
    // values and weeks. Two spans make entry 3 the blank column, at column 5 unscrolled or column
    // 4 with h 1.
    const Case cases[] = {
        {0, {2, 1, 0, 0}, K::kValue, 0, rows[0], 999},
        {0, {3, 1, 0, 0}, K::kValue, 1, rows[0], 99},
        {0, {4, 2, 0, 0}, K::kValue, 2, rows[1], 99},
        {0, {2, 1, 1, 0}, K::kValue, 0, rows[1], 999},
        {0, {3, 1, 0, 1}, K::kValue, 2, rows[0], 99},
        {0, {3, kDivisionWeeksRow, 0, 0}, K::kWeeks, 1, -1, 99},
        {0, {4, kDivisionDatesRow, 0, 0}, K::kDates, 2, -1, 0},
        {0, {5, 1, 0, 0}, K::kAddSpan, 3, -1, 0},
        {0, {5, kDivisionDatesRow, 0, 0}, K::kAddSpan, 3, -1, 0},
        {0, {4, 1, 0, 1}, K::kAddSpan, 3, -1, 0},
        {0, {3, kDivisionSumRow, 0, 0}, K::kNothing, 1, -1, 0},
        {0, {2, kDivisionWeeksRow, 0, 0}, K::kNothing, 0, -1, 0},
        {0, {2, kDivisionDatesRow, 0, 0}, K::kNothing, 0, -1, 0},
        {0, {3, 0, 0, 0}, K::kNothing, 1, -1, 0},
        {sparse, {3, blankRow, 0, 0}, K::kNothing, 1, -1, 0},
        {0, {0, 1, 0, 0}, K::kNothing, -1, -1, 0},
        {0, {1, 1, 0, 0}, K::kNothing, -1, -1, 0},
        {0, {6, 1, 0, 0}, K::kNothing, -1, -1, 0},
        {0, {-1, -1, 0, 0}, K::kNothing, -1, -1, 0},  // no current cell
    };
    for (const Case& c : cases) {
        const DivisionEdit edit = DivisionEditOf(division, c.group, c.cell);
        const std::string where = std::to_string(c.cell.column) + "," + std::to_string(c.cell.row) +
                                  " v" + std::to_string(c.cell.v) + " h" + std::to_string(c.cell.h);
        EXPECT_EQ(edit.kind, c.kind) << where;
        // Where nothing starts, the other fields are not compared; the figures in those cases are
        // for the reader.
        if (c.kind == K::kNothing) continue;
        EXPECT_EQ(edit.entry, c.entry) << where;
        EXPECT_EQ(edit.row, c.row) << where;
        EXPECT_EQ(edit.maximum, c.maximum) << where;
    }
}

// Without a current cell in the editable columns and rows any arrow makes
// the annual column's first row current, the scroll positions unchanged.
TEST_F(Division, AnArrowWithoutACurrentCellStartsAtTheAnnualColumn) {
    SpanDivision division;
    division.Load(data.path());
    ASSERT_GT(division.AddSpan("0401", "0731"), 0);
    for (const DivisionKey key :
         {DivisionKey::kLeft, DivisionKey::kRight, DivisionKey::kUp, DivisionKey::kDown}) {
        // Four places that are not editable: no cell at all, the heading row, the subject-name
        // column and the total column.
        for (const auto& [column, row] :
             {std::pair{-1, -1}, std::pair{3, 0}, std::pair{0, 4}, std::pair{6, 2}}) {
            DivisionCursor cursor{column, row, 0, 0};
            MoveDivisionCursor(division, 0, key, cursor);
            EXPECT_EQ(cursor.column, 2) << column << "," << row;
            EXPECT_EQ(cursor.row, 1) << column << "," << row;
            EXPECT_EQ(cursor.h, 0);
            EXPECT_EQ(cursor.v, 0);
        }
    }
}

}  // namespace
}  // namespace kvr::test
