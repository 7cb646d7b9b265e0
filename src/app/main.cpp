// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_message_box.h"
#include "app/kvr_app.h"
#include "app/main_window.h"
#include "app/program_settings.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    kvr::app::CKvrv8App app;
    if (!app.AcquireSingleInstance(L"hPrevInstance")) {
        MessageBeep(MB_OK);
        kvr::app::AppMessageBox("既に起動されています。", MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    kvr::app::ReadProgramSettings(kvr::app::ProgramSettingsPath());
    kvr::app::MainWindow window(instance);
    if (!window.Create(showCommand)) return 1;
    return app.Run();
}
