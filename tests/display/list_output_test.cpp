// The text-list printer's lines: the page header, column-exact drawing,
// the line counter and its page breaks.
#include "display/list_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "data/settings.h"
#include "fixed_list_stamp.h"
#include "list_device_recorder.h"

namespace kvr::test {
namespace {

class ListOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stamp_ = FixedListStamp();
        // The global points into the fixture itself, so TearDown has to clear it before stamp_ is
        // gone.
        g_listStampTime = &stamp_;
        g_listCharWidth = 10;
        g_listLineHeight = 20;
        g_listLinesPerPage = 0;
        g_printAborted = 0;
        g_exportFormat = 0;
        g_schoolName = "Kavelo中学校";
        // Puts the line counter back to 0; the tests below expect absolute values of g_listLineNo.
        ResetListOutput();
    }
    void TearDown() override {
        g_listStampTime = nullptr;
        g_schoolName.clear();
        g_printAborted = 0;
    }

  private:
    std::tm stamp_;
};

TEST_F(ListOutputTest, ClearsTheLineForPrintingAndForExport) {
    char buffer[kPrintTextSize];
    std::memset(buffer, 'x', sizeof buffer);
    ClearListLine(buffer);
    // 299 blanks and the terminator fill 300 bytes, so index 298 is the last blank.
    EXPECT_EQ(std::strlen(buffer), 299u);
    EXPECT_EQ(buffer[298], ' ');
    g_exportFormat = 2;
    ClearListLine(buffer);
    // An export line takes 2048 bytes with its terminator, so a buffer handed to ClearListLine
    // must have that room even if the printed line is short.
    EXPECT_EQ(std::strlen(buffer), 2047u);
    g_exportFormat = 0;
    ClearShortLine(buffer);
    EXPECT_EQ(std::strlen(buffer), 79u);
}

TEST_F(ListOutputTest, StampLineHoldsDateTimeAndPageInTheirColumns) {
    struct Case {
        int page;
        // The page number is right-aligned in four columns. A fifth digit does not widen the
        // field: 12345 becomes four asterisks, and the line keeps its length.
        const char* field;
    } const cases[] = {{1, "   1"}, {123, " 123"}, {9999, "9999"}, {12345, "****"}};
    for (const Case& c : cases) {
        char line[kPrintTextSize];
        ComposeListStampLine(line, "2026/ 4/ 7", " 9: 5", c.page);
        const std::string text(line);
        // Sizes and offsets count bytes, two for a full-width character: the opening mark, its
        // blanks and the name come to 2 + 2 + 2 + 6 + 2 = 14.
        ASSERT_EQ(text.size(), 79u);
        EXPECT_EQ(text.substr(0, 14), "☆　  Kavelo　");
        EXPECT_EQ(text.substr(35, 5), "日付 ");
        // The date loses its century: of "2026/ 4/ 7" the eight bytes from the third on are kept.
        EXPECT_EQ(text.substr(40, 8), "26/ 4/ 7");
        EXPECT_EQ(text.substr(51, 4), "時刻");
        EXPECT_EQ(text.substr(56, 5), " 9: 5");
        EXPECT_EQ(text.substr(72, 2), "頁");
        EXPECT_EQ(text.substr(75, 4), c.field) << c.page;
    }
}

TEST_F(ListOutputTest, PageHeaderIsEightLinesWithTitleAndSchoolCut) {
    // 60 bytes of title: the first 50 stand from column 25. The 49th and
    // 50th bytes straddle a character, which is left out whole.
    const std::string title = std::string(49, 'T') + "表" + std::string(9, 'U');
    // The last character would fill bytes 40 and 41. It is dropped whole, and 39 bytes of the name
    // print.
    g_schoolName = std::string(39, 'S') + "校";
    RecordingListDevice device;
    ASSERT_EQ(PrintListPageHeader(device, 2, title.c_str(), "head1", " head2"), 0);
    // Empty lines count too: stamp, empty, school, empty, title, empty and the two headings make
    // eight.
    EXPECT_EQ(g_listLineNo, 8);
    EXPECT_EQ(device.PageText(0, 10, 20),
              "☆　  Kavelo　                     日付 26/ 4/ 7   時刻  9: 5       　　頁    2\n"
              "\n" +
                  std::string(39, 'S') + "\n\n" + std::string(25, ' ') + std::string(49, 'T') +
                  "\n\nhead1\n head2\n");
}

TEST_F(ListOutputTest, HeaderStopsAtTheFirstLineNotOutput) {
    RecordingListDevice device;
    // Draws are numbered from 0. The stamp is draw 0 and the empty line after it draws nothing, so
    // the school name is draw 1.
    device.refuseFrom = 1;  // the school name
    EXPECT_EQ(PrintListPageHeader(device, 1, "t", "h", "h"), -1);
    // The refused line has still been counted: stamp, empty line and school name make 3. The title
    // and headings are not tried.
    EXPECT_EQ(g_listLineNo, 3);
}

TEST_F(ListOutputTest, LineKeepsItsFirst300ColumnsAndCutsBetweenCharacters) {
    RecordingListDevice device;
    const std::string longText = std::string(310, 'a');
    EXPECT_EQ(OutputListLine(longText.c_str(), device), 0);
    EXPECT_EQ(device.pages[0].back().text, std::string(300, 'a'));
    // A two-byte character in columns 299-300 does not fit: it is left out whole.
    const std::string straddling = std::string(299, 'b') + "表";
    EXPECT_EQ(OutputListLine(straddling.c_str(), device), 0);
    EXPECT_EQ(device.pages[0].back().text, std::string(299, 'b'));
    // The overlong first line took one line and did not wrap, so the second stands at 1 * 20.
    EXPECT_EQ(device.pages[0].back().y, 20);
}

TEST_F(ListOutputTest, EmptyLineDrawsNothingAndAdvances) {
    RecordingListDevice device;
    EXPECT_EQ(OutputListLine("", device), 0);
    // A line of blanks is treated like an empty one: no draw, but the counter moves on.
    EXPECT_EQ(OutputListLine("   ", device), 0);
    EXPECT_TRUE(device.pages[0].empty());
    EXPECT_EQ(g_listLineNo, 2);
}

// The text is split at box characters and each remaining piece is drawn by itself. Its x comes
// from its byte column in the whole text, so the gap left by a box character stays open.
TEST_F(ListOutputTest, BoxCharactersLeaveTheirColumnsAndTheRestKeepsItsColumn) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, std::string>> pieces;  // column, text
    } const cases[] = {
        {"A─B", {{0, "A"}, {3, "B"}}},
        {"┌ab┐", {{2, "ab"}}},
        {"x\xFEy", {{0, "x"}, {2, "y"}}},
        {"\x86\xB6z", {{2, "z"}}},
        // ユ followed by the half-width ｶ reads 0x83 0x86 0xB6: the 0x86 is a
        // trail byte, so nothing here is a box character.
        {"ユｶ", {{0, "ユｶ"}}},
        {"plain text", {{0, "plain text"}}},
    };
    for (const Case& c : cases) {
        RecordingListDevice device;
        DrawFixedPitchText(device, 5, 7, c.text, 100);
        ASSERT_EQ(device.pages[0].size(), c.pieces.size()) << c.text;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            // In the first case B follows one single-byte and one two-byte character, so it stands
            // in column 3, at 5 + 10 * 3 = 35.
            EXPECT_EQ(device.pages[0][i].x, 5 + 10 * c.pieces[i].first) << c.text;
            EXPECT_EQ(device.pages[0][i].y, 7);
            EXPECT_EQ(device.pages[0][i].text, c.pieces[i].second) << c.text;
        }
    }
}

TEST_F(ListOutputTest, FlushLeavesAnEmptyLineAndBreaksAFullPage) {
    g_listLinesPerPage = 4;
    // With true the recorder's pages may be broken by the printer; the print protocol test below
    // passes false and stays on one page.
    RecordingListDevice device(true);
    OutputListLine("one", device);
    FlushListLine(device);
    OutputListLine("two", device);
    FlushListLine(device);  // line 4 reached: the page ends
    ASSERT_EQ(device.pages.size(), 2u);
    EXPECT_EQ(device.PageText(0, 10, 20), "one\n\ntwo\n");
    EXPECT_EQ(g_listLineNo, 0);
    OutputListLine("three", device);
    EXPECT_EQ(device.PageText(1, 10, 20), "three\n");
}

TEST_F(ListOutputTest, LinesPastThePageEndGoOnOnANewPageWithoutAnEmptyOne) {
    g_listLinesPerPage = 3;
    RecordingListDevice device(true);
    // Three lines fill page 1 and the fourth opens page 2 without any call from the caller.
    for (const char* line : {"1", "2", "3", "4"}) EXPECT_EQ(OutputListLine(line, device), 0);
    ASSERT_EQ(device.pages.size(), 2u);
    EXPECT_EQ(device.PageText(1, 10, 20), "4\n");
    // The caller's own break now ends page 2 once; a second break right
    // after it adds no empty page.
    FlushListLineNewPage(device);
    FlushListLineNewPage(device);
    // Page 1 holds three lines, page 2 holds "4", and page 3 is the fresh one that both breaks
    // leave in place.
    EXPECT_EQ(device.pages.size(), 3u);
    OutputListLine("5", device);
    OutputListLine("6", device);
    OutputListLine("7", device);
    FlushListLineNewPage(device);  // the page filled exactly: one break
    EXPECT_EQ(device.pages.size(), 4u);
    EXPECT_TRUE(device.pages.back().empty());
}

TEST_F(ListOutputTest, PagesOfThePrintProtocolAreNeverBrokenHere) {
    g_listLinesPerPage = 2;
    RecordingListDevice device(false);
    for (int n = 0; n < 5; ++n) OutputListLine("x", device);
    FlushListLine(device);
    FlushListLineNewPage(device);
    EXPECT_EQ(device.pages.size(), 1u);
    // The counter runs on past the two-line page: the fifth line stands at 4 * 20 = 80.
    EXPECT_EQ(device.pages[0].back().y, 80);
}

TEST_F(ListOutputTest, ARefusedOrStoppedLineIsReported) {
    RecordingListDevice device;
    device.refuseFrom = 0;
    // The refusal of the first piece, "A", is enough to make the whole line report -1.
    EXPECT_EQ(OutputListLine("A─B", device), -1);
    RecordingListDevice fine;
    g_printAborted = 1;
    EXPECT_EQ(OutputListLine("x", fine), -1);
    // Both failed lines were counted. The counter is global, so it runs on from one device to the
    // other.
    EXPECT_EQ(g_listLineNo, 2);
}

}  // namespace
}  // namespace kvr::test
