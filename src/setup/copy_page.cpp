/*
 * Asks for confirmation, then runs the installation or uninstallation within the button's own
 * handler, passing itself as the progress receiver. The buttons' enabled state doubles as the busy
 * flag that Start and OnCancel test. Failure leaves the page ready for another attempt, while
 * success leaves only the closing button usable.
 */
#include "setup/copy_page.h"

#include "framework/child_process.h"
#include "framework/message_box.h"
#include "framework/program_pauses.h"
#include "framework/progress_bar.h"
#include "framework/special_folders.h"
#include "framework/window_ops.h"
#include "setup/platform_disk.h"
#include "setup/setup_run.h"
#include "setup/setup_wording.h"
#include "setup_ids.h"

namespace kvr::setup {

namespace {

SetupPlaces PlatformPlaces() {
    return {fw::SpecialFolderPath(fw::SpecialFolder::kDesktop),
            fw::SpecialFolderPath(fw::SpecialFolder::kCommonPrograms)};
}

// "C:\\APP\\UN.EXE" gives "UN.EXE"; a path without a backslash is returned whole.
std::string FileName(const std::string& path) {
    const std::size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

CopyPage::CopyPage(SetupSettings& values, std::string programFolder)
    : SetupPage(IDD_SETUP_COPY, values), programFolder_(std::move(programFolder)) {}

bool CopyPage::OnInitDialog() {
    SetupPage::OnInitDialog();
    // Nothing has been started yet, so closing the page now brings no warning about unfinished
    // work.
    done_ = true;
    SetItemText(IDC_SETUP_HEADING, CopyHeading(values_.edition, values_.uninstall));
    if (values_.uninstall) SetItemText(IDC_SETUP_START, "ｱﾝｲﾝｽﾄｰﾙ開始(&N)");
    // 戻る is the first of the buttons: without this the focus, and with it
    // the default frame, would start there instead of on the start button.
    fw::WindowRef(Item(IDC_SETUP_START)).Focus();
    // False tells Windows that the focus was set here; true would let it move the focus to its own
    // default.
    return false;
}

// Call it in pairs around the work. Closing, going back and starting are all barred in between.
void CopyPage::Working(bool on) {
    EnableItem(IDCANCEL, !on);
    EnableItem(IDC_SETUP_BACK, !on);
    EnableItem(IDC_SETUP_START, !on);
}

void CopyPage::Start() {
    // The Enter key arrives here through OnOK without touching the button, so its state has to be
    // tested.
    if (!fw::WindowRef(Item(IDC_SETUP_START)).IsEnabled()) return;
    const std::string question = values_.uninstall
                                     ? std::string("ｱﾝｲﾝｽﾄｰﾙしてよろしいですか。")
                                     : values_.folder + "にｲﾝｽﾄｰﾙしてよろしいですか。";
    if (Message(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    SetItemText(IDC_SETUP_HEADING, kWorkingHeading);
    Working(true);
    // The run below holds this handler until it ends, so the new heading and greyed buttons are
    // painted now.
    UpdateNow();

    PlatformDisk disk;
    SetupOutcome outcome;
    if (values_.uninstall) {
        // The running program's file name is handed over along with the folder, since that file
        // cannot be deleted while it runs.
        outcome = RunUninstall(
            {programFolder_, FileName(fw::ProgramPath()), values_.edition, PlatformPlaces()}, disk,
            *this);
    } else {
        outcome = RunInstall(
            {programFolder_, values_.folder, values_.school, values_.edition, PlatformPlaces()},
            disk, *this);
    }
    // All three buttons come back for both outcomes; the success path then disables back and start
    // again.
    Working(false);
    // After a failure this is false, which makes OnCancel warn that the work is unfinished.
    done_ = outcome.done;
    if (!outcome.done) {
        // What was done so far stays; the start button can try again.
        Message(outcome.message, MB_OK | MB_ICONSTOP);
        return;
    }
    // Reached only on success, so a refused or failed uninstallation never sets it.
    uninstalled_ = values_.uninstall;
    SetItemText(IDC_SETUP_TEXT, outcome.message);
    SetItemText(IDCANCEL, "終了");
    SetDefaultButton(IDCANCEL);
    EnableItem(IDC_SETUP_BACK, false);
    EnableItem(IDC_SETUP_START, false);
    // The start button has just been disabled and can no longer serve the keyboard, so the focus
    // moves to the closing button.
    fw::WindowRef(Item(IDCANCEL)).Focus();
}

void CopyPage::OnCancel() {
    // Esc can also lead here without a click, so the button's state is what blocks closing during
    // the work.
    if (!fw::WindowRef(Item(IDCANCEL)).IsEnabled()) return;
    if (!done_)
        fw::MessageBoxSjis(hwnd(), kNotFinished, kNotFinishedCaption, MB_OK | MB_ICONEXCLAMATION);
    Finish(0);
}

bool CopyPage::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        if (id == IDC_SETUP_START) {
            Start();
            return true;
        }
        if (id == IDC_SETUP_BACK) {
            // Going back ends the page with -1, closing it with 0.
            Finish(-1);
            return true;
        }
    }
    return SetupPage::OnCommand(id, code, control);
}

void CopyPage::SetRange(int upper) {
    fw::ProgressBar(Item(IDC_SETUP_PROGRESS)).SetRange(0, upper);
}

void CopyPage::SetPosition(int position) {
    fw::ProgressBar(Item(IDC_SETUP_PROGRESS)).SetPosition(position);
}

void CopyPage::ShowFile(const std::string& text) {
    SetItemText(IDC_SETUP_TEXT, text);
    SetItemText(IDC_SETUP_LABEL, kWorkingLabel);
    // Painted at once, because the run goes on to the next step without returning from Start.
    UpdateNow();
}

void CopyPage::PauseAfterFile() {
    fw::PauseFor(100);
}

}  // namespace kvr::setup
