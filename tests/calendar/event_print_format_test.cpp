// The event print formats: their files read back whole, damaged fields take
// their defaults, the paper and margin rules and 印 字's checks.
#include "calendar/event_print_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_file_writer.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Takes event print formats through their files and through the rules that decide whether a format
// can be printed. The Formats tests write a record or raw bytes to a temporary folder and read
// them back into a fresh default record, so each difference shows what the file carried. The
// FormatRules tests need no files: they edit a record, compute the limits for a printer and look
// at the result. A refused format gives 0 pages or false, and its message is captured by the
// recording host.
const EventFormatFont kBody{"ＭＳ 明朝", -16};

class Formats : public ModelTest {
  protected:
    // GoogleTest builds a new fixture for each test, so a file written by one test is not there
    // for the next. The check of a missing file relies on this.
    TempFolder data;
};

TEST_F(Formats, AnAnnualFileReadsBackAndTheUnwrittenFieldsKeepTheirDefaults) {
    EventPrintFormatRec rec = DefaultEventFormat(true, kBody);
    const int stored[17] = {2, 1, 364, 257, 40, 100, 12, 13, 14, 15, 2, 12, 3, 10, 5, 6, 9};
    for (int i = 0; i < 17; ++i) rec.values[i] = stored[i];
    // These three are set away from their defaults (3, 0 and 1). Getting the defaults back below
    // therefore proves that the file does not carry them.
    rec.values[kFormatEndMonth] = 8;
    rec.values[kFormatContinuous] = 1;
    rec.values[kFormatTitleOutput] = 2;
    rec.title = "年間行事予定表";
    rec.heading = {"ＭＳ ゴシック", -24};
    ASSERT_EQ(WriteEventPrintFormat(data.path(), "KVRPRNEY", rec, true), kWritten);

    // The record starts with another body font, so the matching face and height below can only
    // have come from the file.
    EventPrintFormatRec back = DefaultEventFormat(true, {"x", 1});
    ASSERT_EQ(ReadEventPrintFormat(data.path(), "KVRPRNEY", back, true), 0);
    for (int i = 0; i <= kFormatStartMonth; ++i) EXPECT_EQ(back.values[i], rec.values[i]) << i;
    EXPECT_EQ(back.values[kFormatEndMonth], 3);  // no keyword: March again
    EXPECT_EQ(back.values[kFormatContinuous], 0);
    EXPECT_EQ(back.values[kFormatTitleOutput], 1);
    EXPECT_EQ(back.title, rec.title);
    EXPECT_EQ(back.body.face, kBody.face);
    EXPECT_EQ(back.body.height, kBody.height);
    EXPECT_EQ(back.heading.face, "ＭＳ ゴシック");
    EXPECT_EQ(back.heading.height, -24);

    const std::vector<std::string> lines = CrLfLines(ReadBytes(data.File("KVRPRNEY.DAT")));
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[1], "siz    2");
    EXPECT_EQ(lines[18], "ctl  年間行事予定表");
}

TEST_F(Formats, TheMonthlyFileEndsWithEmptyHeadingFontLines) {
    const EventPrintFormatRec rec = DefaultEventFormat(false, kBody);
    EXPECT_EQ(rec.values[kFormatTextLength], 30);
    ASSERT_EQ(WriteEventPrintFormat(data.path(), "KVRPRNEM", rec, false), kWritten);
    const std::vector<std::string> lines = CrLfLines(ReadBytes(data.File("KVRPRNEM.DAT")));
    ASSERT_GE(lines.size(), 2u);
    // The heading font keywords are written even with nothing after them, and such empty lines
    // must read back as no face and height 0, not as the body font.
    EXPECT_EQ(lines[lines.size() - 2], "FoN2 ");
    EXPECT_EQ(lines.back(), "FoS2 ");
    EventPrintFormatRec back = DefaultEventFormat(false, kBody);
    ASSERT_EQ(ReadEventPrintFormat(data.path(), "KVRPRNEM", back, false), 0);
    EXPECT_EQ(back.heading.face, "");
    EXPECT_EQ(back.heading.height, 0);
}

TEST_F(Formats, DamagedFieldsTakeTheirDefaultsAndLongTextsAreBounded) {
    EventPrintFormatRec rec = DefaultEventFormat(true, kBody);
    const std::string longTitle(70, 'T');
    const std::string longFace = "ＭＳ ゴシック" + std::string(40, 'F');
    // Numbers out of range, zero counts and text in place of a number must each leave the field as
    // it was. The last line has an unknown keyword and must change nothing.
    for (const std::string& line :
         {std::string("siz    7"), std::string("lni   99"), std::string("evd    0"),
          std::string("mtd    0"), std::string("dyd    0"), std::string("lin    0"),
          std::string("col  abc"), "ctl  " + longTitle, "FonN " + longFace,
          std::string("xyz    5")})
        ParseEventPrintFormatLine(rec, line, true);
    const EventPrintFormatRec defaults = DefaultEventFormat(true, kBody);
    for (int i : {kFormatPaper, kFormatTextLength, kFormatEventsPerDay, kFormatMonthsPerPage,
                  kFormatDaysPerPage, kFormatLines, kFormatChars})
        EXPECT_EQ(rec.values[i], defaults.values[i]) << i;
    EXPECT_EQ(rec.title, std::string(50, 'T'));
    // Sizes count bytes, not characters. The real face name is shorter than 31 bytes, so the cut
    // falls in the F filler and the name survives whole.
    EXPECT_EQ(rec.body.face.size(), 31u);
    const std::string face = "ＭＳ ゴシック";
    EXPECT_EQ(rec.body.face.substr(0, face.size()), face);

    EventPrintFormatRec missing = DefaultEventFormat(true, kBody);
    // This must run before the file is first written. The results then tell the failures apart: -1
    // for no file, 2 for a file that stops after its first field, 1 for an empty one.
    EXPECT_EQ(ReadEventPrintFormat(data.path(), "KVRPRNEY", missing, true), -1);
    WriteBytes(data.File("KVRPRNEY.DAT"), "siz    2\r\n");
    EXPECT_EQ(ReadEventPrintFormat(data.path(), "KVRPRNEY", missing, true), 2);
    // The file did say paper 2, but a read that ends early leaves the default paper in the record.
    EXPECT_EQ(missing.values[kFormatPaper], 0);
    WriteBytes(data.File("KVRPRNEY.DAT"), "");
    EXPECT_EQ(ReadEventPrintFormat(data.path(), "KVRPRNEY", missing, true), 1);
}

TEST(FormatRules, PaperOrientationAndMargins) {
    EventPrintFormatRec rec = DefaultEventFormat(true, kBody);
    ChooseOrientation(rec, 1);
    EXPECT_EQ(rec.values[kFormatHeight], 210);
    EXPECT_EQ(rec.values[kFormatWidth], 297);
    // Choosing a paper keeps the orientation chosen before it, so B4 comes out with the long side
    // as its width.
    ChoosePaper(rec, 2);  // B4 landscape
    EXPECT_EQ(rec.values[kFormatHeight], 257);
    EXPECT_EQ(rec.values[kFormatWidth], 364);
    ChoosePaper(rec, 4);  // free size keeps the typed size
    rec.values[kFormatHeight] = 100;
    ChooseOrientation(rec, 0);
    EXPECT_EQ(rec.values[kFormatHeight], 100);

    EventPrintFormatRec a4 = DefaultEventFormat(true, kBody);
    a4.values[kFormatTop] = 150;
    ApplyMarginRule(a4, kFormatTop);
    a4.values[kFormatBottom] = 150;
    // The margin named in the call is the one that gives way. Top 150 and bottom 150 exceed the
    // 297 height, so the bottom drops to 297 - 150 - 10 = 137 and the top stays.
    ApplyMarginRule(a4, kFormatBottom);
    EXPECT_EQ(a4.values[kFormatTop], 150);
    EXPECT_EQ(a4.values[kFormatBottom], 137);
    a4.values[kFormatLeft] = a4.values[kFormatRight] = 150;
    // With -1 no single margin is named, so neither side is favoured: 150 + 150 exceeds the width
    // of 210 and both fall back to a twentieth of it, rounded down.
    ApplyMarginRule(a4, -1);
    EXPECT_EQ(a4.values[kFormatLeft], 10);  // 210 / 20
    EXPECT_EQ(a4.values[kFormatRight], 10);
}

TEST(FormatRules, PrintChecksTheMonthsAndTheMaximaFirst) {
    const FormatPrinter printer{600, 600, 50, 25, 60};
    RecordingHost host;
    EventPrintFormatRec rec = DefaultEventFormat(true, kBody);
    EventFormatLimits limits = ComputeEventFormatLimits(rec, true, printer);
    // Integer division gives 3 months, while the default format asks for 12, so the page count
    // below is refused before any pages are counted.
    EXPECT_EQ(limits.maxMonths, 84 / 25);
    EXPECT_EQ(EventFormatPages(rec, true, limits, nullptr, host), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Ｍａｘ数を越えています。");
    EXPECT_EQ(host.shown[0].caption, "書 式");

    rec.values[kFormatMonthsPerPage] = 3;
    rec.values[kFormatDaysPerPage] = 15;
    rec.values[kFormatEventsPerDay] = 1;
    // The limits are computed from the record as well as the printer, so they are taken again
    // after the edits.
    limits = ComputeEventFormatLimits(rec, true, printer);
    // The third block holds the 31st alone: days 1 to 15, 16 to 30, then 31.
    EXPECT_EQ(EventFormatPages(rec, true, limits, nullptr, host), 12);  // 4 groups x 3 blocks
    // The year runs from April to March, so January to December runs backwards: January is its
    // tenth month and December its ninth.
    rec.values[kFormatStartMonth] = 1;
    rec.values[kFormatEndMonth] = 12;
    EXPECT_EQ(EventFormatPages(rec, true, limits, nullptr, host), 0);
    EXPECT_EQ(host.shown.back().text, "開始月と終了月の設定が正しくありません。");

    EventPrintFormatRec monthly = DefaultEventFormat(false, kBody);
    monthly.values[kFormatDaysPerPage] = 16;
    // The flags start at April, so these are April and January. At 16 days a page each month needs
    // two pages, 2 x 2 = 4.
    const int flags[12] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(EventFormatPages(monthly, false, limits, flags, host), 4);
}

TEST(FormatRules, TheCloseBoxKeepsEveryEditButTheMonthRange) {
    EventPrintFormatRec record = DefaultEventFormat(true, kBody);
    record.values[kFormatStartMonth] = 9;
    EventPrintFormatRec edited = record;
    edited.values[kFormatMonthsPerPage] = 2;
    edited.values[kFormatLines] = 40;
    edited.values[kFormatStartMonth] = 4;
    edited.values[kFormatEndMonth] = 7;
    edited.values[kFormatContinuous] = 1;
    edited.title = "行事";
    edited.heading = {"ＭＳ ゴシック", -20};
    KeepClosedFormatEdits(record, edited);
    EXPECT_EQ(record.values[kFormatMonthsPerPage], 2);
    EXPECT_EQ(record.values[kFormatLines], 40);
    EXPECT_EQ(record.title, "行事");
    EXPECT_EQ(record.heading, edited.heading);
    EXPECT_EQ(record.values[kFormatStartMonth], 9);
    EXPECT_EQ(record.values[kFormatEndMonth], 3);
    // The continuous setting is left out along with the month range, although it was edited too.
    EXPECT_EQ(record.values[kFormatContinuous], 0);
}

// The events screen's calendar: the months and days a page come down to what
// the paper holds, and a paper that holds not one of them says what to change.
TEST(FormatRules, TheScreensCalendarFitsItsPagesToThePaper) {
    struct Case {
        FormatPrinter printer;
        int months, days;  // asked for
        const char* refusal;
    };
    // The last two cases enlarge one printer measure until not even one month or one day fits. The
    // message must then name the setting to change, characters or lines.
    const Case cases[] = {
        {{600, 600, 50, 25, 60}, 12, 31, nullptr},  // the defaults
        {{600, 600, 50, 25, 60}, 2, 10, nullptr},   // fits already
        {{600, 600, 50, 600, 60}, 12, 31, "「桁 数」"},
        {{600, 600, 1200, 25, 60}, 12, 31, "「行 数」"},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        EventPrintFormatRec rec = DefaultEventFormat(true, kBody);
        rec.values[kFormatMonthsPerPage] = c.months;
        rec.values[kFormatDaysPerPage] = c.days;
        // The limits come from the sizes asked for, before the fitting lowers them in the record.
        const EventFormatLimits limits = ComputeEventFormatLimits(rec, true, c.printer);
        const bool fits = FitAnnualFormatToPaper(rec, limits, host);
        if (c.refusal != nullptr) {
            EXPECT_FALSE(fits) << c.refusal;
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_NE(host.shown[0].text.find(c.refusal), std::string::npos) << host.shown[0].text;
            EXPECT_EQ(host.shown[0].caption, "書 式");
            // A refused format has no page count to check, so the case ends here.
            continue;
        }
        ASSERT_TRUE(fits);
        EXPECT_TRUE(host.shown.empty());
        // A request is only ever lowered: 12 months come down to 3 on the first printer, while 2
        // months stay 2.
        EXPECT_EQ(rec.values[kFormatMonthsPerPage], std::min(c.months, limits.maxMonths));
        EXPECT_EQ(rec.values[kFormatDaysPerPage], std::min(c.days, limits.maxDays));
        // What the screen then prints passes 印 字's own checks.
        EXPECT_GT(EventFormatPages(rec, true, limits, nullptr, host), 0);
        EXPECT_TRUE(host.shown.empty());
    }
}

}  // namespace
}  // namespace kvr::test
