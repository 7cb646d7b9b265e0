// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "app/screen_views.h"
#include "calendar/ui/calendar_commands.h"
#include "datasets/ui/data_set_screens.h"
#include "master/ui/school_setup_dlg.h"

// Registers the screen views, school set-up, data set screens and calendar commands before the
// program runs, then returns the run's result as the exit code.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kvr::app::RegisterScreenViews();
    kvr::master_ui::RegisterSchoolSetup();
    kvr::datasets::RegisterDataSetScreens();
    kvr::calendar_ui::RegisterCalendarCommands();
    return kvr::app::RunKvrProgram(instance);
}
