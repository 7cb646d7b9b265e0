// A program a test starts in a folder of its own and finds the dialogs of;
// ended by the test if it still runs when the test is done.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kvr::uitest {

class ChildProgram {
  public:
    ChildProgram(const std::wstring& exe, const std::wstring& folder);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }
    // The exit code, or -1 when the program has not ended within the time.
    int WaitForExit(int timeoutMs);

  private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// A visible dialog of the process with exactly this caption (another
// program's window may carry the same one), or with any caption when caption
// is empty; accept narrows the choice.
HWND FindDialogOf(DWORD process, std::string_view caption, bool (*accept)(HWND) = nullptr);
// The window of the thread of window that has the keyboard focus: keys a
// test gives that thread go there.
HWND FocusOf(HWND window);

}  // namespace kvr::uitest
