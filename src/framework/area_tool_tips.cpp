/*
 * Registers rectangles of a window as tools of one tooltip control. Add numbers them upwards from
 * 1 with nextId_, and Clear deletes by those numbers and starts at 1 again. Until Create has made
 * the control, the other calls do nothing and Count gives 0.
 */
#include "framework/area_tool_tips.h"

#include <commctrl.h>

#include <string>

#include "framework/sjis_text.h"

namespace kvr::fw {

bool AreaToolTips::Create(HWND owner) {
    owner_ = owner;
    if (!tips_.Create(owner, TTS_NOPREFIX)) return false;
    tips_.SetDelays(1000, 1000, 10000);
    tips_.SetMaxWidth(1000);
    return true;
}

void AreaToolTips::Clear() {
    if (hwnd() == nullptr) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = owner_;
    // After three Adds nextId_ is 4, so tools 1, 2 and 3 go. The control knows a tool by window
    // and id together, so both must be the ones used in Add.
    for (tool.uId = 1; tool.uId < nextId_; ++tool.uId)
        SendMessageW(hwnd(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    nextId_ = 1;
}

void AreaToolTips::Add(const RECT& area, std::string_view sjis) {
    if (hwnd() == nullptr) return;
    std::wstring text = ToWide(sjis);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = owner_;
    tool.uId = nextId_++;
    tool.rect = area;
    tool.lpszText = text.data();
    SendMessageW(hwnd(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

int AreaToolTips::Count() const {
    if (hwnd() == nullptr) return 0;
    return static_cast<int>(SendMessageW(hwnd(), TTM_GETTOOLCOUNT, 0, 0));
}

void AreaToolTips::Relay(const MSG& message) const {
    if (hwnd() == nullptr || message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
        return;
    // The message takes a pointer to a writable MSG, hence the copy.
    MSG copy = message;
    SendMessageW(hwnd(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

}  // namespace kvr::fw
