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

}  // namespace
}  // namespace kvr
