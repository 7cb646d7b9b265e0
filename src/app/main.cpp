// kvr2014: the timetable program.
#include <windows.h>

#include "app/app_startup.h"
#include "construction/ui/assign_board_view.h"
#include "construction/ui/creation_conditions_view.h"
#include "construction/ui/creation_console_view.h"
#include "construction/ui/hours_calc_view.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/partial_confirm_view.h"
#include "construction/ui/piece_check_view.h"
#include "construction/ui/piece_order_view.h"
#include "construction/ui/subject_pairs_view.h"
#include "construction/ui/swap_board_view.h"
#include "datasets/ui/data_set_screens.h"
#include "master/ui/master_list_view.h"
#include "master/ui/other_names_view.h"
#include "master/ui/piece_counts_view.h"
#include "master/ui/school_info_view.h"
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
    kvr::ui::RegisterCreationConditionsScreen();
    kvr::ui::RegisterSubjectPairsScreen();
    kvr::master_ui::RegisterMasterListScreens();
    kvr::master_ui::RegisterPieceScreens();
    kvr::master_ui::RegisterSchoolSetup();
    kvr::master_ui::RegisterSchoolInfoScreen();
    kvr::master_ui::RegisterOtherNamesScreen();
    kvr::datasets::RegisterDataSetScreens();
    return kvr::app::RunKvrProgram(instance);
}
