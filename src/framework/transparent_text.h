// Text drawn straight onto what is painted already, with no box of the
// background colour behind each string.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline void UseTransparentText(HDC dc) {
    ::SetBkMode(dc, TRANSPARENT);
}

}  // namespace kvr::fw
