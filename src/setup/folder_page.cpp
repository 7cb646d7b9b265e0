/*
 * Asks for the installation folder and stays open until the text passes the folder rule or the
 * user goes back or cancels. The platform's folders are looked up once at construction and serve
 * both checks: Browse tests the picked folder, Leave tests whatever stands in the field. The
 * result goes into the shared values_, which fills the field again on the next visit.
 */
#include "setup/folder_page.h"

#include "framework/folder_dialog.h"
#include "framework/message_box.h"
#include "framework/special_folders.h"
#include "setup/setup_wording.h"
#include "setup_ids.h"

namespace kvr::setup {

FolderPage::FolderPage(SetupSettings& values) : SetupPage(IDD_SETUP_FOLDER, values) {
    platform_ = {fw::SpecialFolderPath(fw::SpecialFolder::kProgramFiles),
                 fw::SpecialFolderPath(fw::SpecialFolder::kProgramFilesX86),
                 fw::SpecialFolderPath(fw::SpecialFolder::kWindows)};
}

bool FolderPage::OnInitDialog() {
    SetupPage::OnInitDialog();
    SetItemText(IDC_SETUP_HEADING, FolderHeading(values_.edition));
    if (values_.folder.empty())
        values_.folder = DefaultFolder(platform_.windows, EditionName(values_.edition));
    SetItemText(IDC_SETUP_FOLDER, values_.folder);
    return true;
}

void FolderPage::Refuse() const {
    fw::MessageBoxSjis(hwnd(), kFolderRefused, kFolderChoiceCaption, MB_OK | MB_ICONSTOP);
}

void FolderPage::Browse() {
    const auto chosen = fw::ChooseFolder(hwnd(), BrowseTitle(values_.edition),
                                         BrowseStart(ItemText(IDC_SETUP_FOLDER)));
    if (!chosen) return;
    if (InPlatformFolder(*chosen, platform_)) {
        Refuse();
        return;
    }
    SetItemText(IDC_SETUP_FOLDER, FolderInside(*chosen, EditionName(values_.edition)));
}

void FolderPage::Leave(int result) {
    const std::string typed = ItemText(IDC_SETUP_FOLDER);
    if (result == 1) {
        const std::string accepted = AcceptedFolder(typed, platform_);
        if (accepted.empty()) {
            Refuse();
            return;
        }
        values_.folder = accepted;
    } else {
        // Going back stores the text unchecked, so unfinished input is still there on return.
        values_.folder = typed;
    }
    Finish(result);
}

bool FolderPage::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED) {
        switch (id) {
            case IDC_SETUP_BROWSE:
                Browse();
                return true;
            case IDC_SETUP_FOLDER_NEXT:
                Leave(1);
                return true;
            case IDC_SETUP_BACK:
                Leave(-1);
                return true;
            default:
                break;
        }
    }
    return SetupPage::OnCommand(id, code, control);
}

}  // namespace kvr::setup
