#include "display/ui/printer_list_font.h"

#include "app/display_fonts.h"
#include "display/list_output.h"
#include "framework/dc_ops.h"
#include "framework/dc_text.h"

namespace kvr::display {

HFONT MakeListFont(HDC dc) {
    // The program's print font, scaled from the screen to the context.
    const LOGFONTW logFont = app::PrintLogFontFor(fw::DcOps(dc).DeviceCaps(LOGPIXELSY));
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
