// The system's font choice with a Shift-JIS face name.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kvr::fw {

struct FontChoice {
    std::string face;  // "ＭＳ 明朝"
    int points = 10;   // size in points
    bool bold = false;
    bool italic = false;
};

// The chosen font, or nothing when the user cancelled; the dialog lists the
// screen's fonts and opens on current.
std::optional<FontChoice> ChooseFontSjis(HWND owner, const FontChoice& current);

}  // namespace kvr::fw
