// Reading one value of a Windows profile (INI) file from its bytes, so that
// Shift-JIS values come through whatever code page the system runs with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvr {

// The value of key in [section] (names compared without regard to ASCII
// case), blanks around it removed and one pair of enclosing quotes dropped;
// nullopt when the section or key is missing. Lines end in CR LF or LF; a line
// starting with ';' is a comment.
// Blanks, tabs and CRs taken off both ends of a profile line's part.
std::string_view TrimProfileText(std::string_view text);
// Section and key names compare without regard to ASCII case.
bool SameProfileName(std::string_view a, std::string_view b);

std::optional<std::string> FindProfileValue(std::string_view fileBytes, std::string_view section,
                                            std::string_view key);

}  // namespace kvr
