// The application's own message box: captioned with the program's title.
#pragma once

#include <windows.h>

#include <string_view>

namespace kvr::app {

// Over the active window; the box's result.
int AppMessageBox(std::string_view text, UINT flags);

}  // namespace kvr::app
