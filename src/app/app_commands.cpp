// The application's commands that run an action rather than open a screen.
#include "app/app_command_slots.h"
#include "app/data_set_dialogs.h"
#include "app/file_progress_host.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/pick_list_dlg.h"
#include "app/screen_opener.h"
#include "app/win_host.h"
#include "app/wizard_dlg.h"
#include "app_rules/master_data_commands.h"
#include "framework/message_box.h"
#include "framework/redraw.h"
#include "kvr2014_ids.h"

namespace kvr::app {

namespace {

constexpr int kSpansCommand = 32812;
constexpr int kSaveMasterDataCommand = 32819;
constexpr int kPickClassesCommand = 32909;

// Null until the frame exists. The handlers ask again at each command instead of keeping a handle
// from registration time.
HWND FrameWindow() {
    return g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr;
}

}  // namespace

void CKvrv8App::RegisterAppCommands() {
    // This command and the next open the same wizard but show its state differently: while
    // g_wizardShown is 1, this one is checked and the other is disabled.
    OnCommandId(
        ID_VIEW_WIZARD, [] { OpenWizard(); },
        [](fw::CommandState& state) { state.SetCheck(g_wizardShown == 1); });
    OnCommandId(
        ID_SHOW_WIZARD, [] { OpenWizard(); },
        [](fw::CommandState& state) { state.Enable(g_wizardShown != 1); });
    OnCommandId(kSaveMasterDataCommand, [] {
        FileProgressHost host(FrameWindow(), 2, 13);
        ScopedHost scoped(host);
        SaveBasicMasterData();
    });
    // The dialogs are reached through function objects that may be empty; the commands are then
    // left out.
    if (DataSetDialogs().registerCommands) {
        DataSetDialogs().registerCommands(
            *this, [] { return FrameWindow(); },
            [](const std::function<void()>& work) {
                // The host is current only while the work runs; the scope puts it in place before
                // and ends after.
                WinHost host;
                ScopedHost scoped(host);
                work();
            },
            [] {
                // The screens show the timetable or the sheet changes now current.
                if (g_mainFrame != nullptr)
                    fw::RedrawWithChildren(g_mainFrame->Client(), true, false);
            });
    }
    OnCommandId(kSpansCommand, [this] {
        // Refused before the dialog opens, so no screen is open while the spans are changed.
        if (IsAnyScreenOpen() == 1) {
            fw::MessageBoxSjis(FrameWindow(),
                               "期間を変更する場合は、すべての画面を閉じてください。", "期間変更",
                               MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (DataSetDialogs().spans) DataSetDialogs().spans(FrameWindow(), g_sharedEntryMode != 0);
        // Repainted whatever the dialog's outcome, since the bar may show a span that has just
        // changed.
        if (g_mainFrame != nullptr) g_mainFrame->NavigationPane().SpanBar().Invalidate();
    });
    // A screen that picks its own rows handles the command before it gets here.
    OnCommandId(kPickClassesCommand, [] {
        CPickListDlg dialog(0, 5, FrameWindow());
        dialog.DoModal(FrameWindow());
    });
    // The slots run once, here, so one added after this call would not register its commands.
    for (const AppCommandSlot& slot : AppCommandSlots()) slot(*this, [] { return FrameWindow(); });
}

}  // namespace kvr::app
