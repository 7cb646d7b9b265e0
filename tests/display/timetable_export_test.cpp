/*
 * Tests that run the timetable export and check the text it leaves in g_exportText, as CSV, plain
 * text or XML. A fixture first fills the global tables and the board, from a sample folder or by
 * hand, then marks rows as chosen. Each test adjusts a layout record and passes it to Export,
 * which builds the request and returns the text. The results are compared with golden files or
 * searched for headings, titles and subject names. The row flags, filing type, stamp time and
 * export text are globals shared by the tests and the exporter, so data must be loaded before rows
 * are chosen, and changed globals are put back.
 */
#include "display/timetable_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "base/paint_globals.h"
#include "construction/placement.h"
#include "data/default_names.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/list_output.h"
#include "fixed_list_stamp.h"
#include "sheet/export_lines.h"
#include "sheet/template_kinds.h"
#include "sheet_sample_fixture.h"

namespace kvr {
namespace {

// Only text closed by a newline becomes a line: "a\nb" gives just "a", and an empty text gives an
// empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The search resumes one byte after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// What every export test sets: every class and teacher chosen, a page
// without a title, and the export of a sheet kind to text.
class ExportTest : public SheetSampleTest {
  protected:
    // The title test points g_listStampTime at a local variable, so it must be cleared before a
    // later test can read it.
    void TearDown() override {
        g_listStampTime = nullptr;
        SheetSampleTest::TearDown();
    }
    // Writes 1 over the full length of four flag arrays. The lengths are read from globals, so
    // this runs after the fixture has loaded or allocated its data. The til value 2 turns the
    // title block off, which keeps the golden files free of a date.
    void ChooseAll() {
        for (int array : {5, 6, 8, 9})
            std::fill(g_rowFlagArrays[array], g_rowFlagArrays[array] + g_rowFlagLengths[array], 1);
        page = DefaultPageSetup(502, "VL Gothic", 12);
        page.til = 2;
    }
    SheetLayoutRec Layout(int kind, int ml) const {
        SheetLayoutRec layout = DefaultSheetLayout(kind, g_daysPerCycle, g_periodsPerDay);
        layout.ml = ml;
        return layout;
    }
    // Format 1 with filing 0 gives CSV, format 1 with filing 1 gives plain text, and format 2
    // gives XML. Week 0 or 1 picks one week of a two-week cycle, and 2 takes the whole cycle. The
    // request holds pointers to the layout and page, so both must outlive the call to
    // WriteTimetableXml.
    std::string Export(const SheetLayoutRec& layout, int kind, int format, int filing = 0,
                       int week = 2) {
        g_filingType = filing;
        // Cleared first so that the returned text holds this export alone, even when a test
        // exports several times.
        g_exportText.clear();
        TimetableExportRequest request;
        request.context = FileSheetContext(format, false);
        request.layout = &layout;
        request.page = &page;
        request.sheetKind = kind;
        request.week = week;
        request.weekMode = g_weekMode;
        request.companyName = "みどり市立みどり中学校";
        WriteTimetableXml(request);
        // Put back so that the filing type of one export does not carry over into whatever runs
        // next.
        g_filingType = 0;
        return g_exportText;
    }
    PageSetupRec page;
};

class TimetableExportTest : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        LoadSample("junior-high");
        ChooseAll();
    }
};

// Each kind is exported in all three formats. The XML is also checked by counting tags, so a
// golden file recorded with a wrong structure would still fail.
TEST_F(TimetableExportTest, ClassAndTeacherTablesMatchTheirGoldenFiles) {
    ExpectGolden("export_502.csv", Export(Layout(502, 1), 502, 1));
    ExpectGolden("export_502.txt", Export(Layout(502, 1), 502, 1, 1));
    ExpectGolden("export_504.csv", Export(Layout(504, 1), 504, 1));
    ExpectGolden("export_504.txt", Export(Layout(504, 1), 504, 1, 1));
    SheetLayoutRec two = Layout(502, 5);
    two.ksu = 2;
    const std::string xml = Export(two, 502, 2);
    ExpectGolden("export_502.xml", xml);
    // Seven lines a piece, a piece a day, a row of days a period, a table a class.
    const std::vector<std::string> lines = Lines(xml);
    ASSERT_GT(lines.size(), 9u);
    EXPECT_EQ(lines[1], "<piece>");
    EXPECT_EQ(lines[7], "</piece>");
    EXPECT_EQ(Count(xml, "<rowdata>"), g_classCount * g_periodsPerDay);
    EXPECT_EQ(Count(xml, "<piece>"), g_classCount * g_periodsPerDay * g_daysPerCycle);
    // Cutting at the first closing tag leaves one row, which must hold exactly one piece for each
    // day of the cycle.
    const std::size_t firstRowEnd = xml.find("</rowdata>");
    EXPECT_EQ(Count(xml.substr(0, firstRowEnd), "<piece>"), g_daysPerCycle);
    ExpectGolden("export_504.xml", Export(Layout(504, 5), 504, 2));
}

// A comma inside the bracket would split the cell in CSV, hence the slash there. The first item in
// the bracket takes two bytes, so the separator stands three bytes after the opening bracket.
TEST_F(TimetableExportTest, TeacherBracketSeparatesBySlashInCsvAndCommaInText) {
    SheetLayoutRec layout = Layout(504, 1);
    layout.mcf = 0x11;
    const std::string csv = Lines(Export(layout, 504, 1)).front();
    const std::string text = Lines(Export(layout, 504, 1, 1)).front();
    const std::size_t open = csv.find('(');
    ASSERT_NE(open, std::string::npos) << csv;
    EXPECT_EQ(csv[open + 3], '/');
    EXPECT_EQ(csv.back(), ')');
    EXPECT_EQ(text.substr(text.find('(') + 3, 1), ",") << text;
}

TEST_F(TimetableExportTest, OneCharacterCellsHeadTheirDaysWithLetters) {
    SheetLayoutRec layout = Layout(502, 1);
    layout.mm = 1;
    const std::vector<std::string> lines = Lines(Export(layout, 502, 1));
    ASSERT_GT(lines.size(), 1u);
    std::string letters;
    // Blanks and commas are only padding and separators. With them removed, a six-day cycle must
    // leave "MTWTFS".
    for (char c : lines[1])
        if (c != ' ' && c != ',') letters += c;
    EXPECT_EQ(letters, std::string("MTWTFSS").substr(0, g_daysPerCycle));
}

TEST_F(TimetableExportTest, TheTitleBlockHeadsTheFirstPageOrEveryPage) {
    // Has to stay alive until the last export of this test, because g_listStampTime keeps only its
    // address.
    const std::tm when = test::FixedListStamp();
    g_listStampTime = &when;
    page.ctl = "一学期";
    SheetLayoutRec layout = Layout(502, 1);
    // These two values make the export run to three pages, as the three title blocks with til 0
    // show below. With til 1 only the first page has one.
    layout.xsu = 1;
    layout.ysu = 2;
    page.til = 1;
    const std::string first = Export(layout, 502, 1);
    EXPECT_EQ(Count(first, "Kavelo"), 1);
    const std::vector<std::string> lines = Lines(first);
    EXPECT_EQ(lines[0].size(), 66u);
    EXPECT_NE(lines[0].find("26/ 4/ 7"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" 9: 5"), std::string::npos);
    EXPECT_EQ(lines[1], "みどり市立みどり中学校           ");
    EXPECT_EQ(lines[2], "  一学期");
    page.til = 0;
    EXPECT_EQ(Count(Export(layout, 502, 1), "Kavelo"), 3);
    page.til = 2;
    EXPECT_EQ(Count(Export(layout, 502, 1), "Kavelo"), 0);
}

TEST_F(TimetableExportTest, NothingChosenWritesNoTableButTheAllEntitiesHeadings) {
    // Arrays 6 and 9 stay filled, so clearing 8 and 5 alone must be enough to leave kind 502
    // without output.
    std::fill(g_rowFlagArrays[8], g_rowFlagArrays[8] + g_rowFlagLengths[8], 0);
    std::fill(g_rowFlagArrays[5], g_rowFlagArrays[5] + g_rowFlagLengths[5], 0);
    EXPECT_EQ(Export(Layout(502, 1), 502, 1), "");
    SheetLayoutRec all = Layout(501, 1);
    all.ty = 1;
    const std::string headings = Export(all, 501, 1);
    EXPECT_FALSE(headings.empty());
    EXPECT_EQ(headings.find("1年1組"), std::string::npos);
    // An unknown kind writes nothing.
    EXPECT_EQ(Export(all, 599, 1), "");
}

// A two-week cycle (week mode 3, five days a week) whose class 1 has 国語
// in the first week and 数学 in the second, each on Monday and Friday.
class TwoWeekExportTest : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        // Week mode 3, ten days, six periods. The tables are resized before any name, subject or
        // piece is added to them.
        Reallocate(3, 10, 6);
        SetDefaultNames();
        AddSmallSchool();
        for (const auto& [code, name, abbreviation] :
             {std::tuple{"C000000001", "１－１", "1-1"}, std::tuple{"C000000002", "１－２", "1-2"},
              std::tuple{"C000000003", "２－１", "2-1"}, std::tuple{"T000000001", "佐藤", "佐"},
              std::tuple{"T000000002", "鈴木", "鈴"}})
            InsertNameDictEntry(code, name, abbreviation);
        AppendSubjectName("L000000001", "国語", "国", 1, 3);
        AppendSubjectName("L000000002", "数学", "数", 1, 3);
        AddSubject("L000000011", "L000000001", "S999999999", {{"T000000001", ""}});
        AddSubject("L000000012", "L000000002", "S999999999", {{"T000000002", ""}});
        const int japanese = AddPiece("P000000001", "L000000011", {"C000000001"});
        const int maths = AddPiece("P000000002", "L000000012", {"C000000001"});
        Build();
        checkAtEnd_ = false;
        // Days run through both weeks, so day 6 is the second Monday and day 10 the second Friday
        // (10 - 5 = 5). Build has to come before the pieces are put on the board.
        for (const auto& [piece, day, period] :
             {std::tuple{japanese, 1, 1}, std::tuple{japanese, 5, 2}, std::tuple{maths, 6, 1},
              std::tuple{maths, 10, 3}})
            ASSERT_EQ(PutPiece(piece, day, period, 0, 0), 0) << day;
        ChooseAll();
    }
};

TEST_F(TwoWeekExportTest, EachWeekExportsItsOwnDaysUnderTheWeeksDayLabels) {
    // The expected headings and counts below rest on a ten-day cycle split after day 5.
    ASSERT_EQ(g_daysPerCycle, 10);
    ASSERT_EQ(g_firstWeekDays, 5);
    for (int week : {0, 1}) {
        const std::string suffix = "_week" + std::to_string(week);
        const std::string csv = Export(Layout(502, 1), 502, 1, 0, week);
        ExpectGolden("export_two_weeks_502" + suffix + ".csv", csv);
        ExpectGolden("export_two_weeks_502" + suffix + ".xml",
                     Export(Layout(502, 5), 502, 2, 0, week));
        ExpectGolden("export_two_weeks_504" + suffix + ".csv",
                     Export(Layout(504, 1), 504, 1, 0, week));
        // Both weeks head their five days 月 to 金; each shows its own
        // subject and never the other week's.
        const std::vector<std::string> lines = Lines(csv);
        ASSERT_GT(lines.size(), 2u);
        // Collects the labels found in the heading line in the order of this list, so it proves
        // presence and not order. 土 is included to show that no sixth day is headed.
        std::string days;
        for (const char* day : {"月", "火", "水", "木", "金", "土"})
            if (lines[1].find(day) != std::string::npos) days += day;
        EXPECT_EQ(days, "月火水木金") << lines[1];
        // Two placements a week give two matches in their own week and none in the other.
        EXPECT_EQ(Count(csv, "国語"), week == 0 ? 2 : 0) << week;
        EXPECT_EQ(Count(csv, "数学"), week == 1 ? 2 : 0) << week;
    }
    // The whole cycle heads ten days.
    EXPECT_EQ(Count(Export(Layout(502, 1), 502, 1, 0, 2), "国語"), 2);
}

}  // namespace
}  // namespace kvr
