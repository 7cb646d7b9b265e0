// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "construction/ui/assign_board_view.h"
#include "construction/ui/creation_console_view.h"
#include "construction/ui/hours_calc_view.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/piece_check_view.h"
#include "construction/ui/piece_order_view.h"
#include "construction/ui/partial_confirm_view.h"
#include "construction/ui/swap_board_view.h"
#include "master/ui/master_list_view.h"
#include "master/ui/piece_counts_view.h"
#include "master/ui/school_setup_dlg.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kvr::ui::RegisterCreationConsole();
    kvr::ui::RegisterManualBoard();
    kvr::ui::RegisterSwapBoard();
    kvr::ui::RegisterHoursCalcScreen();
    kvr::ui::RegisterPieceOrderScreen();
    kvr::ui::RegisterPieceCheckScreen();
    kvr::ui::RegisterAssignBoard();
    kvr::ui::RegisterPartialConfirmBoard();
    kvr::master_ui::RegisterMasterListScreens();
    kvr::master_ui::RegisterPieceScreens();
    kvr::master_ui::RegisterSchoolSetup();
    return kvr::app::RunKvrProgram(instance);
}
