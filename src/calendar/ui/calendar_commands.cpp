/*
 * Adds a slot that ties ID_TERM_SETTINGS of a command target to the modal term dialog, asking for
 * the owner window at each command.
 */
#include "calendar/ui/calendar_commands.h"

#include "app/app_command_slots.h"
#include "calendar/ui/term_settings_dlg.h"
#include "calendar_ids.h"

namespace kvr::calendar_ui {

void RegisterCalendarCommands() {
    app::AppCommandSlots().push_back([](fw::CommandTarget& target, std::function<HWND()> owner) {
        target.OnCommandId(ID_TERM_SETTINGS, [owner] {
            CTermSettingsDlg dialog;
            dialog.DoModal(owner());
        });
    });
}

}  // namespace kvr::calendar_ui
