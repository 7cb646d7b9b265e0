/*
 * Maps a page and its result to the next page, keeping no state; an uninstall moves only between
 * the welcome and copy pages.
 */
#include "setup/wizard_order.h"

namespace kvr::setup {

WizardPage NextPage(WizardPage page, int result, bool uninstall) {
    if (result == 0) return WizardPage::kEnd;
    switch (page) {
        case WizardPage::kWelcome:
            if (result != 1) return WizardPage::kEnd;
            return uninstall ? WizardPage::kCopy : WizardPage::kLicence;
        case WizardPage::kLicence:
            // Here every result except 0 and 1 means back, whereas the copy page goes back only on
            // exactly -1.
            return result == 1 ? WizardPage::kFolder : WizardPage::kWelcome;
        case WizardPage::kFolder:
            return result == 1 ? WizardPage::kCopy : WizardPage::kLicence;
        case WizardPage::kCopy:
            if (result != -1) return WizardPage::kEnd;
            return uninstall ? WizardPage::kWelcome : WizardPage::kFolder;
        case WizardPage::kEnd:
            break;
    }
    return WizardPage::kEnd;
}

}  // namespace kvr::setup
