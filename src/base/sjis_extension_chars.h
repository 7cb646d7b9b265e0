// The characters the Windows code page adds to Shift_JIS (the NEC special
// row with "①", the NEC and IBM extension kanji with "髙", and the rows a
// person defines): other programs reading a file declared Shift_JIS refuse
// their bytes, so text for them names these by their code points.
#pragma once

#include <cstdint>

namespace kvr {

// The Unicode code point of the two-byte character, 0 when it is plain
// Shift_JIS (or no character).
std::uint32_t ExtensionCodePoint(unsigned char lead, unsigned char trail);

}  // namespace kvr
