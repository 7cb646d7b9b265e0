// The file dialogs of 名称読込 and 名称書出.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kvr::master_ui {

// An existing name file, or nothing when cancelled.
std::optional<std::string> ChooseNameFileToRead(HWND owner);
// The file to write the names to (a new name gets ".csv"), or nothing.
std::optional<std::string> ChooseNameFileToWrite(HWND owner);

}  // namespace kvr::master_ui
