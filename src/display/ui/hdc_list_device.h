// List lines on a device context the print protocol hands a page printer:
// a printer page or a preview page being recorded. Its pages are the
// protocol's, so it never breaks one itself.
#pragma once

#include <windows.h>

#include <string_view>

#include "display/list_output.h"

namespace kvr::display {

class HdcListDevice final : public ListDevice {
  public:
    explicit HdcListDevice(HDC dc) : dc_(dc) {}
    bool Text(int x, int y, std::string_view sjis) override;
    bool Rule(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) override;

  private:
    HDC dc_;
};

}  // namespace kvr::display
