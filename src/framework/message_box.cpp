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

// The size the words take drawn in the field's font: wrapped at maxWidth, or
// each line whole when maxWidth is 0.
SIZE LinesSize(HWND text, const std::wstring& words, int maxWidth) {
    HDC dc = GetDC(text);
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font != nullptr ? SelectObject(dc, font) : nullptr;
    UINT format = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT;
    if (maxWidth > 0) format |= DT_WORDBREAK;
    RECT lines{0, 0, maxWidth, 0};
    DrawTextW(dc, words.c_str(), static_cast<int>(words.size()), &lines, format);
    if (previous != nullptr) SelectObject(dc, previous);
    ReleaseDC(text, dc);
    return SIZE{lines.right - lines.left, lines.bottom - lines.top};
}

// Wine's box wraps a text wider than the text field of its template even
// where the screen has room to show each line whole, as Windows does: the
// last characters of a sentence come on a line of their own. The box grows
// as wide as its longest line needs, up to three quarters of the screen's
// free area; the field takes the height of its fewer lines, and the buttons
// come centred under it with the gap they had.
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
    RECT boxRect{};
    GetWindowRect(box, &boxRect);
    RECT client{};
    GetClientRect(box, &client);
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const int room =
        (workArea.right - workArea.left) * 3 / 4 - (boxRect.right - boxRect.left - fieldWidth);
    const int width = std::min<int>(LinesSize(text, words, 0).cx + 1, room);
    if (width <= fieldWidth) return;
    const int wider = width - fieldWidth;
    const int height = LinesSize(text, words, width).cy;

    // The buttons and what stands beside the field (the icon), which stays
    // centred on the field's height as the system places it.
    std::vector<HWND> buttons;
    RECT row{client.right, client.bottom, client.left, client.top};
    int contentBottom = field.bottom;
    int newContentBottom = field.top + height;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT at = RectIn(box, child);
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, static_cast<int>(std::size(kind)));
        if (lstrcmpiW(kind, L"Button") == 0) {
            buttons.push_back(child);
            row.left = std::min(row.left, at.left);
            row.top = std::min(row.top, at.top);
            row.right = std::max(row.right, at.right);
        } else if (child != text) {
            const int tall = at.bottom - at.top;
            const int top = field.top + std::max(0, (height - tall) / 2);
            contentBottom = std::max<int>(contentBottom, at.bottom);
            newContentBottom = std::max(newContentBottom, top + tall);
            SetWindowPos(child, nullptr, at.left, top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    const int gap = buttons.empty() ? 0 : std::max<int>(0, row.top - contentBottom);
    const int clientWidth = client.right - client.left + wider;
    const int down =
        buttons.empty() ? newContentBottom - contentBottom : newContentBottom + gap - row.top;
    const int across = (clientWidth - (row.right - row.left)) / 2 - row.left;
    for (HWND button : buttons) {
        const RECT at = RectIn(box, button);
        SetWindowPos(button, nullptr, at.left + across, at.top + down, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(text, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int left = std::max<int>(workArea.left, boxRect.left - wider / 2);
    SetWindowPos(box, nullptr, left, boxRect.top, boxRect.right - boxRect.left + wider,
                 boxRect.bottom - boxRect.top + down, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Notes the first dialog made after a box was asked: the box itself.
LRESULT CALLBACK NoteBoxWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !g_openBoxes.empty() && g_openBoxes.back() == nullptr) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        if (IsTopLevelDialog(*create->lpcs)) {
            g_openBoxes.back() = reinterpret_cast<HWND>(wParam);
            g_boxFitted = false;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Fits the box to its text once the system has laid it out: its text, icon
// and buttons are placed only as its dialog starts, which may come after
// the box was first activated. A fit before that would be laid over again,
// the buttons centred in the narrow box they were made for.
LRESULT CALLBACK FitBoxOnceLaidOut(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITDIALOG && !g_openBoxes.empty() &&
        !g_boxFitted && g_openBoxes.back() == call->hwnd) {
        g_boxFitted = true;
        WidenBoxToItsLines(call->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int MessageBoxSjis(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    g_openBoxes.push_back(nullptr);
    HHOOK hook = SetWindowsHookExW(WH_CBT, &NoteBoxWindow, nullptr, GetCurrentThreadId());
    HHOOK fit =
        SetWindowsHookExW(WH_CALLWNDPROCRET, &FitBoxOnceLaidOut, nullptr, GetCurrentThreadId());
    const int result = MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), flags);
    if (fit != nullptr) UnhookWindowsHookEx(fit);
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
