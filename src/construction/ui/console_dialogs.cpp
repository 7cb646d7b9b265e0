/*
 * Three modal dialogs of the creation console. The two that start work call the console's function
 * synchronously from inside their own button handler, so the handler stays on the stack for the
 * whole run and EndDialog follows when it returns. Buttons can still answer meanwhile because
 * ConsoleHost pumps the message queue when polled, which means every handler may be entered during
 * a run and must look at the running flag where that matters. The third dialog only records a week
 * and a choice for its caller to read.
 */
#include "construction/ui/console_dialogs.h"

#include <utility>

#include "app/window_layout.h"
#include "construction/auto_create.h"
#include "construction/console_operations.h"
#include "construction/creation_runs.h"
#include "construction/ui/console_host.h"
#include "construction_ids.h"
#include "data/settings.h"
#include "framework/buttons.h"
#include "framework/dialog_data.h"
#include "framework/up_down.h"
#include "framework/window_ops.h"

namespace kvr::ui {

int g_autoCreateRunning = 0;

namespace {

void ShowItem(HWND dialog, int id, bool shown) {
    fw::WindowRef(dialog).Item(id).Show(shown ? SW_SHOW : SW_HIDE);
}

// The wrapper is a local object, so it lets go of the control before it goes out of scope.
void Check(HWND dialog, int id) {
    fw::CheckBox button;
    if (button.Attach(dialog, id)) {
        button.SetChecked(true);
        button.Unsubclass();
    }
}

}  // namespace

CAutoCreateDlg::CAutoCreateDlg(ConsoleHost& host, int week, std::function<void()> run,
                               std::function<void(int week)> showWeek)
    : fw::Dialog(IDD_AUTO_CREATE),
      host_(host),
      week_(week),
      run_(std::move(run)),
      showWeek_(std::move(showWeek)) {}

bool CAutoCreateDlg::OnInitDialog() {
    HWND dialog = hwnd();
    // These two radios show the defaults, and ResetAutoCreateOptions puts back the stored options
    // beside them. A change of default has to be made in both.
    Check(dialog, IDC_AC_CREATE_YES);
    Check(dialog, IDC_AC_SWAP_ONCE);
    ResetAutoCreateOptions();
    ShowConsoleWeek(0);
    host_.ClearCancelRequest();
    g_autoCreateRunning = 0;
    // The week buttons are shown only in week mode 3. In other modes they are hidden, but one is
    // still checked and week_ keeps the value given to the constructor.
    const bool twoWeeks = g_weekMode == 3;
    for (int id : {IDC_AC_WEEK_GROUP, IDC_AC_WEEK_ONE, IDC_AC_WEEK_TWO})
        ShowItem(dialog, id, twoWeeks);
    Check(dialog, week_ == 1 ? IDC_AC_WEEK_TWO : IDC_AC_WEEK_ONE);
    SetItemText(IDC_AC_STOP_COUNT, "0");
    fw::UpDown spin;
    if (spin.Attach(dialog, IDC_AC_SPIN)) {
        spin.SetBuddy(Item(IDC_AC_STOP_COUNT));
        spin.SetRange(0, 999);
        spin.SetPosition(0);
        spin.Unsubclass();
    }
    return true;
}

bool CAutoCreateDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_AC_CREATE_YES:
            ChooseAutoCreateOption(1);
            return true;
        case IDC_AC_CREATE_SATURDAY:
            ChooseAutoCreateOption(2);
            return true;
        case IDC_AC_CREATE_NO:
            ChooseAutoCreateOption(0);
            return true;
        case IDC_AC_SWAP_ONCE:
            ChooseSwapOption(1);
            return true;
        case IDC_AC_SWAP_REPEATED:
            ChooseSwapOption(2);
            return true;
        case IDC_AC_SWAP_NO:
            ChooseSwapOption(0);
            return true;
        case IDC_AC_WEEK_ONE:
        case IDC_AC_WEEK_TWO:
            // PrepareAutoCreateRun has already been given the week when a run is going on, so a
            // click then changes neither week_ nor the console.
            if (g_autoCreateRunning != 1) {
                week_ = id == IDC_AC_WEEK_TWO ? 1 : 0;
                if (showWeek_) showWeek_(week_);
            }
            return true;
        case IDC_AC_RUN:
            Run();
            return true;
        case IDC_AC_STOP:
            OnCancel();
            return true;
        case IDC_AC_CANCEL:
            // Unlike OnCancel, which never closes the dialog, this button ends it with 0, and only
            // while no run is going on.
            if (g_autoCreateRunning != 1) EndDialog(0);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void CAutoCreateDlg::OnOK() {
    Run();
}

void CAutoCreateDlg::OnCancel() {
    // Esc, the close box and 中止 ask the run to stop; the dialog stays.
    host_.RequestCancel();
    ShowConsoleWeek(week_);
}

// Enter and the run button both come here. The guard keeps a message pumped during a run from
// starting a second one inside it.
void CAutoCreateDlg::Run() {
    if (g_autoCreateRunning == 1) return;
    std::int32_t count = 0;
    fw::DialogData data(hwnd(), "自動作成");
    data.Number(IDC_AC_STOP_COUNT, count, 0, 999, "0から999までの整数を入力してください。");
    // An entry that fails the 0 to 999 check, such as 1000, leaves the dialog open with its
    // buttons unchanged and nothing prepared.
    if (!data.Save()) return;
    PrepareAutoCreateRun(week_, count);
    HWND dialog = hwnd();
    ShowItem(dialog, IDC_AC_RUN, false);
    ShowItem(dialog, IDC_AC_CANCEL, false);
    ShowItem(dialog, IDC_AC_STOP, true);
    // Set before the call because clicks are dispatched while run_ is still executing, and cleared
    // before the dialog ends so that later commands do not see a run.
    g_autoCreateRunning = 1;
    // Calling an empty std::function would throw, hence the test.
    if (run_) run_();
    g_autoCreateRunning = 0;
    EndDialog(1);
}

COptimiseDlg::COptimiseDlg(ConsoleHost& host, std::function<void()> run)
    : fw::Dialog(IDD_OPTIMISE), host_(host), run_(std::move(run)) {}

// The dialog has two faces in one template: the question with yes and no, and the running text
// with the stop button. It opens on the first, and any stop request left from earlier is cleared.
bool COptimiseDlg::OnInitDialog() {
    HWND dialog = hwnd();
    ShowItem(dialog, IDC_OPT_QUESTION, true);
    ShowItem(dialog, IDC_OPT_YES, true);
    ShowItem(dialog, IDC_OPT_NO, true);
    ShowItem(dialog, IDC_OPT_RUNNING, false);
    ShowItem(dialog, IDC_OPT_STOP, false);
    host_.ClearCancelRequest();
    return true;
}

bool COptimiseDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_OPT_YES:
            OnOK();
            return true;
        case IDC_OPT_NO:
            OnCancel();
            return true;
        case IDC_OPT_STOP:
            host_.RequestCancel();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void COptimiseDlg::OnOK() {
    // Enter can arrive again while run_ is pumping messages; a second run must not start within
    // the first.
    if (running_) return;
    HWND dialog = hwnd();
    for (int id : {IDC_OPT_QUESTION, IDC_OPT_YES, IDC_OPT_NO}) ShowItem(dialog, id, false);
    ShowItem(dialog, IDC_OPT_RUNNING, true);
    ShowItem(dialog, IDC_OPT_STOP, true);
    // From here until run_ returns, OnCancel asks for a stop instead of closing. The dialog
    // therefore ends only below, with 1, even if the run was stopped early; 0 means it was
    // declined.
    running_ = true;
    if (run_) run_();
    running_ = false;
    EndDialog(1);
}

void COptimiseDlg::OnCancel() {
    // During the run Esc and the close box are a stop request, not an end.
    if (running_) {
        host_.RequestCancel();
        return;
    }
    EndDialog(0);
}

CPiecesWeekDlg::CPiecesWeekDlg(int templateId, int week) : fw::Dialog(templateId), week_(week) {}

bool CPiecesWeekDlg::OnInitDialog() {
    HWND dialog = hwnd();
    app::CenterWindowOnScreen(dialog);
    // As in the automatic-creation dialog, the week radios appear only in week mode 3; otherwise
    // week_ stays as the caller passed it.
    const bool twoWeeks = g_weekMode == 3;
    for (int id :
         {IDC_PIECES_WEEK_GROUP, IDC_PIECES_WEEK_ONE, IDC_PIECES_WEEK_TWO, IDC_PIECES_WEEK_BOTH})
        ShowItem(dialog, id, twoWeeks);
    // The radio shows the week the dialog acts on.
    Check(dialog, week_ == 1   ? IDC_PIECES_WEEK_TWO
                  : week_ == 2 ? IDC_PIECES_WEEK_BOTH
                               : IDC_PIECES_WEEK_ONE);
    return true;
}

// Both templates share this handler, so a choice number stands for a different button in each. The
// week radios return at once and keep the dialog open; the choice buttons break out to EndDialog.
// Picking both weeks and then IDC_CONFIRM_ALL gives Week() 2 and Choice() 2.
bool CPiecesWeekDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_PIECES_WEEK_ONE:
            week_ = 0;
            return true;
        case IDC_PIECES_WEEK_TWO:
            week_ = 1;
            return true;
        case IDC_PIECES_WEEK_BOTH:
            week_ = 2;
            return true;
        case IDC_INIT_ALL:
        case IDC_CONFIRM_RELEASE:
            choice_ = 1;
            break;
        case IDC_INIT_UNCONFIRMED:
        case IDC_CONFIRM_ALL:
            choice_ = 2;
            break;
        case IDC_CONFIRM_PARTIAL:
            choice_ = 3;
            break;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
    EndDialog(IDOK);
    return true;
}

}  // namespace kvr::ui
