// A small popup that shows one line of text centred on white, placed and
// shown without taking the activation from the window the user works in.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "framework/window.h"

namespace kvr::fw {

class PopupTip : public Window {
  public:
    // Made hidden, owned by owner.
    bool Create(HWND owner);
    // The text and the size it needs: its extent plus 10 by 5 pixels.
    SIZE SetTipText(std::string_view sjis);
    const std::string& TipText() const { return text_; }
    // Shown at a screen position, unactivated and on top.
    void ShowAt(int x, int y);

  protected:
    bool OnPaint() override;

  private:
    std::string text_;
    SIZE size_{0, 0};
};

}  // namespace kvr::fw
