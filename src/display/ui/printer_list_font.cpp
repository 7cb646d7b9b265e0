#include "display/ui/printer_list_font.h"

#include <string>

#include "display/list_output.h"
#include "framework/dc_ops.h"
#include "framework/dc_text.h"
#include "framework/sjis_text.h"

namespace kvr::display {

namespace {

constexpr int kListFontPoints = 10;

}  // namespace

HFONT MakeListFont(HDC dc) {
    LOGFONTW logFont{};
    // MulDiv rounds the way the printer's own point sizes do.
    logFont.lfHeight = -MulDiv(kListFontPoints, fw::DcOps(dc).DeviceCaps(LOGPIXELSY), 72);
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    const std::wstring face = fw::ToWide("ＭＳ ゴシック");
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    // The caller owns the font and keeps it across the pages of its run.
    return CreateFontIndirectW(&logFont);
}

void PrinterListFont::Make(HDC dc) {
    Release();
    font_ = MakeListFont(dc);
    HGDIOBJ previous = Use(dc);
    if (previous != nullptr) SelectObject(dc, previous);
}

// The caller puts the returned font back when its pages are done, which no
// scoped selection spans.
HGDIOBJ PrinterListFont::Use(HDC dc) {
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    TEXTMETRICW metrics{};
    fw::ReadTextMetrics(dc, metrics);
    g_listLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    g_listCharWidth = metrics.tmAveCharWidth;
    return previous;
}

// The font outlives the scopes that select it (see Use).
void PrinterListFont::Release() {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace kvr::display
