// 書式設定 of the curriculum charts: the sheet starts from the defaults and
// the chart's own file, keeps each box within its limits, writes the file on
// OK and puts the blocks back on Cancel.
#include "calendar/curriculum_format_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "base/fixed_field.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

constexpr char kFace[] = "ＭＳ ゴシック";

// The sheet works directly on the global format, spare and item blocks, so each test starts with
// them zeroed, and the formats and items are cleared again before the model goes. Files land in
// the test's own temporary folder.
class FormatSheet : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_curriculumFormats = {};
        g_curriculumFormatSpare = {};
        g_curriculumItems = {};
    }
    void TearDown() override {
        g_curriculumFormats = {};
        g_curriculumItems = {};
        ModelTest::TearDown();
    }
    bool Exists(const char* name) const { return std::filesystem::exists(folder.File(name)); }
    TempFolder folder;
};

TEST_F(FormatSheet, WithoutAFileItOpensOnTheDefaultsAndCancelPutsTheBlocksBack) {
    // One mark in each of the three blocks, to be found unchanged after Cancel.
    g_curriculumFormats[0].classesPerPage = 7;
    g_curriculumFormatSpare[2][5] = 'x';
    g_curriculumItems.weekLength = 9;
    {
        // Opening already replaces the 7 in record 0 with the default 5, so Cancel has to restore
        // the blocks as they were before the defaults went in, not just undo the edits made on the
        // sheet.
        CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
        const CurriculumPrintFormatRec& f = sheet.Format();
        EXPECT_EQ(f.paper, 0);
        EXPECT_EQ(f.orientation, 0);
        EXPECT_EQ(f.paperHeight, 297);
        EXPECT_EQ(f.paperWidth, 210);
        EXPECT_EQ(f.marginTop + f.marginBottom + f.marginLeft + f.marginRight, 40);
        EXPECT_EQ(f.linesPerPage, 52);
        EXPECT_EQ(f.columnsPerPage, 84);
        EXPECT_EQ(f.monthsPerPage, 3);
        EXPECT_EQ(f.classesPerPage, 5);
        EXPECT_EQ(f.titleMode, 1);
        EXPECT_EQ(g_curriculumFormats[5].classesPerPage, 5);  // the carried records too
        sheet.ChoosePaper(2);
        sheet.SetWeekLength(12);
        sheet.Cancel();
    }
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 7);
    EXPECT_EQ(g_curriculumFormats[0].paper, 0);
    EXPECT_EQ(g_curriculumFormatSpare[2][5], 'x');
    EXPECT_EQ(g_curriculumItems.weekLength, 9);
    EXPECT_FALSE(Exists(kPlanFormatFile));
}

TEST_F(FormatSheet, OkWritesTheChartsOwnFileWhichTheNextSheetStartsFrom) {
    {
        CurriculumFormatSheet sheet(folder.path(), true, kFace, 96);
        sheet.ChoosePaper(2);
        sheet.ChooseTitleMode(0, "実績");
        ASSERT_TRUE(sheet.Accept());
    }
    EXPECT_FALSE(Exists(kPlanFormatFile));
    const std::string stored = ReadBytes(folder.File(kResultsFormatFile));
    // Once decoded from its stored form, the file must equal the image of the blocks as they stand
    // after Accept.
    EXPECT_EQ(FromStoredText(stored), CurriculumFormatImage());
    // Cleared so that paper 2 and the title can only come back from the file.
    g_curriculumFormats = {};
    CurriculumFormatSheet again(folder.path(), true, kFace, 96);
    EXPECT_EQ(again.Format().paper, 2);
    EXPECT_EQ(again.Format().titleMode, 0);
    EXPECT_EQ(TerminatedFieldText(again.Format().title, 50), "実績");
}

TEST_F(FormatSheet, PaperAndOrientationSetTheLengthsWhichOnlyTheUserSizeLetsBeTyped) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    // Orientation 1 lays the paper on its side: the height takes the shorter 257 and the width
    // 364. Turning it back swaps the two.
    sheet.ChooseOrientation(1);
    sheet.ChoosePaper(2);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 257);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 364);
    sheet.ChooseOrientation(0);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 364);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 257);
    // On a fixed paper, typing and stepping both return false and leave the length as it was.
    EXPECT_FALSE(sheet.Type(FormatBox::kPaperHeight, 300));
    EXPECT_FALSE(sheet.Step(FormatBox::kPaperWidth, 1));
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 257);

    sheet.ChoosePaper(4);  // 自由 starts from A4
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 297);
    // 999 is the greatest length, so typing 1000 and stepping up from 999 are both refused.
    EXPECT_TRUE(sheet.Type(FormatBox::kPaperHeight, 999));
    EXPECT_FALSE(sheet.Type(FormatBox::kPaperHeight, 1000));
    EXPECT_FALSE(sheet.Step(FormatBox::kPaperHeight, 1));
    EXPECT_TRUE(sheet.Step(FormatBox::kPaperWidth, -1));
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 209);
}

TEST_F(FormatSheet, ThePrinterTakesThePapersCodeAndTheUserSizeInTenths) {
    CurriculumPrintFormatRec f = DefaultCurriculumFormat(kFace, 96);
    struct Case {
        int paper, code;
    };
    for (const Case c : {Case{0, 9}, Case{1, 13}, Case{2, 12}, Case{3, 8}}) {
        f.paper = c.paper;
        EXPECT_EQ(PaperOfFormat(f).code, c.code) << c.paper;
    }
    f.paper = 4;
    // The user's lengths go out as typed even in landscape: the height of 150 becomes a length of
    // 1500 tenths and the width of 320 becomes 3200, with no swap.
    f.orientation = 1;
    f.paperHeight = 150;
    f.paperWidth = 320;
    const FormatPaper user = PaperOfFormat(f);
    EXPECT_EQ(user.code, 256);
    EXPECT_TRUE(user.landscape);
    EXPECT_EQ(user.lengthTenths, 1500);
    EXPECT_EQ(user.widthTenths, 3200);
}

TEST_F(FormatSheet, MarginsStayWithinAQuarterOfThePaper) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    // A refused value leaves the margin at its default of 10; it isn't pulled to the limit. The
    // quarter drops its fraction and is taken of the height for the top margin and of the width
    // for the left and right ones. The least margin is above 0.
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginTop, 75));  // 297 / 4 = 74
    EXPECT_EQ(sheet.Value(FormatBox::kMarginTop), 10);
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginLeft, 0));
    // Typed one below the limit, so that a single step reaches 74 and the next is refused.
    EXPECT_TRUE(sheet.Type(FormatBox::kMarginTop, 73));
    EXPECT_TRUE(sheet.Step(FormatBox::kMarginTop, 1));
    EXPECT_FALSE(sheet.Step(FormatBox::kMarginTop, 1));
    EXPECT_EQ(sheet.Value(FormatBox::kMarginTop), 74);
    EXPECT_TRUE(sheet.Type(FormatBox::kMarginRight, 52));  // 210 / 4
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginRight, 53));
}

TEST_F(FormatSheet, ThePrintFontOnThePrinterBoundsLinesColumnsMonthsAndClasses) {
    // 297 mm less two 10 mm margins: 10 whole inches of 600 dots, rows of 101.
    const PrinterMetrics metrics{600, 600, 100, 50};
    struct Case {
        bool results;
        int maxClasses52, maxClasses59;  // three or six lines a class below seven
    };
    // The class limit follows the lines in force, fractions dropped. With the default 52 it is (52
    // - 7) / 3 = 15 for the plan and (52 - 7) / 6 = 7 for the results; with 59 it is 52 / 3 = 17
    // and 52 / 6 = 8.
    for (const Case c : {Case{false, 15, 17}, Case{true, 7, 8}}) {
        SCOPED_TRACE(c.results);
        CurriculumFormatSheet sheet(folder.path(), c.results, kFace, 96);
        sheet.Measure(metrics);
        // 6000 dots / 101 give 59 lines, and the least is half of that, 29. Across, 210 mm less
        // two margins leave 190 mm, which is 7 whole inches, so 4200 / 50 = 84 columns; 41 is
        // refused below as less than half of 84.
        EXPECT_EQ(sheet.Ranges().maxLines, 59);
        EXPECT_EQ(sheet.Ranges().minLines, 29);
        EXPECT_EQ(sheet.Ranges().maxColumns, 84);  // 7 inches of 50-dot characters
        EXPECT_EQ(sheet.Ranges().maxMonths, 3);
        EXPECT_EQ(sheet.Ranges().maxClasses, c.maxClasses52);
        EXPECT_FALSE(sheet.Type(FormatBox::kLines, 60));
        // Accepting a new line count moves the class limit at once, so it is read again
        // afterwards.
        EXPECT_TRUE(sheet.Type(FormatBox::kLines, 59));
        EXPECT_EQ(sheet.Ranges().maxClasses, c.maxClasses59);
        EXPECT_FALSE(sheet.Type(FormatBox::kColumns, 41));
        EXPECT_FALSE(sheet.Type(FormatBox::kMonths, 4));
        EXPECT_TRUE(sheet.Type(FormatBox::kClasses, c.maxClasses59));
        EXPECT_FALSE(sheet.Step(FormatBox::kClasses, 1));
        sheet.Cancel();
    }
}

TEST_F(FormatSheet, ItemLengthsAreClampedAndTheTitleKeepsThirtyBytes) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    // Item lengths outside their range are pulled to its nearer end, 5 to 20 for the week and 5 to
    // 8 for the class, where the sheet's boxes refuse such a value.
    sheet.SetWeekLength(30);
    EXPECT_EQ(g_curriculumItems.weekLength, 20);
    sheet.SetWeekLength(3);
    EXPECT_EQ(g_curriculumItems.weekLength, 5);
    sheet.SetClassLength(3);
    EXPECT_EQ(g_curriculumItems.classLength, 5);
    sheet.SetClassLength(9);
    EXPECT_EQ(g_curriculumItems.classLength, 8);
    // Forty bytes are cut to 30, although the field is read as 50 wide. An empty title is accepted
    // as well.
    sheet.ChooseTitleMode(2, std::string(40, 'a'));
    EXPECT_EQ(sheet.Format().titleMode, 2);
    EXPECT_EQ(TerminatedFieldText(sheet.Format().title, 50), std::string(30, 'a'));
    sheet.SetTitle("");
    EXPECT_EQ(TerminatedFieldText(sheet.Format().title, 50), "");
}

}  // namespace
}  // namespace kvr::test
