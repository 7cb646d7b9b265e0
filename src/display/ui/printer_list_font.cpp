#include "display/ui/printer_list_font.h"

#include <string>

#include "display/list_output.h"
#include "framework/sjis_text.h"

namespace kvr::display {

namespace {

constexpr int kListFontPoints = 10;

}  // namespace

HFONT MakeListFont(HDC dc) {
    LOGFONTW logFont{};
    logFont.lfHeight = -MulDiv(kListFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    const std::wstring face = fw::ToWide("ＭＳ ゴシック");
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&logFont);
}

void PrinterListFont::Make(HDC dc) {
    Release();
    font_ = MakeListFont(dc);
    HGDIOBJ previous = Use(dc);
    if (previous != nullptr) SelectObject(dc, previous);
}

HGDIOBJ PrinterListFont::Use(HDC dc) {
    HGDIOBJ previous = font_ != nullptr ? SelectObject(dc, font_) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    g_listLineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    g_listCharWidth = metrics.tmAveCharWidth;
    return previous;
}

void PrinterListFont::Release() {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = nullptr;
}

}  // namespace kvr::display
