/*
 * Draws Shift-JIS text through a wide copy, whose length is what GDI needs, and turns the
 * platform's results into plain success flags.
 */
#include "framework/dc_text.h"

#include <string>

#include "framework/sjis_text.h"

namespace kvr::fw {

bool TextOutSjis(HDC dc, int x, int y, std::string_view sjis) {
    const std::wstring wide = ToWide(sjis);
    return TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size())) != 0;
}

bool ReadTextMetrics(HDC dc, TEXTMETRICW& metrics) {
    metrics = TEXTMETRICW{};
    return GetTextMetricsW(dc, &metrics) != 0;
}

}  // namespace kvr::fw
