/*
 * Finds the program's windows, feeds them input and reads back their text and pictures for the UI
 * tests. The Find functions look once and give null when nothing matches; the Wait functions
 * repeat a lookup and pump the calling thread's messages between tries, so its windows go on
 * working meanwhile. Input sent straight to a window is handled before the call returns, while
 * posted input passes through the queue, which is drained before returning. SystemKeys alone goes
 * through the system's input and leaves the pumping to its caller. Text is Shift-JIS towards the
 * tests and wide towards Windows.
 */
#include "ui_driver.h"

#include <commctrl.h>

#include <cwchar>
#include <vector>

#include "framework/message_pump.h"
#include "framework/sjis_text.h"
#include "x_screen.h"

namespace kvr::uitest {

namespace {

// The pause between two looks of a wait, so a wait may overrun its timeout by about this much.
constexpr int kPollMs = 20;

// Handed by pointer through EnumWindows to MatchTopLevel. A null owner accepts any owner, and
// found stays null until a window matches.
struct Search {
    std::wstring caption;
    HWND owner;
    bool dialogOnly;
    HWND found;
    bool prefix;
};

bool IsDialogClass(HWND window) {
    // A longer class name is cut to 15 characters, which still cannot equal the six of the dialog
    // class.
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wstring_view(name) == L"#32770";
}

std::wstring WindowCaption(HWND window) {
    // One character more than the length, for the terminator GetWindowTextW writes; the resize to
    // the returned count drops it again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// TRUE goes on to the next window and FALSE ends the enumeration, so the first window to pass all
// the tests is the one kept.
BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    if (search->dialogOnly && !IsDialogClass(window)) return TRUE;
    if (search->owner != nullptr && GetWindow(window, GW_OWNER) != search->owner) return TRUE;
    const std::wstring caption = WindowCaption(window);
    // A caption shorter than the prefix does not match: "ab" is compared whole against "abcd" and
    // differs.
    if (search->prefix ? caption.compare(0, search->caption.size(), search->caption) != 0
                       : caption != search->caption)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindTopLevel(std::string_view caption, HWND owner, bool dialogOnly, bool prefix = false) {
    Search search{fw::ToWide(caption), owner, dialogOnly, nullptr, prefix};
    EnumWindows(&MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

template <typename Found>
auto WaitFor(int timeoutMs, Found found) {
    // The lookup runs before the clock is read, so even a timeout of 0 looks once. On timeout the
    // last empty result is returned: null for a window, false for a condition.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (;;) {
        auto result = found();
        if (result || GetTickCount64() >= deadline) return result;
        PumpMessages(kPollMs);
    }
}

LPARAM ClientPoint(int x, int y) {
    return MAKELPARAM(x, y);
}

}  // namespace

HWND FindTopWindow(std::string_view caption) {
    return FindTopLevel(caption, nullptr, false);
}

HWND FindDialog(std::string_view caption, HWND owner) {
    return FindTopLevel(caption, owner, true);
}

HWND FindControl(HWND parent, int id) {
    // A direct child with the id wins over deeper ones; after that each child's subtree is
    // searched in turn, which reaches controls inside nested windows.
    HWND direct = GetDlgItem(parent, id);
    if (direct != nullptr) return direct;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (HWND found = FindControl(child, id)) return found;
    }
    return nullptr;
}

HWND FindTopWindowStartingWith(std::string_view prefix) {
    return FindTopLevel(prefix, nullptr, false, true);
}

HWND WaitForWindowStartingWith(std::string_view prefix, int timeoutMs) {
    return WaitFor(timeoutMs, [&] { return FindTopWindowStartingWith(prefix); });
}

HWND WaitForWindow(std::string_view caption, int timeoutMs) {
    return WaitFor(timeoutMs, [&] { return FindTopWindow(caption); });
}

HWND WaitForDialog(std::string_view caption, HWND owner, int timeoutMs) {
    return WaitFor(timeoutMs, [&] { return FindDialog(caption, owner); });
}

bool WaitForClose(HWND window, int timeoutMs) {
    // Waits for the window to be destroyed; one that is merely hidden still counts as open.
    return WaitFor(timeoutMs, [&] { return !IsWindow(window); });
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    return WaitFor(timeoutMs, [&] { return condition(); });
}

void PumpMessages(int milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const ULONGLONG now = GetTickCount64();
        // Leaving here keeps the subtraction below from wrapping: both values are unsigned, and a
        // deadline already past would turn into a huge wait.
        if (now >= deadline) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
    } while (GetTickCount64() < deadline);
}

void DrainMessages() {
    // A window that invalidated itself in every paint would keep this going
    // for ever: bounded far above any screen's rounds.
    for (int round = 0; round < 100000; ++round) {
        MSG msg;
        bool handled = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            handled = true;
        }
        // A round that handled something is always followed by another, since handling can post
        // more. GetQueueStatus also reports what arrived since it was last asked, so an empty
        // queue may take one extra round to read 0.
        if (!handled && GetQueueStatus(QS_ALLINPUT) == 0) return;
    }
}

void DrainThroughFramework() {
    for (int round = 0; round < 100000; ++round) {
        if (!fw::PumpWaitingMessages()) return;  // a quit is left for the test
        if (GetQueueStatus(QS_ALLINPUT) == 0) return;
    }
}

std::string GetText(HWND window) {
    const LRESULT len = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    if (len <= 0) return {};
    std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
    // The count returned leaves out the terminator, so the resize cuts the buffer to the text
    // alone.
    const LRESULT got =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return fw::ToSjis(text);
}

bool SetText(HWND window, std::string_view text) {
    const std::wstring wide = fw::ToWide(text);
    return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str())) != FALSE;
}

// Sent, so the queue and any pre-translation are bypassed. A press that opens a modal dialog keeps
// this call from returning until that dialog closes.
void Click(HWND window, int x, int y) {
    SendMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(x, y));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, ClientPoint(x, y));
}

void DoubleClick(HWND window, int x, int y) {
    // Posted, as the mouse would: a control that follows the mouse after a
    // press (a tree view) waits in its own loop for the release to arrive
    // in the queue.
    PostMessageW(window, WM_MOUSEMOVE, 0, ClientPoint(x, y));
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, ClientPoint(x, y));
    // Windows reports the second press of a double click as WM_LBUTTONDBLCLK in place of a second
    // WM_LBUTTONDOWN, hence down, up, double click, up.
    PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, ClientPoint(x, y));
    DrainMessages();
}

void PressKey(HWND window, UINT virtualKey) {
    // Posted, as the keyboard would: the receiver's message pump and its
    // pre-translation see the key before the window procedure does.
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    // The low word is the repeat count and the scan code starts at bit 16; the release also sets
    // bits 30 and 31, for a key that was down and is going up. Enter, scan code 0x1C, gives
    // 0x001C0001 and then 0xC01C0001.
    PostMessageW(window, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1 | (scan << 16)));
    PostMessageW(window, WM_KEYUP, virtualKey, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
    DrainMessages();
}

void SystemKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    // Released in reverse order, so a modifier named first is held throughout: Ctrl and S become
    // Ctrl down, S down, S up, Ctrl up. The iterator steps back before it is read, as end() itself
    // holds no key.
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void SendCommand(HWND window, int id) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void ClickButton(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

bool SaveWindowPng(HWND window, const std::string& path) {
    RECT rect;
    if (!GetWindowRect(window, &rect)) return false;
    // A maximised window reaches past the screen's edges by its border; the
    // screen holds only what is on it.
    const RECT screenRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Clips to the screen: a window from -4 to 1028 on a screen 1024 wide is taken from 0 to 1024.
    // One wholly off the screen gives no picture.
    if (!IntersectRect(&rect, &rect, &screenRect)) return false;
    // Paints the window, its frame and its children before returning, so the picture does not
    // catch an earlier state.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    const ScreenPicture picture = ReadWineScreen(rect);
    return !picture.rgb.empty() && SavePicture(picture, path);
}

// Takes the topmost visible dialog of this process that has an OK button, whatever its caption, so
// the print dialog must lie above any other such dialog. OK is posted: true means it was asked to
// close, not that it has closed.
bool AnswerPrintDialog() {
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(w, name, 16);
        DWORD process = 0;
        GetWindowThreadProcessId(w, &process);
        if (process == GetCurrentProcessId() && std::wcscmp(name, L"#32770") == 0 &&
            IsWindowVisible(w) && GetDlgItem(w, IDOK) != nullptr) {
            PostMessageW(w, WM_COMMAND, IDOK, 0);
            return true;
        }
    }
    return false;
}

// Plays the notice an up-down control gives its parent before it moves. Only the dialog's handler
// runs; the control's own position is not changed here.
void SendSpin(HWND dialog, int id, int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = GetDlgItem(dialog, id);
    change.hdr.idFrom = static_cast<UINT_PTR>(id);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    SendMessageW(dialog, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
}

void StepThroughBoardFontSizes(HWND view, int smaller, int larger,
                               const std::function<void(int points)>& check) {
    // The board font keeps to 4-16 points: 12 steps down reach 4 from any size.
    constexpr int kSmallest = 4;
    constexpr int kLargest = 16;
    for (int step = kSmallest; step < kLargest; ++step) SendCommand(view, smaller);
    DrainMessages();
    // The end test sits in the middle so that 16 is checked too: 13 checks with 12 steps up
    // between them, and the view is left at 16 points.
    for (int points = kSmallest;; ++points) {
        check(points);
        if (points == kLargest) break;
        SendCommand(view, larger);
        DrainMessages();
    }
}

}  // namespace kvr::uitest
