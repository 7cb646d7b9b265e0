// Shift-JIS (code page 932) character boundaries.
//
// A byte in 0x81-0xA0 or 0xE0-0xFC leads a two-byte character and takes the
// next byte with it, whatever that byte is; every other byte is a character of
// its own. A trail byte may be 0x40-0xFC, so '\' (0x5C) or a lead-byte value
// can be the second half of a character: boundaries are found only by walking
// from the start of the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace kvr {

constexpr bool IsDbcsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0xA0) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool IsDbcsLeadByte(char c) {
    return IsDbcsLeadByte(static_cast<unsigned char>(c));
}

// Where byte position n falls: 1 a two-byte character starts there, 2 it is the
// second byte of one, 0 a single-byte character (or n lies beyond the text).
int GetDbcsPositionKind(std::string_view text, std::size_t n);

// 1 when byte pos is the second byte of a two-byte character, else 0
// (also for positions beyond the text).
int IsDbcsTrailByte(std::string_view text, std::size_t pos);

// The longest prefix of text of at most n bytes that ends on a character boundary.
std::size_t DbcsSafeLength(std::string_view text, std::size_t n);

// How many bytes of insert go into a field of limit bytes whose text outside
// the insertion point already takes kept bytes: as many whole characters as
// fit, so typed or pasted text never splits a two-byte character.
std::size_t DbcsFitInsertion(std::size_t kept, std::string_view insert, std::size_t limit);

}  // namespace kvr
