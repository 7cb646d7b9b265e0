#include "app/display_fonts.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/show_message.h"
#include "app_rules/environment_file.h"
#include "framework/dc_ops.h"
#include "framework/fonts_in_use.h"
#include "framework/gdi_making.h"
#include "framework/gdi_stock.h"
#include "framework/sjis_text.h"
#include "framework/window_ops.h"

namespace kvr::app {

std::string g_displayFontName;
int g_displayFontSize = 0;
const char* const g_fontFaceNames[2] = {"ＭＳ ゴシック", "ＭＳ 明朝"};

HFONT g_displayFont = nullptr;
HFONT g_smallFont = nullptr;
int g_charWidth = 8;
int g_rowHeight = 16;
int g_cellHeight = 18;
int g_scrollBarSize = 0;
int g_hScrollHeight = 0;
int g_screenDpiX = 96;
int g_screenDpiY = 96;
LOGFONTW g_logFont{};

namespace {

// The fonts made here; the globals above point into them.
fw::Font g_ownedDisplayFont;
fw::Font g_ownedSmallFont;
// Display fonts put aside by a replacement while controls of screens already
// open still draw with them: a deleted one would leave them in the system's
// font.
std::vector<fw::Font> g_replacedDisplayFonts;

bool NamesSystemFont(const std::string& face) {
    static constexpr char kSystem[] = "SYSTEM";
    if (face.size() < 6) return false;
    for (int i = 0; i < 6; ++i)
        if (std::toupper(static_cast<unsigned char>(face[i])) != kSystem[i]) return false;
    return true;
}

void MeasureDisplayFont(HWND frame) {
    fw::ClientDC dc(frame);
    fw::SelectGuard select(dc.get(), g_displayFont);
    const fw::DcOps ops(dc.get());
    // A context that gives no metrics (all zero) leaves the old ones.
    const TEXTMETRICW tm = ops.TextMetrics();
    if (tm.tmHeight > 0) {
        g_charWidth = tm.tmAveCharWidth;
        g_rowHeight = tm.tmHeight + tm.tmExternalLeading;
    }
    g_cellHeight = g_rowHeight + 2;
    g_sheetCharWidth = g_charWidth;
    g_sheetLineHeight = g_rowHeight;
    g_screenDpiX = ops.DeviceCaps(LOGPIXELSX);
    g_screenDpiY = ops.DeviceCaps(LOGPIXELSY);
}

}  // namespace

fw::Font CreateHeightFont(HWND window, LOGFONTW& logFont, const std::string& face, int height) {
    (void)window;
    logFont = LOGFONTW{};
    logFont.lfHeight = height;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfPitchAndFamily = 1;
    const std::wstring wide = fw::ToWide(face);
    const std::size_t n = std::min(wide.size(), std::size(logFont.lfFaceName) - 1);
    std::copy_n(wide.begin(), n, logFont.lfFaceName);
    logFont.lfFaceName[n] = L'\0';
    fw::Font font = fw::FontFrom(logFont);
    if (!font) ShowMessage(kMsgFontNotCreated);
    return font;
}

fw::Font CreatePointFont(HWND window, LOGFONTW& logFont, const std::string& face, int points) {
    fw::ClientDC dc(window);
    const int dpiY = dc.get() != nullptr ? fw::DcOps(dc.get()).DeviceCaps(LOGPIXELSY) : 96;
    return CreateHeightFont(window, logFont, face, points * dpiY / 72);
}

std::string PrintFontFace() {
    return g_fontFaceNames[g_printFontIndex == 1 ? 1 : 0];
}

int PrintFontPoints() {
    return g_fontSizes[std::clamp(g_printFontSizeIndex, 0,
                                  static_cast<int>(std::size(g_fontSizes)) - 1)];
}

void DescribePrintFont(HWND window) {
    // Only the description is wanted: the prints make their fonts from it.
    CreatePointFont(window, g_logFont, PrintFontFace(), PrintFontPoints());
}

LOGFONTW PrintLogFontFor(int dpiY) {
    const int screenDpi = g_screenDpiY > 0 ? g_screenDpiY : 96;
    LOGFONTW description = g_logFont;
    const int height = g_logFont.lfHeight != 0 ? g_logFont.lfHeight : -16;
    description.lfHeight = height * dpiY / screenDpi;
    description.lfWidth = g_logFont.lfWidth * dpiY / screenDpi;
    return description;
}

PrinterFont PrintFontOf(int dpiY) {
    const LOGFONTW description = PrintLogFontFor(dpiY);
    return {fw::ToSjis(description.lfFaceName), static_cast<int>(description.lfHeight)};
}

void InitDisplayFonts(HWND frame) {
    if (NamesSystemFont(g_displayFontName)) {
        g_ownedDisplayFont.Reset();
        g_displayFont = static_cast<HFONT>(fw::StockObject(SYSTEM_FIXED_FONT));
    } else {
        fw::Font font = CreatePointFont(frame, g_logFont, g_displayFontName, g_displayFontSize);
        g_displayFont = font.get();
        g_ownedDisplayFont = std::move(font);
    }
    fw::Font small = CreatePointFont(frame, g_logFont, g_fontFaceNames[0], 9);
    g_smallFont = small.get();
    g_ownedSmallFont = std::move(small);
    MeasureDisplayFont(frame);
    g_scrollBarSize = fw::SystemMetric(SM_CXVSCROLL);
    g_hScrollHeight = fw::SystemMetric(SM_CYHSCROLL);
}

void ReplaceDisplayFont(fw::Font font, HWND frame) {
    if (!font) return;
    g_displayFont = font.get();
    if (g_ownedDisplayFont) g_replacedDisplayFonts.push_back(std::move(g_ownedDisplayFont));
    g_ownedDisplayFont = std::move(font);
    // A font put aside lives as long as a control still draws with it; the
    // others go now, or every step of 拡大 and 縮小 would keep one more.
    std::erase_if(g_replacedDisplayFonts,
                  [](const fw::Font& kept) { return !fw::WindowsUseFont(kept.get()); });
    MeasureDisplayFont(frame);
}

void MeasureDisplayFontMetrics(HWND frame) {
    MeasureDisplayFont(frame);
}

void FreeDisplayFonts() {
    g_displayFont = nullptr;
    g_smallFont = nullptr;
    g_ownedDisplayFont.Reset();
    g_ownedSmallFont.Reset();
    g_replacedDisplayFonts.clear();
}

namespace {

fw::ClientDC ContextWithFont(HWND window, HFONT font) {
    fw::ClientDC dc(window);
    if (dc.get() != nullptr) {
        // The font stays selected for the caller; it is shared and never
        // deleted while a context can hold it.
        const fw::DcOps ops(dc.get());
        if (font != nullptr) ops.Select(font);
        ops.SetTransparent();
    }
    return dc;
}

}  // namespace

fw::ClientDC GetStdDC(HWND window) {
    return ContextWithFont(window, g_displayFont);
}

fw::ClientDC GetSmallFontDC(HWND window) {
    return ContextWithFont(window, g_smallFont);
}

void SetControlDisplayFont(HWND window, int controlId) {
    fw::WindowRef(window).Item(controlId).SetFont(g_displayFont);
}

void SetControlSmallFont(HWND window, int controlId) {
    fw::WindowRef(window).Item(controlId).SetFont(g_smallFont);
}

}  // namespace kvr::app
