// The module of the running program, whose resources the screens load.
#pragma once

#include <windows.h>

namespace kvr::fw {

inline HINSTANCE ProgramModule() {
    return ::GetModuleHandleW(nullptr);
}

}  // namespace kvr::fw
