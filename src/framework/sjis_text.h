// The one place where text changes encoding: the model keeps Shift-JIS bytes,
// Win32's wide functions take UTF-16. Code page 932 is named explicitly, so
// the program shows Japanese whatever the system's ANSI code page is.
#pragma once

#include <string>
#include <string_view>

namespace kvr::fw {

std::wstring ToWide(std::string_view sjis);
std::string ToSjis(std::wstring_view wide);

}  // namespace kvr::fw
