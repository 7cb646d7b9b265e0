#include "display/ui/hdc_list_device.h"

#include <string>

#include "framework/sjis_text.h"

namespace kvr::display {

bool HdcListDevice::Text(int x, int y, std::string_view sjis) {
    const std::wstring wide = fw::ToWide(sjis);
    return TextOutW(dc_, x, y, wide.c_str(), static_cast<int>(wide.size())) != 0;
}

}  // namespace kvr::display
