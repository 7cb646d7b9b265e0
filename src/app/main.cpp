// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "app/screen_views.h"
#include "master/ui/school_setup_dlg.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kvr::app::RegisterScreenViews();
    kvr::master_ui::RegisterSchoolSetup();
    return kvr::app::RunKvrProgram(instance);
}
