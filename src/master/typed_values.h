// How text typed into a list cell becomes a stored value: names cut at a
// character boundary and padded, numbers read past stray blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvr {

// Whether a typed name holds anything once every full-width blank and the
// leading white space are gone.
bool IsTypedNameEmpty(std::string_view text);

// The first n bytes of the text, never splitting a double-byte character,
// padded with blanks to w bytes.
std::string TypedField(std::string_view text, int n, int w);

// The text with every full-width blank and the leading white space removed:
// what a 20-byte name keeps when it is renamed.
std::string NormalisedName(std::string_view text);

// Every single-byte blank removed, leading white space skipped, then the
// leading decimal digits (with a sign); no digit gives 0.
std::int32_t TypedNumber(std::string_view text);

}  // namespace kvr
