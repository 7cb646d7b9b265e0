#include "display/ui/print_abort_dlg.h"

#include <vector>

#include "app/window_layout.h"
#include "display/list_output.h"
#include "printing_ids.h"

namespace kvr::display {

PrintAbortDlg* g_printAbortDlg = nullptr;

namespace {

// The windows a job disabled, and the closes and commands posted to them
// while it ran: they run after the job, not inside it.
std::vector<HWND> g_blockedWindows;
std::vector<MSG> g_heldMessages;
bool g_blocking = false;

bool IsForDialog(HWND window) {
    if (g_printAbortDlg == nullptr || window == nullptr) return false;
    const HWND dialog = g_printAbortDlg->hwnd();
    return window == dialog || IsChild(dialog, window);
}

bool IsInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool IsDeferred(UINT message) {
    return message == WM_CLOSE || message == WM_COMMAND || message == WM_SYSCOMMAND ||
           message == WM_QUIT;
}

BOOL CALLBACK DisableOne(HWND window, LPARAM) {
    if (IsForDialog(window) || !IsWindowEnabled(window)) return TRUE;
    EnableWindow(window, FALSE);
    g_blockedWindows.push_back(window);
    return TRUE;
}

}  // namespace

PrintAbortDlg::PrintAbortDlg() : Dialog(IDD_PRINT_ABORT) {}

bool PrintAbortDlg::Create() {
    return CreateModeless(nullptr);
}

bool PrintAbortDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    return true;
}

bool PrintAbortDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_PRINT_ABORT_STOP && code == BN_CLICKED) {
        g_printAborted = 1;
        OnCancel();
        return true;
    }
    return Dialog::OnCommand(id, code, control);
}

// Esc hides the window like the button; only the button stops the job.
void PrintAbortDlg::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG message;
    while (g_printAborted == 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (IsForDialog(message.hwnd)) {
            if (!IsDialogMessageW(g_printAbortDlg->hwnd(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            continue;
        }
        if (g_blocking && IsInput(message.message)) continue;
        if (g_blocking && IsDeferred(message.message)) {
            g_heldMessages.push_back(message);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return g_printAborted == 0 ? TRUE : FALSE;
}

void BlockOtherWindows() {
    if (g_blocking) return;
    g_blocking = true;
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, 0);
}

void UnblockOtherWindows() {
    if (!g_blocking) return;
    g_blocking = false;
    for (auto it = g_blockedWindows.rbegin(); it != g_blockedWindows.rend(); ++it) {
        if (IsWindow(*it)) EnableWindow(*it, TRUE);
    }
    g_blockedWindows.clear();
    std::vector<MSG> held;
    held.swap(g_heldMessages);
    for (const MSG& m : held) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
        } else if (m.hwnd == nullptr || IsWindow(m.hwnd)) {
            PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
        }
    }
}

}  // namespace kvr::display
