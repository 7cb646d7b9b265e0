/*
 * Shows the licence and lets the wizard go on only while the agreeing radio button is checked.
 * Each click on a radio button runs ShowAgreement, which switches the start button and the default
 * button together. OnOK reads the radio group itself, so the result does not depend on the state
 * of the buttons.
 */
#include "setup/licence_page.h"

#include "framework/buttons.h"
#include "framework/window_ops.h"
#include "setup/setup_wording.h"
#include "setup_ids.h"

namespace kvr::setup {

LicencePage::LicencePage(SetupSettings& values) : SetupPage(IDD_SETUP_LICENCE, values) {}

bool LicencePage::OnInitDialog() {
    SetupPage::OnInitDialog();
    SetItemText(IDC_SETUP_HEADING, kLicenceInstruction);
    SetItemText(IDC_SETUP_LICENCE, LicenceText());
    SetItemText(IDC_SETUP_TEXT, LicenceQuestion());
    // Index 0 is the disagreeing button, so the page opens without agreement each time, also after
    // coming back to it.
    fw::RadioGroup(hwnd(), IDC_SETUP_DISAGREE, IDC_SETUP_AGREE).Check(0);
    ShowAgreement(false);
    // The agreement is read from its start with Page Down: it takes the
    // focus itself, so that nothing selects its whole text and scrolls it
    // to its end.
    const fw::WindowRef agreement(Item(IDC_SETUP_LICENCE));
    agreement.Focus();
    // An empty selection at 0 puts the caret at the start; EM_SCROLLCARET then brings it into
    // view.
    agreement.Send(EM_SETSEL, 0, 0);
    agreement.Send(EM_SCROLLCARET);
    // False keeps the dialog from moving the focus away from the agreement.
    return false;
}

void LicencePage::ShowAgreement(bool agreed) {
    EnableItem(IDC_SETUP_START, agreed);
    // Until the user agrees, Enter presses cancel and so ends the page with 0.
    SetDefaultButton(agreed ? IDC_SETUP_START : IDCANCEL);
}

void LicencePage::OnOK() {
    if (fw::RadioGroup(hwnd(), IDC_SETUP_DISAGREE, IDC_SETUP_AGREE).Checked() == 1) Finish(1);
}

bool LicencePage::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SETUP_DISAGREE:
            case IDC_SETUP_AGREE:
                ShowAgreement(id == IDC_SETUP_AGREE);
                return true;
            case IDC_SETUP_START:
                OnOK();
                return true;
            case IDC_SETUP_BACK:
                Finish(-1);
                return true;
            default:
                break;
        }
    }
    return SetupPage::OnCommand(id, code, control);
}

}  // namespace kvr::setup
