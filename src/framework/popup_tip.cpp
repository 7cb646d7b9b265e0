/*
 * Measures one line of text, remembers the window size it needs and draws it centred in that
 * window. Create comes first; SetTipText then stores the text and size_, and ShowAt applies size_
 * to the window. New text set while the popup is up is repainted but takes its new size only at
 * the next ShowAt.
 */
#include "framework/popup_tip.h"

#include "framework/dc_ops.h"
#include "framework/gdi.h"
#include "framework/gdi_stock.h"
#include "framework/window_ops.h"

namespace kvr::fw {

namespace {

constexpr wchar_t kPopupTipClassName[] = L"KvrPopupTip";

HFONT TipFont() {
    return static_cast<HFONT>(StockObject(DEFAULT_GUI_FONT));
}

}  // namespace

bool PopupTip::Create(HWND owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterClass(instance, kPopupTipClassName, LoadCursorW(nullptr, IDC_ARROW),
                       StockBrush(WHITE_BRUSH), 0))
        return false;
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupTipClassName, "", WS_POPUP | WS_BORDER,
                    0, 0, 10, 10, owner, nullptr, instance);
}

SIZE PopupTip::SetTipText(std::string_view sjis) {
    text_ = std::string(sjis);
    ClientDC dc(hwnd());
    const DcOps ops(dc.get());
    const HGDIOBJ old = ::SelectObject(dc.get(), TipFont());
    const SIZE extent = ops.TextExtent(text_);
    ::SelectObject(dc.get(), old);
    // The 10 by 5 pixels also cover the WS_BORDER frame, because ShowAt gives size_ to the whole
    // window: a 60 by 12 text makes a 70 by 17 window.
    size_ = SIZE{extent.cx + 10, extent.cy + 5};
    Invalidate();
    return size_;
}

void PopupTip::ShowAt(int x, int y) {
    ::SetWindowPos(hwnd(), HWND_TOPMOST, x, y, size_.cx, size_.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateNow();
}

bool PopupTip::OnPaint() {
    PaintDC paint(hwnd());
    const DcOps ops(paint.get());
    const RECT client = ClientRect();
    ops.FillStock(client, WHITE_BRUSH);
    const HGDIOBJ old = ::SelectObject(paint.get(), TipFont());
    ops.SetTransparent();
    const SIZE extent = ops.TextExtent(text_);
    ops.TextAt((client.right - extent.cx) / 2, (client.bottom - extent.cy) / 2, text_);
    ::SelectObject(paint.get(), old);
    return true;
}

}  // namespace kvr::fw
