// The term dialog's rules: picks refused when the terms would overlap or a
// date does not exist, 取消 back to the opened dates, 登録 whole or not at all.
#include "calendar/term_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "app_rules/calendar_data.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/native_path.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Terms : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_baseDir = data.path();
        UseYear(2026);
    }
    void TearDown() override {
        FailFileOperationAt(0);
        UseYear(2014);
        ModelTest::TearDown();
    }
    static void UseYear(int year) {
        g_schoolYear = year;
        SetMonthStartDays(year);
    }
    std::string Dates() const { return std::string(g_termDates, 24); }
    void Write(const std::string& bytes) {
        std::ofstream(data.File("gakibo.dat"), std::ios::binary) << bytes;
    }
    TempFolder data;
    TermSettings terms;
};

TEST_F(Terms, PicksThatBreakTheOrderOrTheCalendarAreRefused) {
    struct Case {
        int year, slot, month, day;
        bool taken;
    };
    const Case cases[] = {
        {2026, 2, 7, 31, false},                           // term 2 starting on term 1's end
        {2026, 2, 7, 20, false},                           // inside term 1
        {2026, 2, 8, 1, true},   {2026, 4, 2, 29, false},  // February 2027 has 28 days
        {2027, 4, 2, 29, true},                            // February 2028 has 29
        {2026, 1, 4, 1, true},                             // a term may end the day it starts
        {2026, 1, 3, 31, false},                           // an end before its start
        {2026, 3, 4, 30, false},  // term 2 ending in April, before it starts
        {2026, 0, 13, 1, false}, {2026, 5, 4, 1, false},  // the year's last term ending in April
    };
    for (const Case& c : cases) {
        UseYear(c.year);
        terms.Open();
        host.shown.clear();
        EXPECT_EQ(terms.Pick(c.slot, c.month, c.day, host), c.taken)
            << c.year << " slot " << c.slot << " " << c.month << "/" << c.day;
        if (c.taken) {
            EXPECT_TRUE(host.shown.empty());
            EXPECT_EQ(terms.Month(c.slot), c.month);
            EXPECT_EQ(terms.Day(c.slot), c.day);
        } else {
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0].text, "日付の入力にエラーがあります。");
            EXPECT_EQ(host.shown[0].caption, "学期入力");
            EXPECT_EQ(Dates(), kDefaultTermDates);  // the old date is back
        }
    }
}

TEST_F(Terms, CancelGivesBackTheDatesTheDialogOpenedWith) {
    Write("040807200825122401080325");
    terms.Open();
    ASSERT_TRUE(terms.Pick(1, 7, 31, host));
    ASSERT_TRUE(terms.Pick(2, 9, 1, host));
    terms.Cancel();
    EXPECT_EQ(Dates(), "040807200825122401080325");
    EXPECT_EQ(ReadAll(data.File("gakibo.dat")), "040807200825122401080325");
}

TEST_F(Terms, RegisterWritesTheSixDatesBackToBack) {
    terms.Open();
    EXPECT_EQ(TermDateText(g_termDates, 0), " 4月 1日  ");
    EXPECT_EQ(TermDateText(g_termDates, 5), " 3月31日  ");
    EXPECT_EQ(TermDateText(g_termDates, 3), "12月31日  ");
    ASSERT_TRUE(terms.Register(host));
    EXPECT_EQ(ReadAll(data.File("gakibo.dat")), "040107310901123101010331");

    ASSERT_TRUE(terms.Pick(1, 7, 20, host));
    ASSERT_TRUE(terms.Register(host));
    EXPECT_EQ(ReadAll(data.File("gakibo.dat")), "040107200901123101010331");
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(Terms, AFailedRegisterKeepsTheOldFileAndSaysSo) {
    Write("040807200825122401080325");
    terms.Open();
    ASSERT_TRUE(terms.Pick(1, 7, 31, host));
    FailFileOperationAt(1);
    EXPECT_FALSE(terms.Register(host));
    EXPECT_EQ(ReadAll(data.File("gakibo.dat")), "040807200825122401080325");
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "学期ファイル（" + JoinFolder(data.path(), "gakibo.dat") +
                                      "）が\n 作成できませんでした。");
    EXPECT_EQ(host.shown[0].caption, "学期入力");
    EXPECT_EQ(Dates(), "040807310825122401080325");  // the pick stays for a retry
}

TEST_F(Terms, DamagedFilesGiveTheDefaults) {
    const char* files[] = {
        "0408072008251224010803",    // short
        "04080720082512240108032x",  // not digits
        "040807200701122401080325",  // term 2 before term 1 ends
        "040107310901123101010229",  // 29 February 2027
    };
    for (const char* bytes : files) {
        Write(bytes);
        terms.Open();
        EXPECT_EQ(Dates(), kDefaultTermDates) << bytes;
    }
    UseYear(2027);
    Write("040107310901123101010229");
    terms.Open();
    EXPECT_EQ(Dates(), "040107310901123101010229");
}

}  // namespace
}  // namespace kvr::test
