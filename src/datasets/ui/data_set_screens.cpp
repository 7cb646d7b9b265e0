#include "datasets/ui/data_set_screens.h"

#include <utility>

#include "app/data_set_dialogs.h"
#include "datasets/ui/data_set_choice_dlg.h"
#include "datasets/ui/new_data_set_dlg.h"
#include "datasets/ui/timetable_file_commands.h"

namespace kvr::datasets {

void RegisterDataSetScreens() {
    app::DataSetDialogSlots& slots = app::DataSetDialogs();
    slots.choose = [](HWND frame, int* result, int* autoPieces) {
        if (!DataSetHooks().newDataSet) DataSetHooks().newDataSet = RunNewDataSet;
        return RunDataSetChoice(frame, result, autoPieces);
    };
    slots.finishNew = FinishNewDataSet;
    slots.registerCommands = [](fw::CommandTarget& target, std::function<HWND()> owner,
                                HostedRun hosted) {
        RegisterTimetableFileCommands(target, std::move(owner), std::move(hosted));
    };
}

}  // namespace kvr::datasets
