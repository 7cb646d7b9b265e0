/*
 * Passes one capability query straight to GDI, result unchanged.
 */
#include "framework/device_caps.h"

namespace kvr::fw {

int DeviceCap(HDC dc, int index) {
    return GetDeviceCaps(dc, index);
}

}  // namespace kvr::fw
