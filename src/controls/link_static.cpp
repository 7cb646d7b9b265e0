/*
 * The chained setters store the link's colours, font and cursor, and the message handlers use them
 * when the control is drawn, pointed at or pressed. They can run before the window exists, since
 * whatever touches the window checks hwnd() first. A left press passes the text to one opener
 * function that all links share.
 */
#include "controls/link_static.h"

#include "framework/cursors.h"
#include "framework/dc_ops.h"
#include "framework/gdi_making.h"
#include "framework/gdi_stock.h"
#include "framework/shell_open.h"

namespace kvr::controls {

namespace {

void ShellOpen(const std::string& sjis) {
    fw::ShellOpen(sjis);
}

CLinkStatic::Opener g_opener = &ShellOpen;

}  // namespace

CLinkStatic::Opener CLinkStatic::SetOpener(Opener opener) {
    const Opener previous = g_opener;
    // Null brings the shell opener back, so g_opener is callable without a check.
    g_opener = opener != nullptr ? opener : &ShellOpen;
    return previous;
}

// font_ is made from logFont_, so logFont_ must stay declared before it in the class.
CLinkStatic::CLinkStatic()
    : textColour_(fw::SystemColour(COLOR_WINDOWTEXT)),
      backBrush_(fw::SolidBrush(fw::SystemColour(COLOR_BTNFACE))),
      logFont_(fw::DescriptionOf(fw::StockObject(DEFAULT_GUI_FONT))),
      font_(fw::FontFrom(logFont_)) {}

void CLinkStatic::RedrawNow() {
    if (hwnd() == nullptr) return;
    Invalidate();
    UpdateNow();
}

CLinkStatic& CLinkStatic::SetTextColour(COLORREF colour) {
    textColour_ = colour;
    RedrawNow();
    return *this;
}

CLinkStatic& CLinkStatic::SetBackColour(COLORREF colour) {
    backBrush_ = fw::SolidBrush(colour);
    return *this;
}

CLinkStatic& CLinkStatic::SetUnderline(int flag) {
    logFont_.lfUnderline = flag != 0 ? TRUE : FALSE;
    fw::Font font = fw::FontFrom(logFont_);
    if (font) {
        // The control keeps drawing with its own font where the system picks
        // the font before asking for colours; it gets the new one before the
        // old one goes.
        if (hwnd() != nullptr) SetFont(font.get(), false);
        font_ = std::move(font);
    }
    RedrawNow();
    return *this;
}

CLinkStatic& CLinkStatic::SetNotify(int flag) {
    notify_ = flag;
    if (hwnd() != nullptr) {
        LONG_PTR style = Style();
        // A static control receives mouse presses only with SS_NOTIFY, which the click needs; a
        // flag other than 1 takes the style off.
        style = flag == 1 ? (style | SS_NOTIFY) : (style & ~static_cast<LONG_PTR>(SS_NOTIFY));
        SetStyle(style);
    }
    return *this;
}

CLinkStatic& CLinkStatic::SetLinkCursor(HCURSOR cursor) {
    cursor_ = cursor;
    return *this;
}

bool CLinkStatic::OnReflectedCtlColor(HDC dc, UINT ctlType, HBRUSH& brush) {
    if (ctlType == CTLCOLOR_STATIC) {
        const fw::DcOps ops(dc);
        ops.Select(font_.get());
        ops.SetTextColour(textColour_);
        ops.SetTransparent();
    }
    // The control keeps ownership of the brush, so the caller must not delete it.
    brush = backBrush_.get();
    return true;
}

bool CLinkStatic::OnMouseButton(UINT message, int, int) {
    if (message != WM_LBUTTONDOWN) return false;
    g_opener(GetText());
    return false;  // the default handling runs as well
}

bool CLinkStatic::OnSetCursor(HWND, UINT, UINT) {
    if (cursor_ == nullptr) return false;
    fw::ShowCursorShape(cursor_);
    return true;
}

}  // namespace kvr::controls
