// What a device context tells of its device: densities and page sizes in
// device pixels (the CAPS indices LOGPIXELSY, PHYSICALHEIGHT, ...).
#pragma once

#include <windows.h>

namespace kvr::fw {

int DeviceCap(HDC dc, int index);

}  // namespace kvr::fw
