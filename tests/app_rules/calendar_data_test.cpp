// The school-year lists of start-up: span lines checked field by field, the
// spans' week frames, the term dates and the list made for a new data set.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app_rules/calendar_data.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Exactly n bytes are taken and no terminator is looked for, so n has to be the width of the
// field: 2 for a span's number, 4 for a month and day such as 0401.
std::string Text(const char* field, std::size_t n) {
    return std::string(field, n);
}

// A line needs a two-digit number and two dates of month and day, parted by commas. What follows
// the second date may be missing: "01,0401,0331" is taken as it stands, while "01,0401,033" is one
// digit short and refused.
TEST(SpanLine, FieldsAreCheckedBeforeTheyAreTaken) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"01,0401,0331,", true},  {"02,0401,0731,一学期", true},
        {"01,0401,0331", true},   {"01,0401,033", false},  // short
        {"0A,0401,0331,", false},                          // number not digits
        {"02,1301,0731,", false},                          // month 13
        {"02,0400,0731,", false},                          // day 0
        {"02,04x1,0731,", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSpanLine(c.line).has_value(), c.ok) << c.line;

    const auto node = ParseSpanLine("02,0401,0731,一学期");
    EXPECT_EQ(Text(node->number, 2), "02");
    EXPECT_EQ(Text(node->start, 4), "0401");
    EXPECT_EQ(Text(node->end, 4), "0731");
    EXPECT_STREQ(node->timetableName, "一学期");
    // A long name is cut to its field and stays terminated.
    const auto longName = ParseSpanLine("03,0901,1231," + std::string(400, 'x'));
    // 400 letters go in and 243 come out; strlen can find that length only if a zero byte follows
    // the 243rd letter.
    EXPECT_EQ(std::strlen(longName->timetableName), 243u);
}

// The three folder settings point at one temporary folder, so a test lays out the span list, the
// span folders and the term dates there under their plain names. They are set after the base
// fixture's SetUp so that its work cannot replace them.
class CalendarData : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_baseDir = g_spanDir = g_dataSetDir = data.path();
    }
    void TearDown() override {
        // LoadCalendarData leaves its spans on globals such as g_spanList, so they are released
        // here, before the base fixture is taken down, and do not reach the next test.
        FreeYearLists();
        ModelTest::TearDown();
    }
    TempFolder data;
};

// With no kvrkik00.dat the load makes one span from 0401 to 0331, makes it the current one and
// gives it the six-day week of the settings made here.
TEST_F(CalendarData, AMissingListIsTheWholeYearAndIsWrittenUnlessReadOnly) {
    g_weekMode = 0;
    g_daysPerCycle = 6;
    g_sixDayWeeks = 1;
    ASSERT_EQ(LoadCalendarData(), 1);
    ASSERT_NE(g_spanList, nullptr);
    EXPECT_EQ(g_spanList->next, nullptr);
    EXPECT_EQ(g_currentSpan, g_spanList);
    EXPECT_EQ(Text(g_spanList->start, 4), "0401");
    EXPECT_EQ(g_spanList->daysPerWeek, 6);
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.dat")), "01,0401,0331,\r\n");
    // The 24 characters are six dates in start and end pairs: 0401 to 0731, 0901 to 1231, 0101 to
    // 0331. The length is given because the comparison covers just these characters.
    EXPECT_EQ(std::string(g_termDates, 24), "040107310901123101010331");

    // The first load wrote the list, so it has to go before the second load can find it missing
    // again. This time the update setting forbids writing, and the span is still made in memory.
    std::filesystem::remove(data.File("kvrkik00.dat"));
    g_envUpdate = kReadOnlyUpdate;
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_FALSE(Exists(data.File("kvrkik00.dat")));
    EXPECT_NE(g_spanList, nullptr);
}

// Four lines give three spans: the broken one is skipped and the line after it is still read. A
// span's folder is named by its start and end dates, so span 2 looks in 04010731.
TEST_F(CalendarData, SpansReadTheirWeekFrameAndBadLinesArePassedOver) {
    WriteBytes(data.File("kvrkik00.dat"),
               "01,0401,0331,\r\n02,0401,0731,T1\r\nbroken line\r\n03,0901,0331,\r\n");
    std::filesystem::create_directory(data.File("04010731"));
    std::string basic;
    for (int n = 1; n <= 27; ++n) {
        if (n == 8)
            basic += "   6\r\n";
        else if (n == 20)
            basic += "   2\r\n";
        else if (n == 27)
            basic += "   0\r\n";
        else
            basic += "   9\r\n";
    }
    WriteBytes(data.File("04010731/kvrbas00.dat"), basic);
    // The copy an earlier start kept gives way to this file.
    WriteBytes(data.File("kvrkik00.old"), "an older copy");
    // The folder of span 3 is missing: the defaults.
    ASSERT_EQ(LoadCalendarData(), 1);
    const SpanNode* first = g_spanList;
    ASSERT_NE(first, nullptr);
    const SpanNode* second = first->next;
    ASSERT_NE(second, nullptr);
    const SpanNode* third = second->next;
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->next, nullptr);
    EXPECT_EQ(second->daysPerWeek, 6);
    EXPECT_EQ(second->weekMode, 2);
    EXPECT_EQ(second->alternateSaturday, 0);
    EXPECT_STREQ(second->timetableName, "T1");
    EXPECT_EQ(Text(third->start, 4), "0901");
    EXPECT_EQ(third->daysPerWeek, 5);
    EXPECT_EQ(third->weekMode, 0);
    EXPECT_EQ(third->alternateSaturday, 1);
    // The file is not rewritten: its unreadable line stays for whoever can mend it.
    EXPECT_NE(ReadBytes(data.File("kvrkik00.dat")).find("broken line"), std::string::npos);
    // The user is told, and a copy of the file outlasts the next write.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].caption, "実施期間情報");
    EXPECT_NE(host.shown[0].text.find("読めない行が1行"), std::string::npos);
    EXPECT_NE(host.shown[0].text.find("kvrkik00.old に残しました"), std::string::npos);
    EXPECT_EQ(ReadBytes(data.File("kvrkik00.old")), ReadBytes(data.File("kvrkik00.dat")));
}

// The file holds 40 spans: the whole year and 39 more. The list takes the whole year and 35
// others, which makes 36 nodes, and the message counts the 39 - 35 = 4 left out.
TEST_F(CalendarData, SpansBeyondTheListsRoomAreToldAndNotTaken) {
    std::string list = "01,0401,0331,\r\n";
    for (int n = 2; n <= 40; ++n)
        list += (n < 10 ? "0" : "") + std::to_string(n) + ",0401,0402,\r\n";
    WriteBytes(data.File("kvrkik00.dat"), list);
    ASSERT_EQ(LoadCalendarData(), 1);
    int nodes = 0;
    for (const SpanNode* node = g_spanList; node != nullptr; node = node->next) ++nodes;
    EXPECT_EQ(nodes, 36);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].text.find("35期間まで"), std::string::npos);
    EXPECT_NE(host.shown[0].text.find("後の4期間"), std::string::npos);

    // A list that reads whole is not told.
    host.shown.clear();
    // The empty second line is no unreadable line, so no message comes up.
    WriteBytes(data.File("kvrkik00.dat"), "01,0401,0331,\r\n\r\n");
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_TRUE(host.shown.empty());
}

// The file counts only as a whole: 24 digits are taken as they are, but 22 digits, or 24
// characters ending in a letter, bring back all six default dates. Neither the good dates at the
// front nor those of the load before are kept.
TEST_F(CalendarData, TermDatesComeFromTheirFileUnlessItIsDamaged) {
    WriteBytes(data.File("gakibo.dat"), "040807200825122401080325");
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_EQ(std::string(g_termDates, 24), "040807200825122401080325");

    WriteBytes(data.File("gakibo.dat"), "0408072008251224010803");
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_EQ(std::string(g_termDates, 24), "040107310901123101010331");

    WriteBytes(data.File("gakibo.dat"), "04080720082512240108032x");
    ASSERT_EQ(LoadCalendarData(), 1);
    EXPECT_EQ(std::string(g_termDates, 24), "040107310901123101010331");
}

}  // namespace
}  // namespace kvr::test
