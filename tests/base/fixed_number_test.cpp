/*
 * Checks the conversion between integers and fixed-width text fields in both directions. Fields
 * have no terminator, so width alone bounds writing and reading. A number too wide for its field
 * becomes stars, and a field that cannot be read gives 0, which looks the same as a stored zero.
 */
#include "base/fixed_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace kvr {
namespace {

// INT_MIN is the exception to right alignment: its 11 characters in a width of 13 stand at the
// left with two blanks after them.
TEST(IntToFixed, RightAlignsOrFillsWithStars) {
    struct Case {
        int value, width;
        std::string expected;
    } cases[] = {
        {123, 5, "  123"},   {-12, 3, "-12"},  {-123, 3, "***"},
        {12345, 3, "***"},   {0, 2, " 0"},     {7, 1, "7"},
        {-7, 1, "*"},        {INT_MAX, 10, "2147483647"},
        {INT_MAX, 9, "*********"},
        {INT_MIN, 11, "-2147483648"}, {INT_MIN, 13, "-2147483648  "},
        {INT_MIN, 10, "**********"},
    };
    for (const auto& c : cases) {
        char field[16];
        std::memset(field, '#', sizeof field);
        IntToFixed(c.value, c.width, field);
        EXPECT_EQ(std::string(field, c.width), c.expected) << c.value << "/" << c.width;
        EXPECT_EQ(field[c.width], '#') << "terminator or overrun";
    }
}

TEST(IntToFixed, NonPositiveWidthWritesNothing) {
    char field[2] = {'#', '#'};
    IntToFixed(5, 0, field);
    IntToFixed(5, -1, field);
    EXPECT_EQ(field[0], '#');
}

// After the first digit a blank counts as the digit 0, so " 4 2" is 402 and "12 " is 120. A
// foreign character voids the whole field, and 30000 is already too large.
TEST(FixedToInt, ReadsBlankPaddedFields) {
    struct Case {
        const char* field;
        int width, expected;
    } cases[] = {
        {"  -42", 5, -42}, {" 4 2", 4, 402},  {"12a", 3, 0},     {"     ", 5, 0},
        {"30000", 5, 0},   {"29997", 5, 29997}, {"12 ", 3, 120}, {"-", 1, 0},
        {"  123", 5, 123}, {"9", 1, 9},        {"-0", 2, 0},      {"1-2", 3, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedToInt(c.field, c.width), c.expected) << c.field;
    EXPECT_EQ(FixedToInt(nullptr, 3), 0);
}

TEST(FixedToInt, ReadsBackWhatIntToFixedWrote) {
    // The values stay below 30000, which would read back as 0; "-29999" fills the width of 6
    // exactly.
    for (int value : {0, 1, -1, 99, -99, 2999, 29999, -29999}) {
        char field[6];
        IntToFixed(value, 6, field);
        EXPECT_EQ(FixedToInt(field, 6), value);
    }
}

}  // namespace
}  // namespace kvr
