// setup: installs kvr2014 with its seed data.
#include <windows.h>

#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "setup_ids.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const std::string title = kvr::fw::LoadStringSjis(instance, IDS_SETUP_TITLE);
    MessageBoxW(nullptr, kvr::fw::ToWide(title).c_str(), kvr::fw::ToWide(title).c_str(),
                MB_OK | MB_ICONINFORMATION);
    return 0;
}
