// A static text that paints its own text on the button face, so labels look
// alike whatever theme draws the standard static.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/window.h"

namespace kvr::controls {

class CPaintedLabel : public fw::Window {
  public:
    // Draw-text flags from a static's style: path ellipsis always; centred
    // and right-aligned labels (and style bit 0x8) draw one line.
    static UINT StyleToDrawFlags(DWORD style);

    // Sets the text and repaints at once.
    void SetTextRedraw(std::string_view sjis);

  protected:
    bool OnPaint() override;
};

}  // namespace kvr::controls
