// Changing one value of a profile (INI) file's bytes, leaving every other
// byte as it was, so that a Shift-JIS school name elsewhere in the file
// never passes through a code-page conversion.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// The bytes with key in [section] set to value: its line replaced in place
// (keeping that line's line end), or a new line added at the end of the
// section, or the section added at the end of the file. Section and key
// names compare without regard to ASCII case.
std::string SetProfileValue(std::string_view fileBytes, std::string_view section,
                            std::string_view key, std::string_view value);

}  // namespace kvr
