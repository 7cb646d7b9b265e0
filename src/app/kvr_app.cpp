/*
 * Binds menu commands to their handlers and takes part in the message loop before dispatch and
 * when idle. Screen commands all lead to the opener, which is also asked to bring the screen
 * toolbar up to date before the frame refreshes its command states. The core's host is replaced
 * for as long as this object lives.
 */
#include "app/kvr_app.h"

#include "app/main_frame.h"
#include "app/program_settings.h"
#include "app/splash_wnd.h"
#include "app/version_info_dlg.h"
#include "app_rules/program_settings_file.h"
#include "base/screen_types.h"
#include "framework/help_key.h"
#include "framework/message_box.h"
#include "framework/message_pump.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CKvrv8App::CKvrv8App() : previousHost_(SetHost(&host_)) {
    opener_.RegisterTemplates();
    for (const ScreenType& screen : ScreenTypes()) {
        // Copied to a local so that each handler captures its own number, not a reference to the
        // loop's element.
        const int command = screen.command;
        OnCommandId(command, [this, command] { opener_.OpenByCommand(command); });
    }
    OnCommandId(kNewManualBoardCommand, [this] { opener_.OpenByCommand(kNewManualBoardCommand); });
    OnCommandId(
        ID_VIEW_DETAIL_MODE, [this] { OnToggleDetailMode(); },
        [](fw::CommandState& state) { state.SetCheck(g_detailMode != 0); });
    OnCommandId(ID_APP_VERSION_INFO, [this] { OnVersionInfo(); });
    RegisterAppCommands();
    RegisterPrinterCommands();
}

CKvrv8App::~CKvrv8App() {
    // Puts back the host that was active before construction, so the core is not left pointing at
    // a destroyed one.
    SetHost(previousHost_);
}

// Gives null when the current application is absent or of another type, so callers must test the
// result.
CKvrv8App* CKvrv8App::Instance() {
    return dynamic_cast<CKvrv8App*>(fw::Application::Current());
}

bool CKvrv8App::PreTranslateMessage(MSG& message) {
    // A zero from the splash ends pre-translation at once, ahead of the help key and the parent
    // windows.
    if (CSplashWnd::PreTranslateAppMessage(message) == 0) return false;
    if (fw::HandleHelpKey(message)) return true;
    return fw::PreTranslateThroughParents(message);
}

bool CKvrv8App::OnIdle(long count) {
    // Runs only on the first pass of an idle period, and only while the frame has a live window.
    if (count == 0 && g_mainFrame != nullptr && g_mainFrame->IsAlive()) {
        opener_.SyncScreenToolbar();
        g_mainFrame->UpdateCommandUI();
    }
    return false;
}

void CKvrv8App::OnToggleDetailMode() {
    // A mode of 1 becomes 0; any other value becomes 1.
    const int mode = g_detailMode != 1 ? 1 : 0;
    HWND owner = g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr;
    if (WriteIniKey("Mode", std::to_string(mode)) != 0) {
        // Nothing changes at the next start, so nothing changes now either.
        fw::MessageBoxSjis(owner, "設定ファイル Kavelo.ini に書き込めませんでした。", "モード変更",
                           MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return;
    }
    g_detailMode = mode;
    fw::MessageBoxSjis(owner, "この設定は次回の起動から有効です。", "モード変更",
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void CKvrv8App::OnVersionInfo() {
    CVersionInfoDlg dialog;
    dialog.DoModal(g_mainFrame != nullptr ? g_mainFrame->hwnd() : nullptr);
}

}  // namespace kvr::app
