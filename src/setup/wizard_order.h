// Which page of the installer follows which, by the result a page ends with.
#pragma once

namespace kvr::setup {

enum class WizardPage { kWelcome, kLicence, kFolder, kCopy, kEnd };

// A page's result: 1 next, -1 back, 0 cancel or end.
WizardPage NextPage(WizardPage page, int result, bool uninstall);

}  // namespace kvr::setup
