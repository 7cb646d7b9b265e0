/*
 * Gives the running program's path, number and arguments, and starts or waits for other processes.
 * Both start functions go through StartHidden, which converts the Shift-JIS texts and does not
 * wait. They differ in whether the new process inherits handles, which is how the program file's
 * removal is tied to that process's end.
 */
#include "framework/child_process.h"

#include <windows.h>

#include <shellapi.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

std::string ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A path that does not fit is cut and reported with the buffer's size, so a length of MAX_PATH
    // counts as a failure and gives an empty string.
    return length == 0 || length >= MAX_PATH ? std::string() : ToSjis(path);
}

std::uint32_t CurrentProcessNumber() {
    return GetCurrentProcessId();
}

std::vector<std::string> ProgramArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** list = CommandLineToArgvW(GetCommandLineW(), &count);
    if (list == nullptr) return arguments;
    // Entry 0 is the program's own name. The list and its strings are one block, which the single
    // LocalFree below releases.
    for (int i = 1; i < count; ++i) arguments.push_back(ToSjis(list[i]));
    LocalFree(list);
    return arguments;
}

namespace {

bool StartHidden(const std::wstring& exe, const std::string& arguments, const std::string& folder,
                 bool inheritHandles) {
    // CreateProcessW may write into the command line, so it needs a buffer of its own. The quotes
    // keep a path with spaces together as argument 0.
    std::wstring commandLine = L"\"" + exe + L"\" " + ToWide(arguments);
    const std::wstring where = ToWide(folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr,
                        inheritHandles ? TRUE : FALSE, CREATE_NO_WINDOW, nullptr,
                        where.empty() ? nullptr : where.c_str(), &startup, &info))
        return false;
    // Closing these handles does not end the process; it only gives up this side's references,
    // which nothing here needs.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

}  // namespace

bool StartHiddenProcess(const std::string& program, const std::string& arguments,
                        const std::string& folder) {
    return StartHidden(ToWide(program), arguments, folder, false);
}

bool StartHiddenProcessRemovedAtEnd(const std::string& program, const std::string& arguments,
                                    const std::string& folder) {
    const std::wstring exe = ToWide(program);
    // A running program's file cannot be deleted, not even by itself: a
    // handle that deletes the file when it is closed goes to the new
    // process, and closes when that ends.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    // The sharing flags let the system open the file to run it while this handle is still open. If
    // the handle cannot be had, the program is started all the same, but its file stays.
    HANDLE deleting =
        CreateFileW(exe.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &inherited, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Inheritance is turned on only when there is a handle to pass, because it hands over every
    // inheritable handle of this process.
    const bool started = StartHidden(exe, arguments, folder, deleting != INVALID_HANDLE_VALUE);
    if (deleting != INVALID_HANDLE_VALUE) {
        // Not started: the file goes now. Started: the new process's copy of
        // the handle keeps it until that process ends.
        CloseHandle(deleting);
    }
    return started;
}

bool WaitForProcessEnd(std::uint32_t process, unsigned int timeoutMs) {
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    // A process that cannot be opened counts as ended. One that is still running when the time is
    // up gives false.
    if (handle == nullptr) return true;
    const bool ended = WaitForSingleObject(handle, timeoutMs) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
}

}  // namespace kvr::fw
