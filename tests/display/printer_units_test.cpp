// Paper and resolution conversions and the title block of a rendered page.
#include "display/printer_units.h"

#include <gtest/gtest.h>

#include <ctime>

#include "base/canvas.h"
#include "base/paint_globals.h"
#include "display/list_output.h"
#include "display/sheet_title_lines.h"

namespace kvr::test {
namespace {

// Flag 1 multiplies by 100 / 25.4 and flag 0 goes back. Results are rounded, not truncated: 2100
// gives 8267.7, which becomes 8268.
TEST(PrinterUnits, MillimetresAndHundredthsOfAnInch) {
    EXPECT_EQ(ConvertMmInch(254, 1), 1000);
    EXPECT_EQ(ConvertMmInch(1000, 0), 254);
    EXPECT_EQ(ConvertMmInch(10, 1), 39);
    EXPECT_EQ(ConvertMmInch(2100, 1), 8268);
}

TEST(PrinterUnits, FontSizesFollowTheResolution) {
    // Both sizes grow by 600 / 96 = 6.25, from 16 to 100 and from 8 to 50, and the height keeps
    // its negative sign.
    const FontSize printer = ScalePointToDc({-16, 8}, {96, 96}, {600, 600});
    EXPECT_EQ(printer.height, -100);
    EXPECT_EQ(printer.width, 50);
    // The resolutions are passed in the same order as before; the function itself does the
    // inverse.
    const FontSize back = ScalePointFromDc(printer, {96, 96}, {600, 600});
    EXPECT_EQ(back.height, -16);
    EXPECT_EQ(back.width, 8);
    EXPECT_EQ(MulDivRounded(-3, 1, 2), -2);  // half away from zero
    // A zero divisor gives -1 instead of dividing.
    EXPECT_EQ(MulDivRounded(5, 1, 0), -1);
}

TEST(PrinterUnits, PaperKinds) {
    // The three arrays run in parallel. The two functions part at kinds 2 and 3, with 13 against
    // 12 and 12 against 0; kinds 7 and 0 give 0 in both.
    const int kinds[] = {1, -1, 2, 3, 4, 5, 7, 0};
    const int list[] = {9, 9, 13, 12, 8, 256, 0, 0};
    const int event[] = {9, 9, 12, 0, 8, 256, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PaperCodeForKind(kinds[i]), list[i]) << kinds[i];
        EXPECT_EQ(EventPaperCodeForKind(kinds[i]), event[i]) << kinds[i];
    }
}

// The same line while an export runs, when list lines are cleared to the
// export's width (the sanitizer build sees a write past the line's buffer).
TEST(SheetTitleLines, StampLineColumnsWithAndWithoutAnExport) {
    for (int exportFormat : {0, 1, 2}) {
        g_exportFormat = exportFormat;
        const std::string line = ComposeSheetStampLine("2026/12/31", "23:59", 12345);
        // Put back before the assertions, since a failed ASSERT returns at once and would leave
        // the export format set for later tests.
        g_exportFormat = 0;
        ASSERT_EQ(line.size(), 66u);
        EXPECT_EQ(line.substr(25, 5), "日付 ");
        EXPECT_EQ(line.substr(30, 8), "26/12/31");
        EXPECT_EQ(line.substr(46, 5), "23:59");
        EXPECT_EQ(line.substr(60, 6), "****  ");
    }
}

TEST(SheetTitleLines, DrawnByTitleModeWithCompanyAndTitleCut) {
    std::tm t{};
    t.tm_year = 126;
    // Points at a local, so it is cleared again at the end of the test.
    g_listStampTime = &t;
    const std::string company = std::string(31, 'c') + "校";  // byte 32 splits 校
    struct Case {
        int mode;
        int page;
        bool drawn;
    } const cases[] = {{0, 1, true}, {0, 3, true}, {1, 1, true}, {1, 2, false}, {2, 1, false}};
    // Mode 0 draws the block on any page tried, mode 1 on page 1 but not page 2, and mode 2 not
    // even on page 1. Leaving it out still returns 0.
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        EXPECT_EQ(
            DrawSheetTitleLines(canvas, 10, 4, c.page, c.mode, std::string(60, 'T'), company, 7.5f),
            0);
        ASSERT_EQ(canvas.ops.size(), c.drawn ? 3u : 0u) << c.mode << " " << c.page;
        if (!c.drawn) continue;
        EXPECT_EQ(canvas.ops[1].text, std::string(31, 'c'));
        EXPECT_EQ(canvas.ops[1].rect.top, 32);  // 10 + 22.5 truncated
        EXPECT_EQ(canvas.ops[2].text, "  " + std::string(50, 'T'));
        // The title stands five lines down: 10 + 5 * 7.5 = 47.5, truncated to 47.
        EXPECT_EQ(canvas.ops[2].rect.top, 47);
        EXPECT_EQ(canvas.ops[2].rect.left, 4);
    }
    g_listStampTime = nullptr;
}

}  // namespace
}  // namespace kvr::test
