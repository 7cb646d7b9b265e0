/*
 * Draws list text and rules on a device context it neither creates nor deletes; Text passes on the
 * outcome, Rule returns true.
 */
#include "display/ui/hdc_list_device.h"

#include "framework/dc_text.h"
#include "framework/gdi_canvas.h"

namespace kvr::display {

bool HdcListDevice::Text(int x, int y, std::string_view sjis) {
    return fw::TextOutSjis(dc_, x, y, sjis);
}

bool HdcListDevice::Rule(int x1, int y1, int x2, int y2, Colour colour, LineStyle style) {
    fw::GdiCanvas(dc_).Line(x1, y1, x2, y2, colour, style);
    return true;
}

}  // namespace kvr::display
