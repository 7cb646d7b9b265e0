// A font description that a file keeps as the platform's narrow record (60
// bytes, the face in Shift-JIS), as the wide description the dialogs and
// fonts take, and back.
#pragma once

#include <windows.h>

#include <array>

namespace kvr::fw {

using NarrowFontRecord = std::array<char, 60>;

LOGFONTW WideFontOf(const NarrowFontRecord& record);
// The face is cut to its 31 bytes without splitting a character.
NarrowFontRecord NarrowFontOf(const LOGFONTW& font);

}  // namespace kvr::fw
