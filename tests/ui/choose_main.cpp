// kvr-choose [TIMEOUT-MS]: answers the program's data-set choice as a user
// would: marks the first timetable of the list and presses 実行. Exit code
// 0 once the dialog has closed, 1 when it did not appear or stayed.
// scripts/run uses it when it runs without a display.
#include <windows.h>

#include <cstdlib>

#include "ui_driver.h"

int wmain(int argc, wchar_t** argv) {
    using namespace kvr::uitest;
    const int timeout = argc > 1 ? _wtoi(argv[1]) : 60000;
    HWND dialog = WaitForDialog("データ設定", nullptr, timeout);
    if (dialog == nullptr) return 1;
    Sleep(500);
    // The first row lies under the heading: a click there marks it.
    HWND list = FindControl(dialog, 1125);
    HWND header = list != nullptr ? GetWindow(list, GW_CHILD) : nullptr;
    RECT heading{};
    if (header != nullptr) GetWindowRect(header, &heading);
    const LPARAM at = MAKELPARAM(20, (heading.bottom - heading.top) + 6);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    Sleep(500);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(240, BN_CLICKED), 0);
    return WaitForClose(dialog) ? 0 : 1;
}
