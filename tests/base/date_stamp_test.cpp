/*
 * Formats a fixed time and compares the exact text, then formats the current time, where only the
 * separators' places can be known.
 */
#include "base/date_stamp.h"

#include <gtest/gtest.h>

#include <string>

namespace kvr {
namespace {

TEST(DateStamp, PadsWithBlanksNotZeros) {
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 3;  // April
    when.tm_mday = 1;
    when.tm_hour = 9;
    when.tm_min = 5;
    // The filler exposes any position left unwritten, since a skipped blank would stay '#'.
    char date[11] = "##########";
    char time[6] = "#####";
    FormatDateTime(when, date, time);
    EXPECT_EQ(std::string(date, 10), "2026/ 4/ 1");
    EXPECT_EQ(std::string(time, 5), " 9: 5");

    when.tm_mon = 11;
    when.tm_mday = 24;
    when.tm_hour = 23;
    when.tm_min = 59;
    FormatDateTime(when, date, time);
    EXPECT_EQ(std::string(date, 10), "2026/12/24");
    EXPECT_EQ(std::string(time, 5), "23:59");
}

TEST(DateStamp, NowHasTheShape) {
    // These arrays hold exactly the text, leaving no room for a terminating null.
    char date[10], time[5];
    FormatNowDateTime(date, time);
    EXPECT_EQ(date[4], '/');
    EXPECT_EQ(date[7], '/');
    EXPECT_EQ(time[2], ':');
}

}  // namespace
}  // namespace kvr
