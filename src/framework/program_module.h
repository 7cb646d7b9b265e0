// The program's own module, where its windows' classes and resources live.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline HINSTANCE ProgramModule() {
    return ::GetModuleHandleW(nullptr);
}

}  // namespace kvr::fw
