// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "construction/ui/creation_console_view.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/swap_board_view.h"
#include "master/ui/master_list_view.h"
#include "master/ui/other_names_view.h"
#include "master/ui/school_info_view.h"
#include "master/ui/school_setup_dlg.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kvr::ui::RegisterCreationConsole();
    kvr::ui::RegisterManualBoard();
    kvr::ui::RegisterSwapBoard();
    kvr::master_ui::RegisterMasterListScreens();
    kvr::master_ui::RegisterSchoolSetup();
    kvr::master_ui::RegisterSchoolInfoScreen();
    kvr::master_ui::RegisterOtherNamesScreen();
    return kvr::app::RunKvrProgram(instance);
}
