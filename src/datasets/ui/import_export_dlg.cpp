/*
 * Lets the user pick kinds of shared data and a folder, then exports or imports the ticked kinds
 * through the data set's span folder. RunImportExport installs a message host and shows the
 * dialog; from then on the button clicks in OnCommand do the work. Both transfers first pass
 * ScreensClosed, and they take the folder and ticks as the controls show them at the click.
 */
#include "datasets/ui/import_export_dlg.h"

#include "app/win_host.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "datasets/shared_import.h"
#include "datasets_ids.h"
#include "framework/folder_dialog.h"
#include "framework/window_ops.h"

namespace kvr::datasets {

namespace {

// Box k stands for kind k in SharedKindChoice, so a reordering here would transfer the wrong
// kinds.
constexpr int kKindBoxes[kSharedKinds] = {
    IDC_EXCHANGE_SUBJECT_NAMES, IDC_EXCHANGE_SCHOOL,         IDC_EXCHANGE_SUBJECT_AREAS,
    IDC_EXCHANGE_MEETINGS,      IDC_EXCHANGE_GRADES_CLASSES, IDC_EXCHANGE_ROOMS,
};

// Drops one final backslash: "C:\data\" becomes "C:\data". Three characters or fewer stay as they
// are, because "C:\" without its backslash would no longer name the root.
std::string WithoutFinalSeparator(std::string folder) {
    if (folder.size() > 3 && !folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

}  // namespace

CImportExportDlg::CImportExportDlg(std::string folder, std::function<bool()> screensOpen)
    : fw::Dialog(IDD_IMPORT_EXPORT),
      folder_(std::move(folder)),
      screensOpen_(std::move(screensOpen)) {}

bool CImportExportDlg::OnInitDialog() {
    SetItemText(IDC_EXCHANGE_FOLDER, folder_);
    return true;
}

SharedKindChoice CImportExportDlg::Chosen() const {
    SharedKindChoice chosen{};
    for (int k = 0; k < kSharedKinds; ++k) {
        chosen[k] = fw::WindowRef(Item(kKindBoxes[k])).Send(BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    return chosen;
}

bool CImportExportDlg::ScreensClosed() const {
    // An unset callback counts as no screen open; it is tested first because calling an empty
    // std::function throws.
    if (!screensOpen_ || !screensOpen_()) return true;
    CurrentHost().ShowText("「読込/書出」を利用するには全ての画面を閉じてください。", "読込/書込",
                           MessageIcon::kWarning);
    return false;
}

bool CImportExportDlg::OnCommand(int id, int code, HWND control) {
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    // Read from the control at the click, since browsing changes the text there and not folder_,
    // which merely fills it at the start.
    const std::string folder = ItemText(IDC_EXCHANGE_FOLDER);
    switch (id) {
        case IDC_EXCHANGE_BROWSE:
            // Browsing starts at the base directory, not at the folder shown. Without a choice the
            // shown folder stays.
            if (auto chosen = fw::ChooseFolder(hwnd(), "データがあるフォルダを選択してください",
                                               WithoutFinalSeparator(g_baseDir)))
                SetItemText(IDC_EXCHANGE_FOLDER, WithoutFinalSeparator(*chosen));
            return true;
        case IDC_EXCHANGE_EXPORT:
            if (ScreensClosed()) ExportSharedKinds(g_spanDir, folder, Chosen());
            return true;
        case IDC_EXCHANGE_IMPORT:
            if (ScreensClosed()) ImportSharedKinds(g_spanDir, folder, Chosen());
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

void RunImportExport(HWND owner, std::function<bool()> screensOpen) {
    // The host is declared before the dialog so that it is still in place for messages until the
    // dialog is gone.
    app::WinHost host;
    ScopedHost scoped(host);
    CImportExportDlg dialog({}, std::move(screensOpen));
    dialog.DoModal(owner);
}

}  // namespace kvr::datasets
