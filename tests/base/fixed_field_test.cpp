#include "base/fixed_field.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace kvr {
namespace {

TEST(CopyTextDbcsSafe, CutsAndPadsLikeAField) {
    struct Case {
        const char* source;
        int n;
        std::string expected;
    } cases[] = {
        {"aあ", 2, "a "},            // the two-byte character does not fit: a blank instead
        {"あい", 3, "あ "},          // cut after a whole character
        {"あい", 4, "あい"},         // exactly full
        {"ab", 5, "ab   "},          // short source: blank padding, no garbage
        {"", 3, "   "},              // nothing to copy
        {"ソソ", 3, "ソ "},          // trail byte 0x5C is not mistaken for a character
        {"abc\0def", 6, "abc   "},  // a NUL ends the text
    };
    for (const auto& c : cases) {
        char field[8];
        std::memset(field, '#', sizeof field);
        EXPECT_EQ(CopyTextDbcsSafe(field, c.source, c.n), 0);
        EXPECT_EQ(std::string(field, c.n), c.expected) << c.source << " n=" << c.n;
        // Not one byte beyond the field is touched: there is no terminator.
        EXPECT_EQ(field[c.n], '#');
    }
}

TEST(CopyTextDbcsSafe, ZeroWidthCopiesNothing) {
    char field[2] = {'#', '#'};
    EXPECT_EQ(CopyTextDbcsSafe(field, "abc", 0), 0);
    EXPECT_EQ(field[0], '#');
}

TEST(CopyTextDbcsSafe, UnterminatedFieldIsReadOnlyToItsEnd) {
    struct {
        char name[4];
        char guard[4];
    } record;
    std::memcpy(record.name, "abcd", 4);
    std::memcpy(record.guard, "XYZW", 4);
    char field[8];
    CopyTextDbcsSafe(field, record.name, 8);
    EXPECT_EQ(std::string(field, 8), "abcd    ");
}

TEST(ToField, MakesAStringOfTheWidth) {
    EXPECT_EQ(ToField("漢字ab", 5), "漢字a");
    EXPECT_EQ(ToField("漢字ab", 3), "漢 ");
    EXPECT_EQ(ToField("x", 0), "");
}

TEST(TrimBothEnds, RemovesWhiteSpaceAtBothEnds) {
    char text[] = " \t 漢字 a \r\n";
    EXPECT_EQ(TrimBothEnds(text), 0);
    EXPECT_STREQ(text, "漢字 a");
    EXPECT_EQ(TrimBothEnds(static_cast<char*>(nullptr)), -1);
    char blank[] = "   ";
    EXPECT_EQ(TrimBothEnds(blank), 0);
    EXPECT_STREQ(blank, "");
    EXPECT_EQ(TrimBothEnds(std::string_view("  ab  ")), "ab");
}

TEST(ParseFixedInt, ReadsTheLeadingNumberOfTheField) {
    struct Case {
        const char* text;
        int n;
        int expected;
    } cases[] = {
        {"  12ab", 4, 12},
        {"  12ab", 3, 1},        // only the first n bytes count
        {"-42   ", 6, -42},
        {"+7", 2, 7},
        {"abc", 3, 0},           // garbage
        {"    ", 4, 0},          // blanks only
        {"", 5, 0},              // shorter than n: no overread
        {"12", 0, 0},
        {"12", -3, 0},
        {"99999999999999999999999", 30, INT_MAX},   // saturates, reads 19 bytes at most
        {"-99999999999999999999999", 30, INT_MIN},
        {"1234567890123456789999", 30, INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFixedInt(c.text, c.n), c.expected) << c.text;
}

TEST(ResetTwoValues, ZeroesBoth) {
    int a = 5, b = -3;
    EXPECT_EQ(ResetTwoValues(&a, &b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace kvr
