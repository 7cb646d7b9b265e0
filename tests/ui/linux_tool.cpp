#include "linux_tool.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "framework/sjis_text.h"
#include "ui_driver.h"

namespace kvr::uitest {

std::string Local(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

namespace {

// The run's prefix as a file name's part: suites run side by side in lanes
// of their own prefixes, whose processes may have the same ids.
std::string PrefixPart() {
    wchar_t prefix[MAX_PATH] = {};
    const DWORD size = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    std::string part;
    for (DWORD i = 0; i < size && i < MAX_PATH; ++i)
        part += (prefix[i] < 128 && std::isalnum(static_cast<int>(prefix[i])))
                    ? static_cast<char>(prefix[i])
                    : '_';
    return part;
}

}  // namespace

// Wine does not wait for a Unix process, so the program's output is taken
// once its file has been renamed into place. The file is named for this
// process and its prefix: suites run side by side.
std::string RunTool(const std::string& commandLine) {
    static int serial = 0;
    static const std::string prefix = PrefixPart();
    const std::string out = "/tmp/kvr-tool-" + prefix + "-" +
                            std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial) +
                            ".out";
    const std::string line = "/bin/sh -c \"" + commandLine + " > '" + out + ".part' 2>&1; mv '" +
                             out + ".part' '" + out + "'\"";
    std::wstring wide = fw::ToWide(line);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(fw::ToWide(Local("/bin/sh")).c_str(), wide.data(), nullptr, nullptr, FALSE,
                        0, nullptr, nullptr, &startup, &process)) {
        return "cannot start";
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    const std::wstring path = fw::ToWide(Local(out));
    const ULONGLONG deadline = GetTickCount64() + kDefaultTimeoutMs;
    while (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
           GetTickCount64() < deadline)
        Sleep(20);
    std::string text;
    {
        std::ifstream in(Local(out), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        text = bytes.str();
    }
    DeleteFileW(path.c_str());
    return text;
}

}  // namespace kvr::uitest
