// What a device context tells of its device and of the font selected into
// it: the vertical density, the printer's paper height, the text metrics.
#pragma once

#include <windows.h>

namespace kvr::fw {

// Pixels per logical inch down the device.
inline int VerticalDpi(HDC dc) {
    return ::GetDeviceCaps(dc, LOGPIXELSY);
}

// A printer's whole paper height in device pixels (0 for a screen).
inline int PhysicalPageHeight(HDC dc) {
    return ::GetDeviceCaps(dc, PHYSICALHEIGHT);
}

inline TEXTMETRICW TextMetricsOf(HDC dc) {
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    return metrics;
}

}  // namespace kvr::fw
