/*
 * Lists the files of one kind and, on OK, either runs a file operation on the named one or hands
 * its name to a span. The mode picks the folder, the extension, the fifth column and whether a
 * name may be typed. Selecting or clicking a row puts its name in the edit, and OnOK reads the
 * edit. In the choice modes 9 and 10 the result goes into g_currentSpan, or into
 * g_compareTimetableName when m_compareOnly is 1, so both the mode and that flag must be set
 * before DoModal.
 */
#include "datasets/ui/timetable_file_dlg.h"

#include <array>

#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "data/data_paths.h"
#include "data/span_list.h"
#include "datasets/span_dates.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/timetable_names.h"
#include "datasets_ids.h"

namespace kvr::datasets {

std::string g_spanTimetableBackup;
std::string g_chosenTimetableName;

namespace {

// The choice modes 9 and 10 fall through to kvr, as they pick among ordinary timetables.
const char* Extension(int mode) {
    if (mode >= 3 && mode <= 5) return "spu";
    if (mode >= 6 && mode <= 8) return "skn";
    return "kvr";
}

bool IsEditableMode(int mode) {
    return mode == kSaveTimetable || mode == kSaveSheetChanges || mode == kSaveExamTimetable;
}

std::string StemOf(const std::string& name) {
    return ListedFileStem(name);
}

}  // namespace

CTimetableFileDlg::CTimetableFileDlg(int mode) : fw::Dialog(IDD_TIMETABLE_FILE), m_mode(mode) {}

bool CTimetableFileDlg::OnInitDialog() {
    m_selectedRow = -1;
    if (IsChoiceMode() && g_currentSpan != nullptr) {
        // The backup must be taken before the compared name overwrites the span's own; OnOK and
        // OnDestroy put it back from here.
        g_spanTimetableBackup = SpanTimetableName(*g_currentSpan);
        // The list marks the timetable compared with for as long as it is open.
        if (m_compareOnly == 1)
            SetSpanTimetableName(*g_currentSpan, TrimTypedName(g_compareTimetableName));
    }
    SetText(TimetableModeTitle(m_mode));
    name_.Attach(hwnd(), IDC_TIMETABLE_FILE_NAME);
    name_.SelectAllOnFocus();
    name_.Send(EM_SETREADONLY, IsEditableMode(m_mode) ? FALSE : TRUE);
    list_.AttachColoured(hwnd(), IDC_TIMETABLE_FILE_LIST);
    const std::array<fw::ReportList::Column, 5> columns = {{
        {"ﾌｧｲﾙ名", 100},
        {"ｻｲｽﾞ", 50},
        {"日付", 70},
        {"時間", 60},
        {IsSheetMode() ? "基準時間割" : "対象", IsSheetMode() ? 90 : 40},
    }};
    list_.SetColumns(columns);
    list_.onRowSelected = [this](int row) { OnListItemChanged(row); };
    list_.onRowClicked = [this](int row) { OnListClick(row); };
    FillFileList();
    return true;
}

void CTimetableFileDlg::FillFileList() {
    const bool exam = m_mode >= 6 && m_mode <= 8;
    const std::string folder = exam ? g_dataSetDir : TimetableModeFolder();
    rows_ = ListNamedFiles(folder, Extension(m_mode));
    list_.SetRedraw(false);
    list_.Clear();
    const std::string span = TimetableToMark(m_mode);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const NamedFileRow& row = rows_[i];
        std::string fifth;
        if (IsSheetMode()) {
            fifth = SheetChangeTimetableColumn(folder, row.fileName);
        } else {
            // Only the first matching file is marked: once m_selectedRow is set, later rows fail
            // the -1 test. If files 2 and 4 both matched, row 2 alone would get the mark.
            if (m_selectedRow == -1 && IsSpanTimetableFile(row.fileName, span))
                m_selectedRow = static_cast<int>(i);
            fifth = m_selectedRow == static_cast<int>(i) ? kMarkCell : "       ";
        }
        const std::array<std::string, 5> cells = {row.fileName, row.size, row.date, row.time,
                                                  fifth};
        list_.AddRow(cells);
    }
    // Every cell shows whole in whatever font the list has: a timetable
    // name cut short would read as another timetable.
    for (int column = 0; column < list_.ColumnCount(); ++column) list_.WidenColumnToCells(column);
    list_.SetRedraw(true);
    if (m_selectedRow >= 0) {
        list_.SelectRow(m_selectedRow);
        OnListItemChanged(m_selectedRow);
    }
}

// A row outside the list is ignored, so callers may pass the -1 that means no row yet.
void CTimetableFileDlg::SetMark(int row, bool on) {
    if (row >= 0 && row < list_.RowCount()) list_.SetCellText(row, 4, on ? kMarkCell : kNoMarkCell);
}

void CTimetableFileDlg::OnListItemChanged(int row) {
    // In mode 10 the mark is left to OnListClick, which toggles it. A mark set here first would be
    // taken off again by the same click.
    const bool moves = !IsSheetMode() && m_mode != 10;
    if (moves && row >= 0) {
        if (m_selectedRow != row) SetMark(m_selectedRow, false);
        m_selectedRow = row;
        SetMark(row, true);
    }
    name_.SetText(m_selectedRow >= 0 ? list_.CellText(m_selectedRow, 0) : std::string());
}

void CTimetableFileDlg::OnListClick(int row) {
    if (m_compareOnly == 1) return;
    if (m_mode == 10) {
        // With row 3 marked, a click on it clears the mark but m_selectedRow stays 3, which OnOK
        // reads as no timetable chosen. A click on row 5 instead marks 5, clears 3 and moves
        // m_selectedRow to 5.
        const bool marked = list_.CellText(row, 4) == kMarkCell;
        SetMark(row, !marked);
        if (row != m_selectedRow) {
            SetMark(m_selectedRow, false);
            m_selectedRow = row;
        }
    }
    name_.SetText(list_.CellText(row, 0));
}

void CTimetableFileDlg::OnOK() {
    m_fileName = name_.Text();
    if (m_mode <= kLoadTimetable && RefuseWhileCurriculumOpen() != 0) return;
    if (IsChoiceMode()) {
        // A name of 256 bytes still passes; a longer one gets message 70 and the dialog stays
        // open.
        if (m_fileName.size() > 256) {
            CurrentHost().ShowNumberedMessage(70);
            return;
        }
        g_chosenTimetableName = m_fileName;
        if (CheckTypedName(m_fileName, m_mode) != 0) return;
        if (g_currentSpan != nullptr) {
            if (m_compareOnly == 1) {
                // The span gets its own name back, and the choice goes only to the comparison.
                SetSpanTimetableName(*g_currentSpan, g_spanTimetableBackup);
                g_compareTimetableName = StemOf(TrimTypedName(g_chosenTimetableName));
            } else {
                // The edit still shows the row's name after its mark was taken off, so the mark
                // decides: without one the chosen name is emptied before it goes to the span.
                if (m_mode == 10 &&
                    (m_selectedRow < 0 || list_.CellText(m_selectedRow, 4) != kMarkCell))
                    g_chosenTimetableName.clear();
                SetSpanTimetableName(*g_currentSpan, StemOf(TrimTypedName(g_chosenTimetableName)));
            }
        }
        EndDialog(IDOK);
        return;
    }
    // A refused name, a No to the question or an operation that returns 0 each leave the dialog
    // open, so the user can correct the name or cancel.
    if (CheckTypedName(m_fileName, m_mode) != 0) return;
    if (!CurrentHost().AskYesNo(TimetableModeQuestion(m_mode), TimetableModeCaption(m_mode)))
        return;
    const std::string name = TrimTypedName(m_fileName);
    if (RunTimetableFileOperation(m_mode, name) == 0) return;
    EndDialog(IDOK);
}

void CTimetableFileDlg::OnDestroy() {
    // This runs after OK too; the same backup is then written a second time, which changes
    // nothing. The comparison returns before the manager's closing step, which the other uses go
    // on to.
    if (IsChoiceMode() && m_compareOnly == 1) {
        // A cancelled comparison choice leaves the span as it was.
        if (g_currentSpan != nullptr) SetSpanTimetableName(*g_currentSpan, g_spanTimetableBackup);
        return;
    }
    CloseTimetableFileManager();
}

}  // namespace kvr::datasets
