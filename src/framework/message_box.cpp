#include "framework/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/sjis_text.h"

namespace kvr::fw {

namespace {

// The boxes open on the thread, the first asked first: a box's window, or
// none until the box has made it. A box is asked from the modal loop of
// the one before it when another window asks while the first waits.
std::vector<HWND> g_openBoxes;
// Whether the box last made has been fitted to its text.
bool g_boxFitted = true;

// Whether a window being made is a dialog of its own: the box's window.
bool IsTopLevelDialog(const CREATESTRUCTW& create) {
    if ((create.style & WS_CHILD) != 0) return false;
    // The dialog class comes as its atom or by name.
    constexpr ULONG_PTR kDialogAtom = 0x8002;
    if (IS_INTRESOURCE(create.lpszClass))
        return reinterpret_cast<ULONG_PTR>(create.lpszClass) == kDialogAtom;
    return lstrcmpiW(create.lpszClass, L"#32770") == 0;
}

// The id the system gives a box's text.
constexpr int kBoxTextId = 0xFFFF;

RECT RectIn(HWND parent, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Wine's box wraps a text wider than the text field of its template even
// where the screen has room to show each line whole, as Windows does: the
// last characters of a sentence come on a line of their own. The box grows
// as wide as its longest line needs, up to three quarters of the screen's
// free area, its buttons kept centred under the text.
void WidenBoxToItsLines(HWND box) {
    HWND text = GetDlgItem(box, kBoxTextId);
    if (text == nullptr) return;
    const int length = GetWindowTextLengthW(text);
    if (length <= 0) return;
    std::wstring words(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(text, words.data(), length + 1);
    words.resize(static_cast<std::size_t>(length));
    const RECT field = RectIn(box, text);
    const int fieldWidth = field.right - field.left;
    HDC dc = GetDC(text);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    constexpr UINT kFormat = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT;
    RECT lines{0, 0, 0, 0};
    DrawTextW(dc, words.c_str(), length, &lines, kFormat);
    RECT boxRect{};
    GetWindowRect(box, &boxRect);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const int room =
        (workArea.right - workArea.left) * 3 / 4 - (boxRect.right - boxRect.left - fieldWidth);
    const int width = std::min<int>(lines.right + 1, room);
    if (previous != nullptr) SelectObject(dc, previous);
    ReleaseDC(text, dc);
    if (width <= fieldWidth) return;
    const int wider = width - fieldWidth;
    // The buttons keep their rows, centred again under the wider text.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, static_cast<int>(std::size(kind)));
        if (lstrcmpiW(kind, L"Button") != 0) continue;
        const RECT at = RectIn(box, child);
        SetWindowPos(child, nullptr, at.left + wider / 2, at.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(text, nullptr, 0, 0, width, field.bottom - field.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int left = std::max<int>(workArea.left, boxRect.left - wider / 2);
    SetWindowPos(box, nullptr, left, boxRect.top, boxRect.right - boxRect.left + wider,
                 boxRect.bottom - boxRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Notes the first dialog made after a box was asked: the box itself; fits
// it to its text as it first comes up.
LRESULT CALLBACK NoteBoxWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !g_openBoxes.empty() && g_openBoxes.back() == nullptr) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        if (IsTopLevelDialog(*create->lpcs)) {
            g_openBoxes.back() = reinterpret_cast<HWND>(wParam);
            g_boxFitted = false;
        }
    }
    if (code == HCBT_ACTIVATE && !g_openBoxes.empty() && !g_boxFitted &&
        g_openBoxes.back() == reinterpret_cast<HWND>(wParam)) {
        g_boxFitted = true;
        WidenBoxToItsLines(reinterpret_cast<HWND>(wParam));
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
