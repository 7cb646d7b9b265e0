#include "display/ui/hdc_list_device.h"

#include "framework/dc_text.h"

namespace kvr::display {

bool HdcListDevice::Text(int x, int y, std::string_view sjis) {
    return fw::TextOutSjis(dc_, x, y, sjis);
}

}  // namespace kvr::display
