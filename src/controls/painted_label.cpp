#include "controls/painted_label.h"

#include "framework/gdi.h"
#include "framework/sjis_text.h"

namespace kvr::controls {

UINT CPaintedLabel::StyleToDrawFlags(DWORD style) {
    UINT flags = DT_PATH_ELLIPSIS;
    if (style & SS_CENTER) flags |= DT_CENTER;
    if (style & SS_RIGHT) flags |= DT_RIGHT;
    if (style & (0x1 | 0x2 | 0x8)) flags |= DT_SINGLELINE;
    if (style & SS_CENTERIMAGE) flags |= DT_VCENTER;
    return flags;
}

void CPaintedLabel::SetTextRedraw(std::string_view sjis) {
    SetText(sjis);
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

bool CPaintedLabel::OnPaint() {
    fw::PaintDC dc(hwnd());
    RECT client{};
    GetClientRect(hwnd(), &client);
    FillRect(dc.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc.get(), TRANSPARENT);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0));
    fw::SelectGuard select(dc.get(), font);
    // The whole text, however long: the ellipsis shortens only what is drawn.
    const std::wstring text = fw::ToWide(GetText());
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE));
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &client,
              StyleToDrawFlags(style));
    return true;
}

}  // namespace kvr::controls
