// A millisecond clock for pacing work (repaints, queue drains), never for
// the time of day.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline ULONGLONG MillisecondsSinceStart() {
    return ::GetTickCount64();
}

}  // namespace kvr::fw
