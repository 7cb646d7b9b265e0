/*
 * Starts a program as a child process and looks at its windows from outside. The constructor fills
 * the process record that the wait and the destructor use; the searches need only a process id or
 * a window, so they also work on programs started elsewhere.
 */
#include "child_program.h"

#include "ui_driver.h"

namespace kvr::uitest {

ChildProgram::ChildProgram(const std::wstring& exe, const std::wstring& folder) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // CreateProcessW may write into its command line, so it gets a writable string; the quotes
    // keep a path with spaces one argument.
    std::wstring commandLine = L"\"" + exe + L"\"";
    started_ = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder.c_str(), &startup, &info_) != FALSE;
}

ChildProgram::~ChildProgram() {
    if (!started_) return;
    // A timeout of zero only asks whether the program still runs.
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

int ChildProgram::WaitForExit(int timeoutMs) {
    // A failed wait also gives -1, not just a timeout.
    if (WaitForSingleObject(info_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<int>(code);
}

HWND FindDialogOf(DWORD process, std::string_view caption, bool (*accept)(HWND)) {
    struct Search {
        DWORD process;
        std::string_view caption;
        bool (*accept)(HWND);
        HWND found;
    } search{process, caption, accept, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // Longer class names are cut to 15 characters and so cannot equal #32770.
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (owner != s->process || !IsWindowVisible(window) ||
                lstrcmpW(className, L"#32770") != 0 ||
                (!s->caption.empty() && GetText(window) != s->caption) ||
                (s->accept != nullptr && !s->accept(window)))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

}  // namespace kvr::uitest
