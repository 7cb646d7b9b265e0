/*
 * Creates the system's status bar control, subclasses it through the Window base and then works it
 * by messages to hwnd(). Create must therefore succeed before the other methods are used.
 */
#include "framework/status_bar.h"

#include <commctrl.h>

#include <vector>

#include "framework/sjis_text.h"

namespace kvr::fw {

bool StatusBar::Create(HWND parent, int id) {
    // Place and size are 0 because the control lays itself along the parent's bottom edge.
    HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                               0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
    if (bar == nullptr) return false;
    // Without the subclass this object could not manage the bar, so the new window is destroyed.
    if (!Subclass(bar)) {
        ::DestroyWindow(bar);
        return false;
    }
    return true;
}

void StatusBar::SetParts(std::span<const int> rightEdges) {
    std::vector<int> edges(rightEdges.begin(), rightEdges.end());
    SendMessageW(hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

bool StatusBar::SetPartText(int part, std::string_view sjis) {
    const std::wstring wide = ToWide(sjis);
    return SendMessageW(hwnd(), SB_SETTEXTW, static_cast<WPARAM>(part),
                        reinterpret_cast<LPARAM>(wide.c_str())) != 0;
}

std::string StatusBar::PartText(int part) const {
    const LRESULT length = SendMessageW(hwnd(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0);
    // The length is in the low word only; the high word tells how the part is drawn. The extra
    // place takes the terminator that SB_GETTEXTW writes, and the resize below removes it.
    std::wstring wide(static_cast<std::size_t>(LOWORD(length)) + 1, L'\0');
    SendMessageW(hwnd(), SB_GETTEXTW, static_cast<WPARAM>(part),
                 reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(LOWORD(length));
    return ToSjis(wide);
}

void StatusBar::FollowParent() {
    // The control works out its new place from the parent itself, so the message needs no sizes.
    SendMessageW(hwnd(), WM_SIZE, 0, 0);
}

int StatusBar::Height() const {
    RECT rect{};
    GetWindowRect(hwnd(), &rect);
    return rect.bottom - rect.top;
}

}  // namespace kvr::fw
