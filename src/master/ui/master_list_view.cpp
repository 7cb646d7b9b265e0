/*
 * Shows the master records of one kind in an editable list, with the screen type deciding the
 * columns, the rows and what a double click does. FillRows loads rows_ and the list together, and
 * RecordOfRow turns a list row back into a table record. Finished edits come back through the
 * list's callbacks into StoreEdit or StoreChoice, which write to the tables, and a posted message
 * then refills the list. A new record begins as a blank list row marked by newRow_; the record
 * itself is made once its name or choice arrives.
 */
#include "master/ui/master_list_view.h"
#include "master/ui/elective_group_detail_view.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/screen_opener.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "base/window_messages.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "display/list_output.h"
#include "kvr2014_ids.h"
#include "master/attribute_rules.h"
#include "master/master_list_commands.h"
#include "master/master_list_kind.h"
#include "master/master_print.h"
#include "master/name_csv_commands.h"
#include "master/special_subject_list.h"
#include "master/ui/course_detail_view.h"
#include "master/ui/name_csv_dialogs.h"
#include "master/ui/special_subject_detail_view.h"
#include "master/ui/student_subjects_view.h"
#include "master/ui/subject_attribute_dlg.h"
#include "master/ui/timetable_attr_dlg.h"

namespace kvr::master_ui {

namespace {

constexpr COLORREF kOddRowColour = RGB(204, 255, 204);
constexpr UINT kRefillMessage = WM_APP_MASTER_LIST_REFILL;

// Screen types without a case of their own fall to the teacher grid, so a new kind that opens the
// attribute dialog needs a case here.
int AttrGridKindOf(int screenType) {
    switch (screenType) {
        case SCREEN_MEETING_INFO:
            return ATTR_GRID_MEETING;
        case SCREEN_GRADE_INFO:
            return ATTR_GRID_GRADE;
        case SCREEN_CLASS_INFO:
            return ATTR_GRID_CLASS;
        case SCREEN_ROOM_INFO:
            return ATTR_GRID_ROOM;
        default:
            return ATTR_GRID_TEACHER;
    }
}

}  // namespace

CMasterListView::CMasterListView(int screenType)
    : CPrintedScreenView(IDD_MASTER_LIST, screenType), printer_(screenType) {
    OnCommandId(ID_RECORD_NEW, [this] { OnNew(); });
    // The state callback reads rows_ each time it is asked, so the command follows every refill
    // without being told.
    OnCommandId(
        ID_RECORD_DELETE, [this] { OnDelete(); },
        [this](fw::CommandState& state) { state.Enable(!rows_.empty()); });
    OnCommandId(ID_RECORD_MOVE_UP, [this] { OnMove(true); });
    OnCommandId(ID_RECORD_MOVE_DOWN, [this] { OnMove(false); });
    // Courses and subjects keep no names in the dictionary: nothing to trade.
    const bool names = HasNameCsvCommands(screenType);
    // The flag is captured by value: it is a local of the constructor, and the callbacks run long
    // after that has returned.
    OnCommandId(
        ID_NAMES_IMPORT, [this] { OnImportNames(); },
        [names](fw::CommandState& state) { state.Enable(names); });
    OnCommandId(
        ID_NAMES_EXPORT, [this] { OnExportNames(); },
        [names](fw::CommandState& state) { state.Enable(names); });
    // Copy and paste are offered on the linked kinds but hold nothing to do.
    const bool linked = ScreenHas(screenType, kOffersCopyPaste);
    OnCommandId(
        ID_EDIT_COPY, [] {}, [linked](fw::CommandState& state) { state.Enable(linked); });
    OnCommandId(
        ID_EDIT_PASTE, [] {}, [linked](fw::CommandState& state) { state.Enable(linked); });
}

void CMasterListView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    // The list control must be attached before anything else here, as the callbacks, the sizing
    // and both fills work on it.
    list_.Attach(hwnd(), IDC_MASTER_LIST);
    list_.SetAlternateRowColour(kOddRowColour);
    list_.onHeadingClick = [this](int column) { OnHeadingClick(column); };
    list_.onCellDoubleClick = [this](int row, int column) {
        return OnDoubleClickCell(row, column);
    };
    list_.onCellEdited = [this](int row, int column, const std::string& text) {
        return StoreEdit(row, column, text);
    };
    list_.onCellChosen = [this](int row, int column, int index) {
        StoreChoice(row, column, index);
    };
    list_.onEditEnded = [this] { Refill(); };
    // Delete is the one key taken here; false hands any other key back to the list.
    list_.onKey = [this](UINT key) {
        if (key != VK_DELETE) return false;
        OnDelete(true);
        return true;
    };
    RECT client = ClientRect();
    // A size message that came before the list was attached did nothing, so the list is fitted to
    // the client area by hand once.
    OnSize(0, client.right, client.bottom);
    FillColumns();
    FillRows();
}

bool CMasterListView::OnSize(UINT, int width, int height) {
    if (list_.hwnd() != nullptr) list_.SetPosition(HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
    return false;
}

bool CMasterListView::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != kRefillMessage) return false;
    // Cleared before the fill, so that an edit ending from now on can post a refill of its own.
    refillPending_ = false;
    FillRows();
    result = 0;
    return true;
}

// The blank row of a new record is in the list but not in rows_, so it gives -1 here, as does a
// selection of -1.
int CMasterListView::RecordOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return -1;
    return rows_[static_cast<std::size_t>(row)].record;
}

void CMasterListView::FillColumns() {
    std::vector<fw::ReportList::Column> columns;
    for (const MasterColumn& c : MasterColumns(ScreenType()))
        columns.push_back({c.heading, c.width, LVCFMT_CENTER});
    list_.SetColumns(columns);
}

void CMasterListView::FillRows() {
    rows_ = MasterRows(ScreenType());
    // The scroll place and the selection have to be read before Clear, which takes them away with
    // the rows.
    const int top = list_.TopRow();
    const int selected = list_.SelectedRow();
    list_.SetRedraw(false);
    list_.Clear();
    for (const MasterRow& row : rows_) list_.AddRow(row.cells, row.record);
    if (top > 0 && !rows_.empty()) {
        // Back to where the list was scrolled before the refill.
        const int last = static_cast<int>(rows_.size()) - 1;
        // Going to the end first makes the second call scroll upwards, which leaves the wanted row
        // at the top edge. With 100 rows and a top of 40, row 99 is shown and then row 40; if just
        // 30 rows are left, both calls go to row 29.
        list_.EnsureVisible(last);
        list_.EnsureVisible(std::min(top, last));
    }
    // The selection is kept by row number, not by record: after a sort or a deletion the same row
    // may stand for another record. OnMove therefore selects again by record.
    if (selected >= 0 && selected < static_cast<int>(rows_.size())) list_.SelectRow(selected);
    list_.SetRedraw(true);
}

void CMasterListView::Refill() {
    // The edit that ended is still on the stack: refill once it has gone.
    newRow_ = false;
    // One posted message is enough however many edits end before it is handled.
    if (refillPending_) return;
    refillPending_ = true;
    Post(kRefillMessage);
}

bool CMasterListView::StoreEdit(int row, int column, const std::string& text) {
    if (newRow_) {
        // Cleared before the record is made, so that a callback arriving meanwhile is not taken
        // for a second new record.
        newRow_ = false;
        CreateMasterRecord(ScreenType(), text);
        return false;
    }
    const int record = RecordOfRow(row);
    // Only records above 0 are written; this also passes over the -1 of a row that has no record.
    if (record > 0) StoreMasterCellText(ScreenType(), record, column, text);
    return false;
}

void CMasterListView::StoreChoice(int row, int column, int index) {
    if (newRow_) {
        newRow_ = false;
        // The index counts within choice_.items, so choice_ must still hold the list that
        // BeginChoice was given.
        CreateSubjectRecord(choice_, index);
        return;
    }
    const int record = RecordOfRow(row);
    if (record > 0) StoreMasterComboChoice(ScreenType(), record, column, choice_, index);
}

bool CMasterListView::OnDoubleClickCell(int row, int column) {
    // A double click during an edit is swallowed: it could add a second blank row or replace the
    // choice_ that the open drop-down refers to.
    if (list_.IsEditing() || list_.IsChoosing()) return true;
    const int type = ScreenType();
    // A negative row asks for a new record, whether it comes from a double click below the rows or
    // from OnNew.
    if (row < 0) {
        if (!MayStartNewRow(type)) return true;
        if (type == SCREEN_REGULAR_SUBJECT_INFO) {
            // A new subject starts from a subject name chosen in the new row.
            choice_ = NewSubjectChoices();
            if (choice_.items.empty()) {
                CurrentHost().ShowText("科目名称が登録されていません。", "普通科目情報設定",
                                       MessageIcon::kInformation);
                return true;
            }
            // One empty cell for each column; the row goes into the list alone, so the next
            // FillRows removes it unless a record was made.
            const std::vector<std::string> empty(MasterColumns(type).size());
            const int added = list_.AddRow(empty, 0);
            if (added < 0) return true;
            // Set before the drop-down opens, so that StoreChoice finds it however soon the choice
            // comes back.
            newRow_ = true;
            list_.BeginChoice(added, 0, choice_.items, 0);
            return true;
        }
        const std::vector<std::string> empty(MasterColumns(type).size());
        const int added = list_.AddRow(empty, 0);
        if (added < 0) return true;
        newRow_ = true;
        // Enter on the row left empty is a name that could not be made: told.
        list_.reportUnchangedEdit = true;
        list_.BeginEdit(added, MasterNameColumn(type));
        return true;
    }
    const int record = RecordOfRow(row);
    if (record < 0) return true;
    switch (MasterCellAction(type, record, column)) {
        case CellAction::kEditBox:
            list_.BeginEdit(row, column);
            break;
        case CellAction::kCombo:
            // choice_ is filled here and kept as a member because StoreChoice needs it after this
            // call has returned.
            if (MasterComboItems(type, record, column, &choice_))
                list_.BeginChoice(row, column, choice_.items, choice_.selected);
            break;
        case CellAction::kAttributeDialog: {
            CTimetableAttrDlg dialog;
            dialog.m_gridKind = AttrGridKindOf(type);
            dialog.m_entityIndex = record;
            dialog.DoModal(hwnd());
            NoteAttributeGridClosed(type);
            // Refilled whatever way the dialog was closed, since its result is not looked at. No
            // cell edit is open here, so the fill need not be posted.
            FillRows();
            break;
        }
        case CellAction::kSubjectAttributeDialog: {
            CSubjectAttributeDlg dialog;
            dialog.m_attrValue = MasterSubjectAttribute(type, record);
            if (dialog.DoModal(hwnd()) == IDOK)
                StoreMasterSubjectAttribute(type, record, dialog.m_result);
            FillRows();
            break;
        }
        case CellAction::kToggle:
            if (ToggleMasterCell(type, record, column)) FillRows();
            break;
        case CellAction::kDetailScreen:
            if (type == kSpecialSubjectScreen) OpenSpecialSubjectDetail(hwnd(), record);
            // The elective group screen is given a position one lower than the record: record 3
            // opens as 2. The other detail screens take the record as it is.
            if (type == SCREEN_ELECTIVE_GROUP_INFO) OpenElectiveGroupDetail(hwnd(), record - 1);
            if (type == SCREEN_COURSE_INFO) OpenCourseDetail(hwnd(), record);
            if (type == SCREEN_STUDENT_INFO) OpenStudentSubjects(hwnd(), record);
            break;
        default:
            break;
    }
    return true;
}

void CMasterListView::OnNew() {
    OnDoubleClickCell(-1, 0);
}

void CMasterListView::OnDelete(bool byKey) {
    const int row = list_.SelectedRow();
    const int record = RecordOfRow(row);
    if (record < 0) return;
    // byKey tells the Delete key from the menu command and is passed on; the rows are loaded again
    // only if the deletion is reported as done.
    if (DeleteMasterRecord(ScreenType(), record, byKey)) FillRows();
}

void CMasterListView::OnMove(bool up) {
    const int row = list_.SelectedRow();
    const int record = RecordOfRow(row);
    if (record < 0) return;
    // At either end of the list there is no neighbour, and other is then -1.
    const int other = RecordOfRow(up ? row - 1 : row + 1);
    int moved = record;
    if (!MoveMasterRecord(ScreenType(), record, other, up, &moved)) return;
    FillRows();
    // The moved record is looked up by the number MoveMasterRecord left in moved, so the selection
    // follows the record to its new row.
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        if (rows_[static_cast<std::size_t>(r)].record != moved) continue;
        list_.SelectRow(r);
        list_.EnsureVisible(r);
        break;
    }
}

void CMasterListView::OnHeadingClick(int column) {
    SortMasterRecords(ScreenType(), column, sortOrder_);
    // One flag serves all columns: the first click sorts with 1, the next with 0, even when it
    // falls on a different heading.
    sortOrder_ = sortOrder_ != 0 ? 0 : 1;
    FillRows();
}

void CMasterListView::OnImportNames() {
    // The import refills at once, which would clear the rows beneath an open edit or drop-down.
    if (list_.IsEditing() || list_.IsChoosing()) return;
    if (!MayImportNameCsv(ScreenType())) return;
    const std::optional<std::string> path = ChooseNameFileToRead(hwnd());
    if (!path) return;
    ImportNameCsv(ScreenType(), *path);
    FillRows();
    list_.Focus();
}

void CMasterListView::OnExportNames() {
    // Both checks come before the file dialog, so no file is asked for when there is nothing to
    // write.
    if (!MayExportNameCsv(ScreenType()) || !HasNamesToExport(ScreenType())) return;
    const std::optional<std::string> path = ChooseNameFileToWrite(hwnd());
    if (path) ExportNameCsv(ScreenType(), *path);
}

std::string CMasterListView::DocumentTitle() const {
    const kvr::ScreenType* screen = FindScreenType(ScreenType());
    return screen != nullptr ? screen->caption : "";
}

}  // namespace kvr::master_ui
