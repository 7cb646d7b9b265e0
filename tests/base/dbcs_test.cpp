#include "base/dbcs.h"

#include <gtest/gtest.h>

#include <string>

namespace kvr {
namespace {

// "ソ" is 0x83 0x5C: its second byte is '\'. "表" is 0x95 0x5C.
// "ア" in half width is the single byte 0xB1 (between the lead-byte ranges).
TEST(Dbcs, LiteralsAreShiftJis) {
    const std::string so = "ソ";
    ASSERT_EQ(so.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(so[0]), 0x83);
    EXPECT_EQ(so[1], '\\');
    EXPECT_EQ(std::string("ｱ"), std::string("\xB1"));
}

TEST(Dbcs, LeadByteRanges) {
    struct Case {
        unsigned char byte;
        bool lead;
    } cases[] = {{0x80, false}, {0x81, true}, {0xA0, true},  {0xA1, false}, {0xDF, false},
                 {0xE0, true},  {0xFC, true}, {0xFD, false}, {0x5C, false}, {0x20, false}};
    for (const auto& c : cases) EXPECT_EQ(IsDbcsLeadByte(c.byte), c.lead) << int(c.byte);
}

TEST(Dbcs, PositionKindWalksFromTheStart) {
    // "aソ表b": a | 83 5C | 95 5C | b. The 0x5C bytes are trail bytes, and the
    // 0x95 is a lead byte only because the walk reaches it on a boundary.
    const std::string text = "aソ表b";
    const int expected[] = {0, 1, 2, 1, 2, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(GetDbcsPositionKind(text, i), expected[i]) << i;
        EXPECT_EQ(IsDbcsTrailByte(text, i), expected[i] == 2 ? 1 : 0) << i;
    }
    EXPECT_EQ(GetDbcsPositionKind(text, 99), 0);
    EXPECT_EQ(IsDbcsTrailByte(text, 99), 0);
}

TEST(Dbcs, TrailByteThatLooksLikeALeadByte) {
    // "\x81\x81" is one character ("＝" in CP932 is 0x81 0x81); position 1 is its
    // second byte even though 0x81 is in the lead range.
    const std::string text = "\x81\x81\x81\x81";
    EXPECT_EQ(IsDbcsTrailByte(text, 0), 0);
    EXPECT_EQ(IsDbcsTrailByte(text, 1), 1);
    EXPECT_EQ(IsDbcsTrailByte(text, 2), 0);
    EXPECT_EQ(IsDbcsTrailByte(text, 3), 1);
}

TEST(Dbcs, SafeLengthNeverEndsInsideACharacter) {
    const std::string text = "a漢字";  // 1 + 2 + 2 bytes
    struct Case {
        std::size_t n, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
    for (const auto& c : cases) EXPECT_EQ(DbcsSafeLength(text, c.n), c.expected) << c.n;
    // A lead byte at the very end of a broken text has no second half.
    EXPECT_EQ(DbcsSafeLength(std::string("ab\x82"), 3), 2u);
}

TEST(Dbcs, InsertionFitsWholeCharactersIntoWhatIsLeft) {
    // "ソ表" both end in 0x5C; "ｱ" is one byte.
    struct Case {
        std::size_t kept;
        const char* insert;
        std::size_t limit, expected;
    } cases[] = {
        {0, "ソ表", 4, 4},    // exactly fits
        {1, "ソ表", 4, 2},    // the second character would be split: left out
        {3, "ソ", 4, 0},      // one byte left is no room for a two-byte character
        {3, "ｱソ", 4, 1},     // a single-byte character still goes in
        {4, "a", 4, 0},       // full
        {6, "a", 4, 0},       // already over (a field filled before the limit shrank)
        {0, "", 4, 0},        // nothing to insert
        {2, "aソbc", 40, 5},  // plenty of room
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbcsFitInsertion(c.kept, c.insert, c.limit), c.expected)
            << c.kept << " " << c.insert << " " << c.limit;
}

}  // namespace
}  // namespace kvr
