/*
 * Converts the text to UTF-16 and runs the shell's "open" verb on it, with no owner window and no
 * arguments.
 */
#include "framework/shell_open.h"

#include <windows.h>

#include <shellapi.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

void ShellOpen(std::string_view sjis) {
    ::ShellExecuteW(nullptr, L"open", ToWide(sjis).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kvr::fw
