// The curriculum print format: the defaults' record image and its CR LF
// file, round trips, short and foreign files, the sheet's ranges and the
// printed area.
#include "calendar/curriculum_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/fixed_field.h"
#include "calendar/curriculum_format_sheet.h"
#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Double-byte face name, passed wherever a default print font is needed; the checks of
// StoredFontFace compare against it.
constexpr char kFace[] = "ＭＳ ゴシック";

// The format blocks, the spare blocks and the item settings are globals shared by the functions
// and the sheet under test. SetUp zeroes all three, so a value found after a read or a Cancel can
// only come from the test itself or the code it calls.
class CurriculumFormats : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_curriculumFormats = {};
        g_curriculumFormatSpare = {};
        g_curriculumItems = {};
    }
    void TearDown() override {
        // Ends the failure that a test may have requested with FailFileOperationAt(1), so that it
        // cannot reach the file operations of a later test.
        FailFileOperationAt(0);
        g_curriculumFormats = {};
        ModelTest::TearDown();
    }
    // Every record gets the same defaults, not just the first. The byte counts below depend on
    // this.
    static void UseDefaults() { g_curriculumFormats.fill(DefaultCurriculumFormat(kFace, 96)); }
    TempFolder folder;
};

// Follows one image through memory, file and memory again. The image holds the format records, the
// spare blocks and the item settings in one string; the file is that string with a carriage return
// put before each line feed byte, even where the byte is part of a binary number.
TEST_F(CurriculumFormats, TheDefaultsAreStoredWithEachLineFeedAfterACarriageReturn) {
    UseDefaults();
    const std::string image = CurriculumFormatImage();
    ASSERT_EQ(image.size(), 2772u);
    // A margin of 10 is stored as the bytes 0A 00 00 00, and 0A is also a line feed. Four margins
    // in each of six records give 24 of them.
    EXPECT_EQ(std::count(image.begin(), image.end(), '\n'), 24);  // the 10 mm margins
    ASSERT_TRUE(WriteCurriculumPrintFormat(folder.path(), kPlanFormatFile));
    const std::string stored = ReadBytes(folder.File("print1.dat"));
    // 2772 image bytes plus one carriage return for each of the 24 line feeds.
    EXPECT_EQ(stored.size(), 2796u);
    EXPECT_EQ(FromStoredText(stored), image);
    // Margins 10 10 10 10 at offset 24 of the first record.
    EXPECT_EQ(stored.substr(24, 8), std::string("\r\n\0\0\0\r\n\0", 8));

    g_curriculumFormats = {};
    // Puts a value into the item settings that the file does not hold, so the equal image below
    // shows that the read replaces them along with the format records.
    g_curriculumItems.weekLength = 9;
    ASSERT_TRUE(ReadCurriculumPrintFormat(folder.path(), kPlanFormatFile, kFace, 96));
    EXPECT_EQ(CurriculumFormatImage(), image);
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 5);
    EXPECT_EQ(StoredFontHeight(g_curriculumFormats[0].printFont), 16);
    EXPECT_EQ(StoredFontFace(g_curriculumFormats[0].printFont), kFace);
}

// Reading does not fall back on defaults when the file is absent: it returns false and the zeroes
// from SetUp remain. Filling in defaults is left to the sheet when it opens.
TEST_F(CurriculumFormats, AMissingFileLeavesTheBlocksAsTheyWere) {
    EXPECT_FALSE(ReadCurriculumPrintFormat(folder.path(), kResultsFormatFile, kFace, 96));
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 0);  // 初めに書式設定してください
}

TEST_F(CurriculumFormats, SpareBlocksPassThroughByteForByte) {
    UseDefaults();
    // Neighbouring bytes differ by 7 and the pattern repeats only after 256 bytes, so a spare
    // block that came back shifted or cut would not compare equal.
    for (auto& spare : g_curriculumFormatSpare)
        for (std::size_t n = 0; n < spare.size(); ++n) spare[n] = static_cast<char>(n * 7);
    // Marks a record other than the first, so that the comparison also covers the order of the
    // records.
    g_curriculumFormats[2].title[0] = 'T';
    const std::string image = CurriculumFormatImage();
    g_curriculumFormatSpare = {};
    g_curriculumFormats = {};
    // Works on the plain image, without the carriage returns; only the path through the file adds
    // and removes them.
    ApplyCurriculumFormatImage(image, kFace, 96);
    EXPECT_EQ(CurriculumFormatImage(), image);
}

// Two separate rules are checked on one image. Data that ends early fills only the records it
// reaches and leaves the rest alone, while a value that is present but out of range is replaced by
// its default.
TEST_F(CurriculumFormats, AShortOrForeignFileFillsWhatItHoldsAndFieldsOutOfRangeTakeDefaults) {
    UseDefaults();
    g_curriculumFormats[0].paper = 2;
    g_curriculumItems.unitLabel = 2;
    // Taken while paper and unitLabel are both 2, so the image differs from the zeroed globals in
    // its first record and in its tail.
    std::string image = CurriculumFormatImage();
    // A short file: the first record only.
    g_curriculumFormats = {};
    g_curriculumItems.unitLabel = 0;
    // One record is 320 bytes. The cut is made in the plain image and the piece converted
    // afterwards, because offsets in the stored text shift with every added carriage return.
    WriteBytes(folder.File("prinr1.dat"), ToStoredText(image.substr(0, 320)));
    ASSERT_TRUE(ReadCurriculumPrintFormat(folder.path(), kResultsFormatFile, kFace, 96));
    EXPECT_EQ(g_curriculumFormats[0].paper, 2);
    // Still zero, not the default 5: records beyond the end of the file are not touched.
    EXPECT_EQ(g_curriculumFormats[1].classesPerPage, 0);
    // The item settings sit at the very end of the image, so the short file never reaches them and
    // the 2 held by the full image does not arrive.
    EXPECT_EQ(g_curriculumItems.unitLabel, 0);

    // Fields out of range: columns 0, months 0, classes -4, week 99, a font
    // without a face end.
    const auto put = [&](std::size_t at, std::int32_t value) {
        // memcpy puts the four bytes at a record offset without requiring that place in the string
        // to be aligned for an int32.
        std::memcpy(&image[at], &value, 4);
    };
    put(20, 0);
    put(56, 0);
    put(60, -4);
    // A title mode of 7 is out of range too, and comes back as 1.
    put(136, 7);
    // The font field takes 60 bytes from offset 192. Filling all of them leaves no zero byte to
    // end the face name, so the default font must replace it.
    std::memset(&image[192], 'x', 60);
    // The item settings are the last 36 bytes of the image: the week length is at 8 within them
    // and the unit label at 32, which makes it the last four bytes.
    put(2772 - 36 + 8, 99);
    put(2772 - 36 + 32, 3);
    ApplyCurriculumFormatImage(image, kFace, 96);
    const CurriculumPrintFormatRec& rec = g_curriculumFormats[0];
    // Paper 2 is in range and survives, which shows that a bad field is replaced alone and does
    // not discard its record.
    EXPECT_EQ(rec.paper, 2);
    EXPECT_EQ(rec.columnsPerPage, 84);
    EXPECT_EQ(rec.monthsPerPage, 3);
    EXPECT_EQ(rec.classesPerPage, 5);
    EXPECT_EQ(rec.titleMode, 1);
    EXPECT_EQ(StoredFontFace(rec.printFont), kFace);
    EXPECT_EQ(g_curriculumItems.weekLength, 5);
    EXPECT_EQ(g_curriculumItems.unitLabel, 1);
}

TEST_F(CurriculumFormats, AFailedWriteKeepsTheFileOfBefore) {
    UseDefaults();
    ASSERT_TRUE(WriteCurriculumPrintFormat(folder.path(), kPlanFormatFile));
    const std::string before = ReadBytes(folder.File("print1.dat"));
    // Makes the image differ from the stored one; without this a file overwritten in spite of the
    // failure would still compare equal.
    g_curriculumFormats[0].paper = 3;
    // Set only after the first write has succeeded, so the failure falls on the second one.
    FailFileOperationAt(1);
    EXPECT_FALSE(WriteCurriculumPrintFormat(folder.path(), kPlanFormatFile));
    EXPECT_EQ(ReadBytes(folder.File("print1.dat")), before);
}

TEST_F(CurriculumFormats, PaperSizesRangesAndThePrintedArea) {
    std::int32_t height = 0, width = 0;
    // The results come back as height, then width. Orientation 1 lays the sheet on its long side,
    // so the height is the shorter length.
    PaperSize(2, 1, &height, &width);
    EXPECT_EQ(height, 257);
    EXPECT_EQ(width, 364);
    PaperSize(2, 0, &height, &width);
    EXPECT_EQ(height, 364);
    EXPECT_EQ(width, 257);

    CurriculumPrintFormatRec rec = DefaultCurriculumFormat(kFace, 96);
    // A4 portrait at 600 dpi, a 100-unit line and a 50-unit character:
    // 10 whole inches high, 7 wide.
    FormatRanges ranges = ComputeFormatRanges(rec, 600, 600, 99, 50, 5, false);
    // 297 mm less margins of 10 and 10 is 277 mm, or 10 whole inches. At 600 dots that is 6000 /
    // 100 = 60 lines, and the minimum is half of it.
    EXPECT_EQ(ranges.maxLines, 60);
    EXPECT_EQ(ranges.minLines, 30);
    // 210 - 20 = 190 mm gives 7 whole inches: 7 * 600 / 50 = 84 characters.
    EXPECT_EQ(ranges.maxColumns, 84);
    EXPECT_EQ(rec.linesPerPage, 52);
    EXPECT_EQ(ranges.maxMonths, 3);
    // Seven of the 52 lines are not available to classes. The remaining 45 hold 15 classes of
    // three lines, or with the last argument true 7 classes of six lines.
    EXPECT_EQ(ranges.maxClasses, 15);
    EXPECT_EQ(ComputeFormatRanges(rec, 600, 600, 99, 50, 5, true).maxClasses, 7);
    rec.linesPerPage = 5;
    // The record is an in-out argument: 5 lines lie below the minimum of 30, so the call itself
    // raises linesPerPage to 30.
    ranges = ComputeFormatRanges(rec, 600, 600, 99, 50, 20, false);
    EXPECT_EQ(rec.linesPerPage, 30);
    EXPECT_EQ(ranges.maxMonths, 1);

    // Unequal side margins, so that a mix-up of left and right would show.
    rec.marginLeft = 20;
    rec.marginRight = 5;
    const PrintArea area = PrintAreaOf(rec);
    EXPECT_EQ(area.left, 20);
    // The edges are positions measured from the paper's left and top, not lengths: 210 - 5 = 205
    // here, and 297 - 10 = 287 for the bottom.
    EXPECT_EQ(area.right, 205);
    EXPECT_EQ(area.top, 10);
    EXPECT_EQ(area.bottom, 287);
}

// 書式設定: a run starts from the defaults and the chart's own file, keeps
// each box within its limits, writes on OK and puts the blocks back on Cancel.
TEST_F(CurriculumFormats, WithoutAFileItOpensOnTheDefaultsAndCancelPutsTheBlocksBack) {
    // One distinctive value in each of the three globals, so that Cancel has something to bring
    // back in every one.
    g_curriculumFormats[0].classesPerPage = 7;
    g_curriculumFormatSpare[2][5] = 'x';
    g_curriculumItems.weekLength = 9;
    {
        // The flag chooses the chart: false works with kPlanFormatFile, true with
        // kResultsFormatFile. With no file in the folder the constructor loads the defaults into
        // the globals, replacing the values set above.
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
        // One change to a format record and one to the item settings, since Cancel has to undo
        // both.
        sheet.ChoosePaper(2);
        sheet.SetWeekLength(12);
        sheet.Cancel();
    }
    // Checked after the sheet is destroyed, so a change made by its destructor would be caught as
    // well.
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 7);
    EXPECT_EQ(g_curriculumFormats[0].paper, 0);
    EXPECT_EQ(g_curriculumFormatSpare[2][5], 'x');
    EXPECT_EQ(g_curriculumItems.weekLength, 9);
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPlanFormatFile)));
}

TEST_F(CurriculumFormats, OkWritesTheChartsOwnFileWhichTheNextSheetStartsFrom) {
    {
        CurriculumFormatSheet sheet(folder.path(), true, kFace, 96);
        sheet.ChoosePaper(2);
        // The title text is handed over together with the mode and is stored in the record's
        // title.
        sheet.ChooseTitleMode(0, "実績");
        ASSERT_TRUE(sheet.Accept());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File(kPlanFormatFile)));
    const std::string stored = ReadBytes(folder.File(kResultsFormatFile));
    EXPECT_EQ(FromStoredText(stored), CurriculumFormatImage());
    // Zeroed so that what the second sheet shows must come from the file and not from blocks the
    // first one left behind.
    g_curriculumFormats = {};
    CurriculumFormatSheet again(folder.path(), true, kFace, 96);
    EXPECT_EQ(again.Format().paper, 2);
    EXPECT_EQ(again.Format().titleMode, 0);
    EXPECT_EQ(TerminatedFieldText(again.Format().title, 50), "実績");
}

// Paper and orientation each recompute both lengths from the two current choices, so they may be
// set in either order. For the fixed papers, Type and Step return false and change nothing.
TEST_F(CurriculumFormats, PaperAndOrientationSetTheLengthsWhichOnlyTheUserSizeLetsBeTyped) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    sheet.ChooseOrientation(1);
    sheet.ChoosePaper(2);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 257);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 364);
    sheet.ChooseOrientation(0);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 364);
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 257);
    EXPECT_FALSE(sheet.Type(FormatBox::kPaperHeight, 300));
    EXPECT_FALSE(sheet.Step(FormatBox::kPaperWidth, 1));
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 257);

    sheet.ChoosePaper(4);  // 自由 starts from A4
    EXPECT_EQ(sheet.Value(FormatBox::kPaperHeight), 297);
    // 999 is the upper limit for a typed length; at the limit a further step up is refused instead
    // of wrapping round.
    EXPECT_TRUE(sheet.Type(FormatBox::kPaperHeight, 999));
    EXPECT_FALSE(sheet.Type(FormatBox::kPaperHeight, 1000));
    EXPECT_FALSE(sheet.Step(FormatBox::kPaperHeight, 1));
    EXPECT_TRUE(sheet.Step(FormatBox::kPaperWidth, -1));
    EXPECT_EQ(sheet.Value(FormatBox::kPaperWidth), 209);
}

TEST_F(CurriculumFormats, ThePrinterTakesThePapersCodeAndTheUserSizeInTenths) {
    CurriculumPrintFormatRec f = DefaultCurriculumFormat(kFace, 96);
    struct Case {
        int paper, code;
    };
    for (const Case c : {Case{0, 9}, Case{1, 13}, Case{2, 12}, Case{3, 8}}) {
        // Only the paper changes here while the lengths stay those of the default, so for the
        // fixed papers the code follows from the paper number alone.
        f.paper = c.paper;
        EXPECT_EQ(PaperOfFormat(f).code, c.code) << c.paper;
    }
    f.paper = 4;
    f.orientation = 1;
    // With landscape set, the lengths go over as they stand and are not swapped: height 150
    // becomes length 1500 and width 320 becomes width 3200.
    f.paperHeight = 150;
    f.paperWidth = 320;
    const FormatPaper user = PaperOfFormat(f);
    EXPECT_EQ(user.code, 256);
    EXPECT_TRUE(user.landscape);
    EXPECT_EQ(user.lengthTenths, 1500);
    EXPECT_EQ(user.widthTenths, 3200);
}

TEST_F(CurriculumFormats, MarginsStayWithinAQuarterOfThePaper) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginTop, 75));  // 297 / 4 = 74
    EXPECT_EQ(sheet.Value(FormatBox::kMarginTop), 10);
    // The lower end is closed as well: a margin of zero is refused.
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginLeft, 0));
    // Typing up to one below the limit lets the first step reach 74 exactly and the second be
    // refused, so Step and Type are held to the same bound.
    EXPECT_TRUE(sheet.Type(FormatBox::kMarginTop, 73));
    EXPECT_TRUE(sheet.Step(FormatBox::kMarginTop, 1));
    EXPECT_FALSE(sheet.Step(FormatBox::kMarginTop, 1));
    EXPECT_EQ(sheet.Value(FormatBox::kMarginTop), 74);
    // The side margins are measured against the width and not the height: 210 / 4 is 52 in whole
    // millimetres.
    EXPECT_TRUE(sheet.Type(FormatBox::kMarginRight, 52));  // 210 / 4
    EXPECT_FALSE(sheet.Type(FormatBox::kMarginRight, 53));
}

TEST_F(CurriculumFormats, ThePrintFontOnThePrinterBoundsLinesColumnsMonthsAndClasses) {
    // 297 mm less two 10 mm margins: 10 whole inches of 600 dots, rows of 101.
    const PrinterMetrics metrics{600, 600, 100, 50};
    struct Case {
        bool results;
        int maxClasses52, maxClasses59;  // three or six lines a class below seven
    };
    for (const Case c : {Case{false, 15, 17}, Case{true, 7, 8}}) {
        // Adds the chart flag to a failure message, since both cases run the same lines.
        SCOPED_TRACE(c.results);
        CurriculumFormatSheet sheet(folder.path(), c.results, kFace, 96);
        sheet.Measure(metrics);
        // 6000 / 101 rounds down to 59 lines, and half of that rounds down to 29.
        EXPECT_EQ(sheet.Ranges().maxLines, 59);
        EXPECT_EQ(sheet.Ranges().minLines, 29);
        EXPECT_EQ(sheet.Ranges().maxColumns, 84);  // 7 inches of 50-dot characters
        EXPECT_EQ(sheet.Ranges().maxMonths, 3);
        // At the default 52 lines, 45 are left for classes: 45 / 3 = 15 for the plan, 45 / 6 = 7
        // for the results.
        EXPECT_EQ(sheet.Ranges().maxClasses, c.maxClasses52);
        EXPECT_FALSE(sheet.Type(FormatBox::kLines, 60));
        EXPECT_TRUE(sheet.Type(FormatBox::kLines, 59));
        // The class limit follows the lines just typed: 52 are now left, giving 52 / 3 = 17 or 52
        // / 6 = 8. The classes typed below would be refused without this earlier change.
        EXPECT_EQ(sheet.Ranges().maxClasses, c.maxClasses59);
        // One under half of the 84-column maximum.
        EXPECT_FALSE(sheet.Type(FormatBox::kColumns, 41));
        EXPECT_FALSE(sheet.Type(FormatBox::kMonths, 4));
        EXPECT_TRUE(sheet.Type(FormatBox::kClasses, c.maxClasses59));
        EXPECT_FALSE(sheet.Step(FormatBox::kClasses, 1));
        // Takes the 59 lines and the typed classes back out of the shared blocks before the next
        // case opens its own sheet.
        sheet.Cancel();
    }
}

// フォント: the chosen font is the one written, its wider characters narrow
// the columns, and Cancel gives the font of before back.
TEST_F(CurriculumFormats, AChosenPrintFontIsWrittenAndBoundsTheColumns) {
    StoredFont bold = MakeStoredFont("ＭＳ 明朝", 20, 96);
    // Bytes 16 and 17 hold the weight with the low byte first: 0x02BC = 700. The cast is needed
    // because 0xBC does not fit a signed char.
    bold[16] = static_cast<char>(0xBC);  // weight 700
    bold[17] = 0x02;
    {
        CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
        sheet.Measure({600, 600, 100, 50});
        EXPECT_EQ(sheet.Value(FormatBox::kColumns), 84);
        ASSERT_TRUE(sheet.ChoosePrintFont(bold));
        // Choosing the font does not supply its size on the printer; the new metrics are passed
        // separately, and Measure then also lowers the current columns from 84 to the new limit,
        // 4200 / 84 = 50.
        sheet.Measure({600, 600, 170, 84});
        EXPECT_EQ(sheet.Ranges().maxColumns, 50);  // 7 inches of 84-dot characters
        EXPECT_EQ(sheet.Value(FormatBox::kColumns), 50);
        // 10 inches of 600 dots in rows of 171: 6000 / 171 rounds down to 35.
        EXPECT_EQ(sheet.Ranges().maxLines, 35);
        ASSERT_TRUE(sheet.Accept());
    }
    const std::string image = FromStoredText(ReadBytes(folder.File(kPlanFormatFile)));
    ASSERT_EQ(image.size(), static_cast<std::size_t>(kFormatImageBytes));
    // The string is built with an explicit length because the font record contains zero bytes.
    EXPECT_EQ(image.substr(192, 60), std::string(bold.data(), 60));
    g_curriculumFormats = {};
    ASSERT_TRUE(ReadCurriculumPrintFormat(folder.path(), kPlanFormatFile, kFace, 96));
    EXPECT_EQ(g_curriculumFormats[0].printFont, bold);
    EXPECT_EQ(g_curriculumFormats[0].columnsPerPage, 50);

    CurriculumFormatSheet again(folder.path(), false, kFace, 96);
    // A font without a height is refused.
    StoredFont noHeight = MakeStoredFont(kFace, 0, 96);
    EXPECT_FALSE(again.ChoosePrintFont(noHeight));
    StoredFont unterminated = MakeStoredFont(kFace, 12, 96);
    // The face name runs from byte 28 to the end of the font. Overwriting all of it removes the
    // terminating zero, and such a font is refused.
    std::fill(unterminated.begin() + 28, unterminated.end(), 'a');
    EXPECT_FALSE(again.ChoosePrintFont(unterminated));
    // Neither refusal disturbed the font that the sheet loaded from the file.
    EXPECT_EQ(again.Format().printFont, bold);
    ASSERT_TRUE(again.ChoosePrintFont(MakeStoredFont(kFace, 9, 96)));
    again.Cancel();
    EXPECT_EQ(g_curriculumFormats[0].printFont, bold);
}

// Unlike Type, the two length setters accept a number out of range and move it to the nearest
// limit: 5 to 20 for the week, 5 to 8 for the class. They write straight to the shared item
// settings.
TEST_F(CurriculumFormats, ItemLengthsAreClampedAndTheTitleKeepsThirtyBytes) {
    CurriculumFormatSheet sheet(folder.path(), false, kFace, 96);
    sheet.SetWeekLength(30);
    EXPECT_EQ(g_curriculumItems.weekLength, 20);
    sheet.SetWeekLength(3);
    EXPECT_EQ(g_curriculumItems.weekLength, 5);
    sheet.SetClassLength(3);
    EXPECT_EQ(g_curriculumItems.classLength, 5);
    sheet.SetClassLength(9);
    EXPECT_EQ(g_curriculumItems.classLength, 8);
    sheet.ChooseTitleMode(2, std::string(40, 'a'));
    EXPECT_EQ(sheet.Format().titleMode, 2);
    // The title field is read as 50 bytes, but of the 40 characters given only 30 are kept.
    EXPECT_EQ(TerminatedFieldText(sheet.Format().title, 50), std::string(30, 'a'));
    // An empty title is accepted and clears the old one.
    sheet.SetTitle("");
    EXPECT_EQ(TerminatedFieldText(sheet.Format().title, 50), "");
}

}  // namespace
}  // namespace kvr::test
