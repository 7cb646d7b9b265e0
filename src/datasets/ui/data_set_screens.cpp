/*
 * Connects the data-set dialogs, the timetable commands and the span propagation to the slots
 * through which the shell reaches them. Registering opens no dialog: the functions stored here run
 * when a slot is called, so registration has to come before the first such call.
 */
#include "datasets/ui/data_set_screens.h"

#include <utility>

#include "app/data_set_dialogs.h"
#include "app/win_host.h"
#include "app_rules/save_all_master_data.h"
#include "base/host.h"
#include "data/table_snapshot.h"
#include "datasets/span_propagation.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/data_set_choice_dlg.h"
#include "datasets/ui/import_export_dlg.h"
#include "datasets/ui/new_data_set_dlg.h"
#include "datasets/ui/span_list_dlg.h"
#include "datasets/ui/timetable_file_commands.h"

namespace kvr::datasets {

void RegisterDataSetScreens() {
    SetSpanPropagator(
        [](int screenType, const CTableSnapshot& before) { PropagateToSpans(screenType, before); });
    app::DataSetDialogSlots& slots = app::DataSetDialogs();
    slots.choose = [](HWND frame, int* result, int* autoPieces) {
        // Filled at the first choice and only while empty, so a hook set earlier is kept.
        if (!DataSetHooks().newDataSet) DataSetHooks().newDataSet = RunNewDataSet;
        return RunDataSetChoice(frame, result, autoPieces);
    };
    slots.finishNew = FinishNewDataSet;
    slots.spans = RunSpanList;
    slots.importExport = RunImportExport;
    slots.changeSpan = [](int n, HWND parent) {
        app::WinHost host;
        // Declared after the host, so it is destroyed first and never outlives the object it
        // refers to.
        ScopedHost scoped(host);
        // Number 0 stands for the whole-year cycle; other numbers go to ChangeSpan.
        return n == 0 ? ChangeWholeYearCycle(parent) : ChangeSpan(n, parent);
    };
    slots.saveTimetable = [](HWND owner) {
        app::WinHost host;
        ScopedHost scoped(host);
        RunTimetableFileCommand(owner, kSaveTimetable);
    };
    slots.registerCommands = [](fw::CommandTarget& target, std::function<HWND()> owner,
                                HostedRun hosted, std::function<void()> redrawScreens) {
        RegisterTimetableFileCommands(target, std::move(owner), std::move(hosted),
                                      std::move(redrawScreens));
    };
}

}  // namespace kvr::datasets
