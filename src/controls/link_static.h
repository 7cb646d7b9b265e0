// A static text that behaves as a link: its own colours and underlined font,
// a cursor of its own, and a click asks the shell to open its text.
#pragma once

#include <windows.h>

#include <string>

#include "framework/gdi.h"
#include "framework/window.h"

namespace kvr::controls {

class CLinkStatic : public fw::Window {
  public:
    // Opens a link's text; the shell by default, replaceable where no shell
    // should be asked.
    using Opener = void (*)(const std::string& sjis);
    static Opener SetOpener(Opener opener);

    CLinkStatic();

    CLinkStatic& SetTextColour(COLORREF colour);
    CLinkStatic& SetBackColour(COLORREF colour);
    CLinkStatic& SetUnderline(int flag);
    CLinkStatic& SetNotify(int flag);
    CLinkStatic& SetLinkCursor(HCURSOR cursor);

    COLORREF TextColour() const { return textColour_; }
    HFONT LinkFont() const { return font_.get(); }

  protected:
    bool OnReflectedCtlColor(HDC dc, UINT ctlType, HBRUSH& brush) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSetCursor(HWND, UINT hitTest, UINT mouseMessage) override;

  private:
    void RedrawNow();

    COLORREF textColour_;
    fw::Brush backBrush_;
    LOGFONTW logFont_{};
    fw::Font font_;
    int notify_ = 1;
    HCURSOR cursor_ = nullptr;
};

}  // namespace kvr::controls
