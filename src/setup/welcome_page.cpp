/*
 * Fills the wizard's first page with a text chosen by the edition and uninstall flag in its
 * settings.
 */
#include "setup/welcome_page.h"

#include "setup/setup_wording.h"
#include "setup_ids.h"

namespace kvr::setup {

WelcomePage::WelcomePage(SetupSettings& values) : SetupPage(IDD_SETUP_WELCOME, values) {}

bool WelcomePage::OnInitDialog() {
    SetupPage::OnInitDialog();
    SetItemText(IDC_SETUP_TEXT, WelcomeText(values_.edition, values_.uninstall));
    return true;
}

}  // namespace kvr::setup
