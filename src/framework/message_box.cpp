#include "framework/message_box.h"

#include <vector>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// The boxes open on the thread, the first asked first: a box's window, or
// none until the box has made it. A box is asked from the modal loop of
// the one before it when another window asks while the first waits.
std::vector<HWND> g_openBoxes;

// Whether a window being made is a dialog of its own: the box's window.
bool IsTopLevelDialog(const CREATESTRUCTW& create) {
    if ((create.style & WS_CHILD) != 0) return false;
    // The dialog class comes as its atom or by name.
    constexpr ULONG_PTR kDialogAtom = 0x8002;
    if (IS_INTRESOURCE(create.lpszClass))
        return reinterpret_cast<ULONG_PTR>(create.lpszClass) == kDialogAtom;
    return lstrcmpiW(create.lpszClass, L"#32770") == 0;
}

// Notes the first dialog made after a box was asked: the box itself.
LRESULT CALLBACK NoteBoxWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !g_openBoxes.empty() && g_openBoxes.back() == nullptr) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        if (IsTopLevelDialog(*create->lpcs)) g_openBoxes.back() = reinterpret_cast<HWND>(wParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int MessageBoxSjis(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    g_openBoxes.push_back(nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CBT, &NoteBoxWindow, nullptr, GetCurrentThreadId());
    const int result = MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    g_openBoxes.pop_back();
    // A box still waiting under this one comes back to the front: its owner
    // may lie behind the window this one gave the activation back to, and
    // the box with it, out of sight and out of reach of the keys.
    if (!g_openBoxes.empty()) {
        HWND waiting = g_openBoxes.back();
        if (waiting != nullptr && IsWindow(waiting) && IsWindowVisible(waiting)) {
            SetWindowPos(waiting, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(waiting);
            SetActiveWindow(waiting);
        }
    }
    return result;
}

}  // namespace kvr::fw
