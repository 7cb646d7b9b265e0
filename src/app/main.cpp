// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "master/ui/master_list_view.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kvr::master_ui::RegisterMasterListScreens();
    return kvr::app::RunKvrProgram(instance);
}
