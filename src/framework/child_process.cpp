#include "framework/child_process.h"

#include <windows.h>

#include <shellapi.h>

#include "framework/sjis_text.h"

namespace kvr::fw {

std::string ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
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
    for (int i = 1; i < count; ++i) arguments.push_back(ToSjis(list[i]));
    LocalFree(list);
    return arguments;
}

bool StartHiddenProcess(const std::string& program, const std::string& arguments,
                        const std::string& folder) {
    const std::wstring exe = ToWide(program);
    std::wstring commandLine = L"\"" + exe + L"\" " + ToWide(arguments);
    const std::wstring where = ToWide(folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                        nullptr, where.empty() ? nullptr : where.c_str(), &startup, &info))
        return false;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

bool WaitForProcessEnd(std::uint32_t process, unsigned int timeoutMs) {
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process);
    if (handle == nullptr) return true;
    const bool ended = WaitForSingleObject(handle, timeoutMs) == WAIT_OBJECT_0;
    CloseHandle(handle);
    return ended;
}

}  // namespace kvr::fw
