// The colours the user chose for the system's elements (COLOR_ indices).
#pragma once

#include <windows.h>

namespace kvr::fw {

inline COLORREF SystemColour(int index) {
    return ::GetSysColor(index);
}

}  // namespace kvr::fw
