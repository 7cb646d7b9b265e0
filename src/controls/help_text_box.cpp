#include "controls/help_text_box.h"

#include "framework/dc_ops.h"

namespace kvr {

bool CHelpTextBox::AttachHelp(HWND parent, int id) {
    if (!Attach(parent, id)) return false;
    brush_ = fw::Brush(CreateSolidBrush(kBackground));
    return true;
}

bool CHelpTextBox::OnReflectedCtlColor(HDC dc, UINT ctlType, HBRUSH& brush) {
    // A read-only edit asks for the colours of a static control.
    if (ctlType != CTLCOLOR_STATIC && ctlType != CTLCOLOR_EDIT) return false;
    fw::DcOps(dc).SetBackColour(kBackground);
    brush = brush_.get();
    return true;
}

}  // namespace kvr
