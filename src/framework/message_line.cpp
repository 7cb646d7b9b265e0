/*
 * Keeps a single window handle for the whole program and sends prompts to it, dropping them while
 * no window is set or the one set has been destroyed.
 */
#include "framework/message_line.h"

#include "framework/window_ops.h"

namespace kvr::fw {

namespace {

HWND g_messageLine = nullptr;

}  // namespace

void SetMessageLineWindow(HWND line) {
    g_messageLine = line;
}

void ShowMessageLine(std::string_view sjisText) {
    if (g_messageLine == nullptr || !IsWindow(g_messageLine)) return;
    WindowRef(g_messageLine).SetText(sjisText);
}

}  // namespace kvr::fw
