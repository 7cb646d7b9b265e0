// kvr-wait CAPTION [TIMEOUT-MS]: waits for a visible top-level window whose
// caption begins with CAPTION; exit code 0 once it is there and painted, 1 on
// time-out. scripts/run takes its picture of the screen after that.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

struct Prefix {
    std::wstring caption;
    HWND found = nullptr;
};

BOOL CALLBACK MatchPrefix(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Prefix*>(param);
    if (!IsWindowVisible(window)) return TRUE;
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    if (std::wstring_view(text).substr(0, search->caption.size()) != search->caption) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    Prefix search{argv[1]};
    const int timeout = argc > 2 ? _wtoi(argv[2]) : 30000;
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout);
    while (search.found == nullptr && GetTickCount64() < deadline) {
        EnumWindows(&MatchPrefix, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) Sleep(100);
    }
    if (search.found == nullptr) return 1;
    Sleep(1000);  // let the first paint finish
    return 0;
}
