// Text and metrics on a device context the caller holds (a printer's, for
// the line-by-line lists), in Shift-JIS.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::fw {

// false when the context refused the text.
bool TextOutSjis(HDC dc, int x, int y, std::string_view sjis);
// The selected font's metrics; false (and metrics zeroed) when the context
// gives none.
bool ReadTextMetrics(HDC dc, TEXTMETRICW& metrics);

}  // namespace kvr::fw
