// Case-blind comparisons of the installer's keys and folders: ASCII letters
// only, and never a second byte of a double-byte character.
#pragma once

#include <string>
#include <string_view>

namespace kvr::setup {

std::string LowerAscii(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace kvr::setup
