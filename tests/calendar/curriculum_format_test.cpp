// The curriculum print format: the defaults' record image and its CR LF
// file, round trips, short and foreign files, the sheet's ranges and the
// printed area.
#include "calendar/curriculum_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/native_path.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

constexpr char kFace[] = "ＭＳ ゴシック";

class CurriculumFormats : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_curriculumFormats = {};
        g_curriculumFormatSpare = {};
        g_curriculumItems = {};
    }
    void TearDown() override {
        FailFileOperationAt(0);
        g_curriculumFormats = {};
        ModelTest::TearDown();
    }
    static void UseDefaults() { g_curriculumFormats.fill(DefaultCurriculumFormat(kFace, 96)); }
    TempFolder folder;
};

TEST_F(CurriculumFormats, TheDefaultsAreStoredWithEachLineFeedAfterACarriageReturn) {
    UseDefaults();
    const std::string image = CurriculumFormatImage();
    ASSERT_EQ(image.size(), 2772u);
    EXPECT_EQ(std::count(image.begin(), image.end(), '\n'), 24);  // the 10 mm margins
    ASSERT_TRUE(WriteCurriculumPrintFormat(folder.path(), kPlanFormatFile));
    const std::string stored = ReadBytes(folder.File("print1.dat"));
    EXPECT_EQ(stored.size(), 2796u);
    EXPECT_EQ(FromStoredText(stored), image);
    // Margins 10 10 10 10 at offset 24 of the first record.
    EXPECT_EQ(stored.substr(24, 8), std::string("\r\n\0\0\0\r\n\0", 8));

    g_curriculumFormats = {};
    g_curriculumItems.weekLength = 9;
    ASSERT_TRUE(ReadCurriculumPrintFormat(folder.path(), kPlanFormatFile, kFace, 96));
    EXPECT_EQ(CurriculumFormatImage(), image);
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 5);
    EXPECT_EQ(StoredFontHeight(g_curriculumFormats[0].printFont), 16);
    EXPECT_EQ(StoredFontFace(g_curriculumFormats[0].printFont), kFace);
}

TEST_F(CurriculumFormats, AMissingFileLeavesTheBlocksAsTheyWere) {
    EXPECT_FALSE(ReadCurriculumPrintFormat(folder.path(), kResultsFormatFile, kFace, 96));
    EXPECT_EQ(g_curriculumFormats[0].classesPerPage, 0);  // 初めに書式設定してください
}

TEST_F(CurriculumFormats, SpareBlocksPassThroughByteForByte) {
    UseDefaults();
    for (auto& spare : g_curriculumFormatSpare)
        for (std::size_t n = 0; n < spare.size(); ++n) spare[n] = static_cast<char>(n * 7);
    g_curriculumFormats[2].title[0] = 'T';
    const std::string image = CurriculumFormatImage();
    g_curriculumFormatSpare = {};
    g_curriculumFormats = {};
    ApplyCurriculumFormatImage(image, kFace, 96);
    EXPECT_EQ(CurriculumFormatImage(), image);
}

TEST_F(CurriculumFormats, AShortOrForeignFileFillsWhatItHoldsAndFieldsOutOfRangeTakeDefaults) {
    UseDefaults();
    g_curriculumFormats[0].paper = 2;
    g_curriculumItems.unitLabel = 2;
    std::string image = CurriculumFormatImage();
    // A short file: the first record only.
    g_curriculumFormats = {};
    g_curriculumItems.unitLabel = 0;
    WriteBytes(folder.File("prinr1.dat"), ToStoredText(image.substr(0, 320)));
    ASSERT_TRUE(ReadCurriculumPrintFormat(folder.path(), kResultsFormatFile, kFace, 96));
    EXPECT_EQ(g_curriculumFormats[0].paper, 2);
    EXPECT_EQ(g_curriculumFormats[1].classesPerPage, 0);
    EXPECT_EQ(g_curriculumItems.unitLabel, 0);

    // Fields out of range: columns 0, months 0, classes -4, week 99, a font
    // without a face end.
    const auto put = [&](std::size_t at, std::int32_t value) {
        std::memcpy(&image[at], &value, 4);
    };
    put(20, 0);
    put(56, 0);
    put(60, -4);
    put(136, 7);
    std::memset(&image[192], 'x', 60);
    put(2772 - 36 + 8, 99);
    put(2772 - 36 + 32, 3);
    ApplyCurriculumFormatImage(image, kFace, 96);
    const CurriculumPrintFormatRec& rec = g_curriculumFormats[0];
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
    g_curriculumFormats[0].paper = 3;
    FailFileOperationAt(1);
    EXPECT_FALSE(WriteCurriculumPrintFormat(folder.path(), kPlanFormatFile));
    EXPECT_EQ(ReadBytes(folder.File("print1.dat")), before);
}

TEST_F(CurriculumFormats, PaperSizesRangesAndThePrintedArea) {
    std::int32_t height = 0, width = 0;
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
    EXPECT_EQ(ranges.maxLines, 60);
    EXPECT_EQ(ranges.minLines, 30);
    EXPECT_EQ(ranges.maxColumns, 84);
    EXPECT_EQ(rec.linesPerPage, 52);
    EXPECT_EQ(ranges.maxMonths, 3);
    EXPECT_EQ(ranges.maxClasses, 15);
    EXPECT_EQ(ComputeFormatRanges(rec, 600, 600, 99, 50, 5, true).maxClasses, 7);
    rec.linesPerPage = 5;
    ranges = ComputeFormatRanges(rec, 600, 600, 99, 50, 20, false);
    EXPECT_EQ(rec.linesPerPage, 30);
    EXPECT_EQ(ranges.maxMonths, 1);

    rec.marginLeft = 20;
    rec.marginRight = 5;
    const PrintArea area = PrintAreaOf(rec);
    EXPECT_EQ(area.left, 20);
    EXPECT_EQ(area.right, 205);
    EXPECT_EQ(area.top, 10);
    EXPECT_EQ(area.bottom, 287);
}

}  // namespace
}  // namespace kvr::test
