/*
 * Collects the choices for a new data set and carries them through to its first files.
 * RunNewDataSet shows the first dialog and hands back its result code and automatic-pieces flag;
 * FinishNewDataSet takes both later, asks for class counts if the result calls for standard data,
 * and then begins the data set. Each dialog closes with IDOK after its input has been accepted, so
 * a refusal leaves the user's entries on screen to correct.
 */
#include "datasets/ui/new_data_set_dlg.h"

#include <array>
#include <functional>

#include "app_rules/environment_file.h"
#include "base/host.h"
#include "data/basic_settings.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "datasets/data_set_choice.h"
#include "datasets/new_data_set.h"
#include "datasets/ui/data_set_choice_dlg.h"
#include "datasets/ui/span_division_dlg.h"
#include "datasets_ids.h"
#include "framework/dialog_data.h"

namespace kvr::datasets {

namespace {

bool JuniorHigh() {
    return g_schoolKind == kJuniorHighEdition;
}

std::string HelpText(int section) {
    return ReadHelpSection(SettingsPath(kMessageFileName), section);
}

}  // namespace

CNewDataSetDlg::CNewDataSetDlg() : fw::Dialog(IDD_NEW_DATA_SET) {}

bool CNewDataSetDlg::OnInitDialog() {
    help_.AttachHelp(hwnd(), IDC_NEW_DATA_HELP);
    // Help section 1 is for the junior-high edition and section 2 for the others; the class dialog
    // uses section 3.
    help_.SetText(HelpText(JuniorHigh() ? 1 : 2));
    title_.Attach(hwnd(), IDC_NEW_DATA_TITLE);
    title_.SetByteLimit(kDataSetTitleBytes);
    folderName_.Attach(hwnd(), IDC_NEW_DATA_FOLDER_NAME);
    autoPieces_.Attach(hwnd(), IDC_NEW_DATA_AUTO_PIECES);
    SetItemText(IDC_NEW_DATA_FOLDER, FolderLabelText(m_targetFolder));
    fw::RadioGroup(hwnd(), IDC_NEW_DATA_WEEK_FIVE, IDC_NEW_DATA_WEEK_WEEKLY).Check(0);
    fw::RadioGroup(hwnd(), IDC_NEW_DATA_STANDARD, IDC_NEW_DATA_NO_STANDARD).Check(0);
    autoPieces_.SetChecked(true);
    // Hidden controls keep the states set above and OnOK still reads them, so outside the
    // junior-high edition it passes standard as true and automatic pieces as 1.
    if (!JuniorHigh()) {
        for (int id : {IDC_NEW_DATA_STANDARD, IDC_NEW_DATA_NO_STANDARD, IDC_NEW_DATA_AUTO_PIECES,
                       IDC_NEW_DATA_STANDARD_GROUP, IDC_NEW_DATA_AUTO_GROUP})
            fw::WindowRef(Item(id)).Hide();
    }
    EnableAutoPieces();
    return true;
}

// Automatic pieces can be changed only while standard data is selected. Disabling the box does not
// clear it, so m_autoPieces may be 1 even when no standard data was chosen.
void CNewDataSetDlg::EnableAutoPieces() {
    const bool standard =
        fw::RadioGroup(hwnd(), IDC_NEW_DATA_STANDARD, IDC_NEW_DATA_NO_STANDARD).Checked() == 0;
    autoPieces_.Enable(standard);
}

bool CNewDataSetDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && (id == IDC_NEW_DATA_STANDARD || id == IDC_NEW_DATA_NO_STANDARD)) {
        EnableAutoPieces();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

void CNewDataSetDlg::OnOK() {
    const NewDataSetFolder folder =
        PrepareNewDataSetFolder(FolderLabelText(m_targetFolder), folderName_.GetText());
    // Any refusal leaves the dialog open before a result is stored.
    if (folder.refusal != 0) return;
    const int week =
        fw::RadioGroup(hwnd(), IDC_NEW_DATA_WEEK_FIVE, IDC_NEW_DATA_WEEK_WEEKLY).Checked();
    const bool standard =
        fw::RadioGroup(hwnd(), IDC_NEW_DATA_STANDARD, IDC_NEW_DATA_NO_STANDARD).Checked() == 0;
    // A negative index means no week button is selected; it is passed on as 0, the first week
    // system.
    m_result = AcceptNewDataSet(folder.folder, title_.GetText(), week < 0 ? 0 : week, standard);
    m_autoPieces = autoPieces_.IsChecked() ? 1 : 0;
    EndDialog(IDOK);
}

CNewDataClassesDlg::CNewDataClassesDlg() : fw::Dialog(IDD_NEW_DATA_CLASSES) {}

bool CNewDataClassesDlg::OnInitDialog() {
    help_.AttachHelp(hwnd(), IDC_NEW_DATA_HELP);
    help_.SetText(HelpText(3));
    digits_.Attach(hwnd(), IDC_NEW_CLASSES_DIGITS);
    letters_.Attach(hwnd(), IDC_NEW_CLASSES_LETTERS);
    for (int id : {IDC_NEW_CLASSES_GRADE1, IDC_NEW_CLASSES_GRADE2, IDC_NEW_CLASSES_GRADE3})
        SetItemText(id, "4");
    digits_.SetChecked(true);
    letters_.SetChecked(false);
    return true;
}

// Works in three gates: the texts must be integers, the counts must pass CheckClassCounts, and
// then the standard data is created. Failing either of the first two returns with the dialog still
// open.
void CNewDataClassesDlg::OnOK() {
    std::array<std::int32_t, 3> counts{};
    fw::DialogData data(hwnd(), kDataSetCaption);
    const int ids[] = {IDC_NEW_CLASSES_GRADE1, IDC_NEW_CLASSES_GRADE2, IDC_NEW_CLASSES_GRADE3};
    // The full 32-bit range leaves the judgement of sensible counts to CheckClassCounts, which
    // sees the three grades together with the letters choice.
    for (int i = 0; i < 3; ++i)
        data.Number(ids[i], counts[i], INT32_MIN, INT32_MAX, "整数を入力してください。");
    if (!data.Save()) return;
    const bool letters = letters_.IsChecked();
    const std::array<int, 3> values = {counts[0], counts[1], counts[2]};
    const std::string refusal = CheckClassCounts(values, letters);
    if (!refusal.empty()) {
        CurrentHost().ShowText(refusal, kDataSetCaption, MessageIcon::kInformation);
        return;
    }
    // Whatever could not be made has been told; the data set goes on with
    // what was.
    CreateStandardData(values, letters);
    EndDialog(IDOK);
}

// On cancel the outputs are left untouched, so the caller must not read them after false. Either
// pointer may be null if that value is not wanted.
bool RunNewDataSet(HWND owner, const std::string& folder, int* result, int* autoPieces) {
    CNewDataSetDlg dialog;
    dialog.m_targetFolder = folder;
    if (dialog.DoModal(owner) != IDOK) return false;
    if (result != nullptr) *result = dialog.m_result;
    if (autoPieces != nullptr) *autoPieces = dialog.m_autoPieces;
    return true;
}

// The class dialog runs before BeginNewDataSet, so the standard data is created first. Its DoModal
// result is not needed, because its OnCancel does nothing and its OnOK ends with IDOK.
bool FinishNewDataSet(HWND owner, int result, int autoPieces) {
    if (result == kDataSetNewStandard) {
        CNewDataClassesDlg classes;
        classes.DoModal(owner);
    }
    // Stays empty when no school-info hook is set. The lambdas copy the owner handle, so they do
    // not depend on this function's parameters.
    std::function<bool()> storeSettings;
    if (DataSetHooks().newSchoolInfo)
        storeSettings = [owner] { return DataSetHooks().newSchoolInfo(owner); };
    return BeginNewDataSet(result, autoPieces, storeSettings,
                           [owner] { OfferSpanDivision(owner); });
}

}  // namespace kvr::datasets
