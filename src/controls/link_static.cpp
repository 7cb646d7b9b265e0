#include "controls/link_static.h"

#include <shellapi.h>

#include "framework/sjis_text.h"

namespace kvr::controls {

namespace {

void ShellOpen(const std::string& sjis) {
    // What the shell does with the text is its own affair; a failure is not reported.
    ShellExecuteW(nullptr, L"open", fw::ToWide(sjis).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

CLinkStatic::Opener g_opener = &ShellOpen;

}  // namespace

CLinkStatic::Opener CLinkStatic::SetOpener(Opener opener) {
    const Opener previous = g_opener;
    g_opener = opener != nullptr ? opener : &ShellOpen;
    return previous;
}

CLinkStatic::CLinkStatic()
    : textColour_(GetSysColor(COLOR_WINDOWTEXT)),
      backBrush_(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))) {
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont_), &logFont_);
    font_.Reset(CreateFontIndirectW(&logFont_));
}

void CLinkStatic::RedrawNow() {
    if (hwnd() != nullptr)
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CLinkStatic& CLinkStatic::SetTextColour(COLORREF colour) {
    textColour_ = colour;
    RedrawNow();
    return *this;
}

CLinkStatic& CLinkStatic::SetBackColour(COLORREF colour) {
    backBrush_.Reset(CreateSolidBrush(colour));
    return *this;
}

CLinkStatic& CLinkStatic::SetUnderline(int flag) {
    logFont_.lfUnderline = flag != 0 ? TRUE : FALSE;
    fw::Font font(CreateFontIndirectW(&logFont_));
    if (font) {
        // The control keeps drawing with its own font where the system picks
        // the font before asking for colours; it gets the new one before the
        // old one goes.
        if (hwnd() != nullptr)
            SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        font_ = std::move(font);
    }
    RedrawNow();
    return *this;
}

CLinkStatic& CLinkStatic::SetNotify(int flag) {
    notify_ = flag;
    if (hwnd() != nullptr) {
        LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
        style = flag == 1 ? (style | SS_NOTIFY) : (style & ~static_cast<LONG_PTR>(SS_NOTIFY));
        SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
    }
    return *this;
}

CLinkStatic& CLinkStatic::SetLinkCursor(HCURSOR cursor) {
    cursor_ = cursor;
    return *this;
}

bool CLinkStatic::OnReflectedCtlColor(HDC dc, UINT ctlType, HBRUSH& brush) {
    if (ctlType == CTLCOLOR_STATIC) {
        SelectObject(dc, font_.get());
        SetTextColor(dc, textColour_);
        SetBkMode(dc, TRANSPARENT);
    }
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
    SetCursor(cursor_);
    return true;
}

}  // namespace kvr::controls
