/*
 * Keeps a thread's other windows quiet while a job pumps messages itself. Block disables them and
 * remembers which; PumpWaiting then sorts each waiting message into dispatched, dropped or held;
 * Unblock enables the remembered windows and posts the held messages back to the queue. Messages
 * that are neither input nor deferred, such as paints and timers, still reach the other windows
 * during the job.
 */
#include "framework/job_message_gate.h"

namespace kvr::fw {

namespace {

bool IsWithin(HWND open, HWND window) {
    if (open == nullptr || window == nullptr) return false;
    return window == open || IsChild(open, window);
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

struct BlockRun {
    HWND open;
    std::vector<HWND>* blocked;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM data) {
    auto* run = reinterpret_cast<BlockRun*>(data);
    // Windows already disabled are not recorded, so Unblock does not enable something that was off
    // before the job.
    if (IsWithin(run->open, window) || !IsWindowEnabled(window)) return TRUE;
    EnableWindow(window, FALSE);
    run->blocked->push_back(window);
    return TRUE;
}

}  // namespace

void JobMessageGate::Block(HWND open) {
    // A second Block is ignored, so one Unblock ends the blocking however often Block was called.
    if (blocking_) return;
    blocking_ = true;
    BlockRun run{open, &blocked_};
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&run));
}

void JobMessageGate::Unblock() {
    if (!blocking_) return;
    blocking_ = false;
    for (auto it = blocked_.rbegin(); it != blocked_.rend(); ++it) {
        // A window may have been destroyed while the job ran.
        if (IsWindow(*it)) EnableWindow(*it, TRUE);
    }
    blocked_.clear();
    std::vector<MSG> held;
    held.swap(held_);
    for (const MSG& m : held) {
        if (m.message == WM_QUIT) {
            // WM_QUIT belongs to the thread, not to a window, so it is raised again with its exit
            // code instead of being posted.
            PostQuitMessage(static_cast<int>(m.wParam));
        } else if (m.hwnd == nullptr || IsWindow(m.hwnd)) {
            PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
        }
    }
}

void JobMessageGate::PumpWaiting(HWND open, const std::function<bool()>& keepGoing) {
    MSG message;
    // keepGoing is asked first, so no message is taken off the queue and lost once it says stop.
    while (keepGoing() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (IsWithin(open, message.hwnd)) {
            // IsDialogMessageW dispatches what it handles; dispatching again would deliver the
            // message twice.
            if (!IsDialogMessageW(open, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            continue;
        }
        if (blocking_ && IsInput(message.message)) continue;
        if (blocking_ && IsDeferred(message.message)) {
            held_.push_back(message);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace kvr::fw
