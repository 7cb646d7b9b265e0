/*
 * Sets the transparent mode on a device context, without handing back the previous mode.
 */
#include "framework/background_mode.h"

namespace kvr::fw {

void SetTransparentBackground(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
}

}  // namespace kvr::fw
