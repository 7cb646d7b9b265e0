/*
 * Starts the program in one of its three roles and leads through the pages. The finishing copy
 * does its work and ends; otherwise Kavelo.ini beside the program decides between installing and
 * uninstalling. The pages share one SetupSettings, and NextPage picks the next page from each
 * result.
 */
#include "setup/setup_wizard.h"

#include <windows.h>

#include "framework/child_process.h"
#include "framework/disk_files.h"
#include "framework/file_bytes.h"
#include "framework/message_box.h"
#include "framework/program_folder.h"
#include "framework/sjis_text.h"
#include "setup/copy_page.h"
#include "setup/folder_page.h"
#include "setup/licence_page.h"
#include "setup/self_deletion.h"
#include "setup/setup_run.h"
#include "setup/welcome_page.h"
#include "setup/wizard_order.h"

namespace kvr::setup {

int RunSetup() {
    // Must come first: the copy runs from the temporary folder, where the search for Kavelo.ini
    // would end in an error message.
    if (RunFinishingWork(fw::ProgramArguments())) return 0;
    // The medium, or the installation the uninstaller belongs to, is the
    // program's own folder, wherever it was started from.
    const std::string folder = fw::ProgramFolder();
    const std::string settingsPath = folder + "\\Kavelo.ini";
    if (!fw::FileExistsAt(settingsPath)) {
        fw::MessageBoxSjis(nullptr, kSettingsUnreadable, kSetupTitle, MB_OK | MB_ICONSTOP);
        return 0;
    }
    SetupSettings values = ReadSetupSettings(fw::ReadFileBytes(fw::ToWide(settingsPath), 1 << 20));
    // In install mode the folder is chosen afresh; the school stays the medium's.
    if (!values.uninstall) values.folder.clear();

    bool uninstalled = false;
    WizardPage page = WizardPage::kWelcome;
    while (page != WizardPage::kEnd) {
        int result = 0;
        switch (page) {
            case WizardPage::kWelcome:
                result = WelcomePage(values).Run();
                break;
            case WizardPage::kLicence:
                result = LicencePage(values).Run();
                break;
            case WizardPage::kFolder:
                result = FolderPage(values).Run();
                break;
            case WizardPage::kCopy: {
                // Named, unlike the other pages, because it is asked about the uninstallation
                // after Run has returned.
                CopyPage copy(values, folder);
                result = copy.Run();
                uninstalled = copy.Uninstalled();
                break;
            }
            case WizardPage::kEnd:
                break;
        }
        page = NextPage(page, result, values.uninstall);
    }
    // Started only after the last page has closed, since the helper waits a limited time for this
    // process to end. The folder is removed only if the installation made it.
    if (uninstalled) StartSelfDeletion(folder, values.folderMadeByInstall);
    return 0;
}

}  // namespace kvr::setup
