#include "framework/message_line.h"

#include <string>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {
HWND g_messageLine = nullptr;
}  // namespace

void SetMessageLineWindow(HWND line) {
    g_messageLine = line;
}

void ShowMessageLine(std::string_view sjisText) {
    if (g_messageLine == nullptr || !IsWindow(g_messageLine)) return;
    const std::wstring wide = ToWide(sjisText);
    SetWindowTextW(g_messageLine, wide.c_str());
}

}  // namespace kvr::fw
