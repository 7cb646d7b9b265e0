/*
 * Draws the label by hand in OnPaint, turning the static control's style bits into draw-text flags
 * on each paint.
 */
#include "controls/painted_label.h"

#include "framework/dc_ops.h"
#include "framework/gdi.h"

namespace kvr::controls {

UINT CPaintedLabel::StyleToDrawFlags(DWORD style) {
    UINT flags = DT_PATH_ELLIPSIS;
    if (style & SS_CENTER) flags |= DT_CENTER;
    if (style & SS_RIGHT) flags |= DT_RIGHT;
    if (style & (0x1 | 0x2 | 0x8)) flags |= DT_SINGLELINE;
    // DT_VCENTER works only on single-line text, so it needs one of the bits tested above:
    // SS_CENTER with SS_CENTERIMAGE gives one line centred both ways.
    if (style & SS_CENTERIMAGE) flags |= DT_VCENTER;
    return flags;
}

void CPaintedLabel::SetTextRedraw(std::string_view sjis) {
    SetText(sjis);
    Invalidate();
    UpdateNow();
}

bool CPaintedLabel::OnPaint() {
    fw::PaintDC dc(hwnd());
    const RECT client = ClientRect();
    const fw::DcOps ops(dc.get());
    ops.FillSystem(client, COLOR_BTNFACE);
    // Keeps the text from painting its own background over the fill.
    ops.SetTransparent();
    fw::SelectGuard select(dc.get(), CurrentFont());
    // The whole text, however long: the ellipsis shortens only what is drawn.
    ops.DrawTextIn(GetText(), client, StyleToDrawFlags(static_cast<DWORD>(Style())));
    return true;
}

}  // namespace kvr::controls
