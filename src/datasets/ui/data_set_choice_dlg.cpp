/*
 * Runs the start-up choice of a data-set folder and the small dialog that edits its title. The
 * timetable list is read from g_baseDir, while the title and the buttons work from folderLabel_,
 * turned back into a path by FolderOfLabel. A change of folder therefore sets g_baseDir, refills
 * the list, shows the label and only then reads the title. Running an existing set or making a new
 * one stores the result and ends with IDOK; quitting ends with IDCANCEL. RunDataSetChoice copies
 * the results out of the dialog afterwards.
 */
#include "datasets/ui/data_set_choice_dlg.h"

#include <array>

#include "base/host.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/data_set_choice.h"
#include "datasets/named_file_list.h"
#include "datasets_ids.h"
#include "framework/cursors.h"
#include "framework/folder_dialog.h"
#include "framework/message_box.h"
#include "framework/program_folder.h"
#include "framework/sjis_text.h"
#include "framework/work_area_placement.h"

namespace kvr::datasets {

namespace {

// MB_SYSTEMMODAL keeps the box topmost, above the windows of other programs too.
void SystemModalInfo(HWND owner, const char* text) {
    fw::MessageBoxSjis(owner, text, kDataSetCaption, MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
}

}  // namespace

// The static is made at the first call, so the hooks can be filled at any point of start-up. They
// begin empty, which is why callers test one before calling it.
DataSetChoiceHooks& DataSetHooks() {
    static DataSetChoiceHooks hooks;
    return hooks;
}

CDataSetChoiceDlg::CDataSetChoiceDlg() : fw::Dialog(IDD_DATASET_CHOICE) {}

bool CDataSetChoiceDlg::OnInitDialog() {
    fw::PlaceInWorkArea(hwnd(), 3);  // centred, a third of the free height down
    // Worked out from the g_baseDir left by earlier code, which is overwritten further down.
    const std::string folder = DefaultDataSetFolder(g_baseDir, fw::ProgramFolder());
    m_selectedRow = -1;
    m_dataExists = 0;
    list_.AttachColoured(hwnd(), IDC_DATASET_LIST);
    const std::array<fw::ReportList::Column, 5> columns = {{
        {"ﾌｧｲﾙ名", 80},
        {"ｻｲｽﾞ", 50},
        {"日付", 70},
        {"時間", 60},
        {"対象", 40},
    }};
    list_.SetColumns(columns);
    // The mark follows the list's selection through this handler. It holds the dialog's pointer,
    // which stays valid because list_ is a member of the dialog.
    list_.onRowSelected = [this](int row) { MoveMark(row); };
    g_baseDir = folder;
    FillTimetableList();
    ShowFolder(folder);
    ReadTitle();
    return true;
}

// The mark is kept by row number, not by file name. With row 2 marked, a new list of five files
// marks its third, and a list of two drops the mark to -1.
void CDataSetChoiceDlg::FillTimetableList() {
    const std::vector<NamedFileRow> rows = ListNamedFiles(FolderOfLabel(g_baseDir), "kvr");
    list_.SetRedraw(false);
    list_.Clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool marked = static_cast<int>(i) == m_selectedRow;
        const std::array<std::string, 5> cells = {rows[i].fileName, rows[i].size, rows[i].date,
                                                  rows[i].time, marked ? kMarkCell : kNoMarkCell};
        list_.AddRow(cells);
    }
    // Saved timetables often carry long Japanese names: the columns widen
    // to their texts rather than cut them, and an empty list keeps its
    // headings whole.
    for (int column = 0; column < list_.ColumnCount(); ++column) list_.WidenColumnToCells(column);
    list_.SetRedraw(true);
    // OnRun reads the cell of this row, so the number must lie inside the new list.
    if (m_selectedRow >= list_.RowCount()) m_selectedRow = -1;
    if (m_selectedRow >= 0) list_.SelectRow(m_selectedRow);
}

// Keeps the label in the member as well as on screen; the other methods read the member, so a
// folder change has to pass through here.
void CDataSetChoiceDlg::ShowFolder(const std::string& folder) {
    folderLabel_ = FolderLabelText(folder);
    SetItemText(IDC_DATASET_FOLDER, folderLabel_);
}

// Depends on ShowFolder having set the label. m_dataExists records whether the folder holds a data
// set, and OnChangeTitle refuses while it is 0.
void CDataSetChoiceDlg::ReadTitle() {
    const std::string folder = FolderOfLabel(folderLabel_);
    if (!HoldsDataSet(folder)) {
        m_dataExists = 0;
        SetItemText(IDC_DATASET_TITLE, "");
        return;
    }
    SetItemText(IDC_DATASET_TITLE, DataSetTitleOf(folder));
    m_dataExists = 1;
}

// A negative row is ignored, so the earlier mark stays when no row is given. Otherwise the old row
// loses its mark before the new one gets it, which keeps at most one row marked. Cell 4 is the
// last of the five columns.
void CDataSetChoiceDlg::MoveMark(int row) {
    if (row < 0) return;
    if (m_selectedRow >= 0 && m_selectedRow != row)
        list_.SetCellText(m_selectedRow, 4, kNoMarkCell);
    m_selectedRow = row;
    list_.SetCellText(row, 4, kMarkCell);
}

bool CDataSetChoiceDlg::OnCommand(int id, int code, HWND control) {
    if (code != BN_CLICKED) return fw::Dialog::OnCommand(id, code, control);
    switch (id) {
        case IDC_DATASET_RUN:
            OnRun();
            return true;
        case IDC_DATASET_QUIT:
            OnQuit();
            return true;
        case IDC_DATASET_TITLE_BUTTON:
            OnChangeTitle();
            return true;
        case IDC_DATASET_NEW:
            OnNew();
            return true;
        case IDC_DATASET_FOLDER_BUTTON:
            OnChooseFolder();
            return true;
        case IDC_DATASET_SCHOOL_INFO:
            OnSchoolInfo();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

bool CDataSetChoiceDlg::OnSetCursor(HWND window, UINT hitTest, UINT) {
    // Over a child control the window is not the dialog itself, so the hand appears only on the
    // bare dialog surface.
    if (window != hwnd() || hitTest != HTCLIENT) return false;
    fw::ShowCursorShape(fw::SystemCursor(IDC_HAND));
    return true;
}

void CDataSetChoiceDlg::OnRun() {
    const std::string folder = FolderOfLabel(folderLabel_);
    // A path over the limit skips this message and goes on to AcceptDataSetFolder; any answer from
    // it but 1 leaves the dialog open with the name and title below untouched.
    if (folder.size() <= kFolderPathLimit && !HoldsDataSet(folder)) {
        SystemModalInfo(hwnd(), kNoDataSetText);
        return;
    }
    if (AcceptDataSetFolder(folderLabel_) != 1) return;
    // No marked row gives an empty name, which also replaces one left from before.
    g_startupTimetableName = m_selectedRow >= 0 ? list_.CellText(m_selectedRow, 0) : std::string();
    // The global title carries a closing newline that is added to the text shown.
    g_dataSetTitle = ItemText(IDC_DATASET_TITLE) + "\n";
    m_result = kDataSetExisting;
    EndDialog(IDOK);
}

void CDataSetChoiceDlg::OnQuit() {
    const int answer = fw::MessageBoxSjis(hwnd(), "終了してよろしいですか。", "時間割作成システム",
                                          MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer == IDYES) EndDialog(IDCANCEL);
}

void CDataSetChoiceDlg::OnChangeTitle() {
    if (m_dataExists == 0) {
        SystemModalInfo(hwnd(), kNoDataText);
        return;
    }
    CDataSetTitleDlg dialog(ItemText(IDC_DATASET_TITLE));
    if (dialog.DoModal(hwnd()) != IDOK) return;
    // The title is read back from the folder instead of taken from the edit box, so the dialog
    // shows what is stored. If the change fails, the old title stays.
    if (ChangeDataSetTitle(FolderOfLabel(folderLabel_), dialog.m_title) == 1)
        SetItemText(IDC_DATASET_TITLE, DataSetTitleOf(FolderOfLabel(folderLabel_)));
}

// Each early return keeps the dialog open. The hook fills local values, so a cancelled run leaves
// m_result and m_autoPieces as they were.
void CDataSetChoiceDlg::OnNew() {
    const std::string shown = folderLabel_;
    if (UseNewDataSetFolder(shown) != 1) return;
    if (!DataSetHooks().newDataSet) return;
    int result = 0, autoPieces = 0;
    if (!DataSetHooks().newDataSet(hwnd(), shown, &result, &autoPieces)) return;
    m_result = result;
    m_autoPieces = autoPieces;
    // A row may still be marked in the list of the shown folder; clearing the name keeps that
    // timetable from being carried into the new set.
    g_startupTimetableName.clear();
    EndDialog(IDOK);
}

void CDataSetChoiceDlg::OnChooseFolder() {
    const std::string start = FolderBrowserStart(g_baseDir);
    const std::optional<std::string> chosen =
        fw::ChooseFolder(hwnd(), "データがあるフォルダを選択してください", start);
    if (!chosen) return;
    // Must come before the refill, which reads this global and not the label.
    g_baseDir = *chosen;
    FillTimetableList();
    ShowFolder(*chosen);
    ReadTitle();
}

void CDataSetChoiceDlg::OnSchoolInfo() {
    const std::string folder = FolderOfLabel(folderLabel_);
    if (!HoldsDataSet(folder)) {
        SystemModalInfo(hwnd(), kNoDataSetText);
        return;
    }
    if (DataSetHooks().schoolInfo) DataSetHooks().schoolInfo(hwnd());
}

// m_title carries the text both ways: the old title in, the typed one out after IDOK.
CDataSetTitleDlg::CDataSetTitleDlg(std::string title)
    : fw::Dialog(IDD_DATASET_TITLE), m_title(std::move(title)) {}

bool CDataSetTitleDlg::OnInitDialog() {
    fw::PlaceInWorkArea(hwnd(), 3);  // centred, a third of the free height down
    edit_.Attach(hwnd(), IDC_DATASET_TITLE_EDIT);
    // The limit is set before the text goes in.
    edit_.SetByteLimit(kDataSetTitleBytes);
    edit_.SetTextCut(m_title);
    return true;
}

bool CDataSetTitleDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_DATASET_RUN) {
        // Taken before the dialog ends, while the edit box still exists. Cancelling skips this, so
        // m_title keeps the title passed in.
        m_title = edit_.Text();
        EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_DATASET_TITLE_CANCEL) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// Either pointer may be null. After a cancel both values are 0, since they are set only on the way
// to IDOK.
INT_PTR RunDataSetChoice(HWND owner, int* result, int* autoPieces) {
    CDataSetChoiceDlg dialog;
    const INT_PTR answer = dialog.DoModal(owner);
    if (result != nullptr) *result = dialog.m_result;
    if (autoPieces != nullptr) *autoPieces = dialog.m_autoPieces;
    return answer;
}

}  // namespace kvr::datasets
