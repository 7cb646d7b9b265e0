// A read-only multi-line edit that shows a dialog's help text on a light
// yellow ground, so that it reads as a note rather than as an input.
#pragma once

#include <windows.h>

#include "framework/edit_box.h"
#include "framework/gdi.h"

namespace kvr {

class CHelpTextBox : public fw::EditBox {
  public:
    static constexpr COLORREF kBackground = RGB(255, 255, 224);
    bool AttachHelp(HWND parent, int id);

  protected:
    bool OnReflectedCtlColor(HDC dc, UINT ctlType, HBRUSH& brush) override;

  private:
    fw::Brush brush_;
};

}  // namespace kvr
