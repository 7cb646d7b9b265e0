/*
 * Shows one student's details above a table of the elective subjects, with a mark for each choice
 * and the number of choosers. The student is held as g_shownStudentCode and looked up again
 * through Head() by whatever needs the row, so a renumbering of the student table cannot leave a
 * stale row here. LayoutList stores the subject rows in subjects_, and RowTexts and OnPaint index
 * that vector by table row. The row count set in the table must therefore equal its size, which
 * OnPaint ensures by laying the list out again when the electives have changed. Renaming and
 * setting from the course both end by refreshing the values and repainting.
 */
#include "master/ui/student_subjects_view.h"

#include <map>

#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "data/name_dictionary.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "kvr2014_ids.h"
#include "master/elective_subject_cells.h"
#include "master/student_subjects.h"
#include "master/ui/name_record_dlg.h"
#include "master/ui/panel_labels.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr int kStudentSubjectsScreenType = SCREEN_STUDENT_SUBJECTS;
constexpr int kStudentSubjectsOpenListCommand = 32862;
// One width for each of the ten @-ended headings below: the mark, eight subject cells, then the
// chooser count. Columns, headings and the cells drawn in OnPaint must keep the same order.
constexpr int kWidths[10] = {3, 20, 3, 20, 8, 8, 3, 3, 3, 4};
constexpr const char* kHeadings =
    "選&択@科目名@略&号@選択群名@先  生@教  室@ｸﾗｽ&数@連&続@単&位@生徒&数@";

// Label and value cells in character widths, on line 0 (H..2H) or 1
// (2½H..3½H).
struct SubjectPanelCell {
    const char* label;
    // The from and to values are multiplied by the character width: a label from 2 to 8 spans
    // pixels 16 to 64 when a character is 8 pixels wide.
    int labelFrom, labelTo, valueFrom, valueTo, line;
};
// The order is shared with labels_, values_ and the six texts of StudentValues, which are matched
// by index alone. Moving an entry here without moving its text there would put a value beside the
// wrong label.
constexpr SubjectPanelCell kStudentSubjectsPanel[6] = {
    {"生徒名", 2, 8, 9, 30, 0}, {"性別", 31, 36, 38, 40, 0},   {"ｸﾗｽ名", 43, 48, 50, 58, 0},
    {"ｺｰｽ名", 2, 7, 10, 30, 1}, {"科目数", 31, 37, 37, 41, 1}, {"合計単位数", 42, 52, 53, 57, 1},
};

}  // namespace

CStudentSubjectsView::CStudentSubjectsView()
    : CElectiveSubjectsScreen(IDD_STUDENT_SUBJECTS, kStudentSubjectsScreenType, "科目のソート") {
    SetReturnCommand(kStudentSubjectsOpenListCommand);
    OnCommandId(ID_STUDENT_RENAME, [this] { OnRename(); });
    OnCommandId(ID_SET_FROM_COURSE, [this] { OnSetFromCourse(); });
}

// The row is 1-based, so callers read g_students[head - 1]; anything below 1 means there is no
// such student.
int CStudentSubjectsView::Head() const {
    return FindStudentHead(g_shownStudentCode);
}

std::string CStudentSubjectsView::ShownHead() const {
    // Students are named by their place among the heads.
    const int head = Head();
    // Continuation rows are skipped in the count. If rows 1 and 3 are heads and row 2 continues
    // row 1, a head at row 3 gives nth = 2. Without a student the loop does not run and the place
    // is 0.
    int nth = 0;
    for (int row = 1; row <= head; ++row) nth += IsStudentContRow(g_students[row - 1]) ? 0 : 1;
    return NamedRow(&RowMoves::students, head > 0 ? nth : 0);
}

void CStudentSubjectsView::LayoutLabels() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int w = m.charWidth, h = m.rowHeight;
    box_.SetRect(w, h / 2, w * 59, h / 2 + h * 4);
    box_.look = 1;
    for (std::size_t k = 0; k < labels_.size(); ++k) {
        const SubjectPanelCell& cell = kStudentSubjectsPanel[k];
        const int y = cell.line == 0 ? h : h * 5 / 2;
        SetPanelCaption(labels_[k], w * cell.labelFrom, y, w * cell.labelTo, y + h, cell.label);
        SetPanelValue(values_[k], w * cell.valueFrom, y, w * cell.valueTo, y + h);
    }
}

void CStudentSubjectsView::UpdateValues() {
    const std::array<std::string, 6> texts = StudentValues(Head());
    for (std::size_t k = 0; k < values_.size(); ++k) values_[k].SetText(texts[k]);
}

void CStudentSubjectsView::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    // Taken before the row count is set below, so that the table and the vector it indexes agree.
    subjects_ = ElectiveSubjectRows();
    table_.SetAttr(LIST_ATTR_TOP, m.rowHeight * 5);
    table_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    table_.SetAttr(LIST_ATTR_COLUMNS, 10);
    for (int j = 0; j < 10; ++j) table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kWidths[j], j);
    // The qualified calls here and at Layout run the base class's versions even if the table's own
    // class has others of the same name.
    table_.CListTable::SetHeadings(kHeadings);
    table_.SetAttr(LIST_ATTR_CURSOR_MODE, 1);
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(subjects_.size()));
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        table_.CListTable::Layout(canvas, 0, 0, 0, client.bottom - m.rowHeight * 11 / 2, bar_);
    });
}

// An out-of-range row gives an empty vector and leaves clash untouched. Otherwise there are ten
// texts in column order. The choosers are counted afresh on each call, so going through many rows
// this way repeats the pass over the students that OnPaint makes once.
std::vector<std::string> CStudentSubjectsView::RowTexts(int row, bool* clash) const {
    std::vector<std::string> texts;
    if (row < 0 || row >= static_cast<int>(subjects_.size())) return texts;
    const int subject = subjects_[static_cast<std::size_t>(row)];
    const StudentMark mark = StudentSubjectMark(Head(), subject);
    if (clash != nullptr) *clash = mark.clash;
    texts.push_back(mark.text);
    for (const std::string& cell : MakeElectiveSubjectCells(subject)) texts.push_back(cell);
    texts.push_back(FixedCount(ChoosersOf(CountChoosersBySubject(), subject), 4, " "));
    return texts;
}

bool CStudentSubjectsView::OnPaint() {
    EnterScreenType(kStudentSubjectsScreenType);
    // This comes before the drawing because the row loop indexes subjects_ up to table_.rowCount;
    // both are renewed together in LayoutList.
    if (ElectiveSubjectRows() != subjects_) LayoutList();
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        box_.Draw(canvas);
        // The texts are fetched again on each paint, so a changed choice shows in the count and
        // units without a separate update.
        UpdateValues();
        for (std::size_t k = 0; k < labels_.size(); ++k) {
            labels_[k].Draw(canvas);
            values_[k].Draw(canvas);
        }
        table_.DrawHeader(canvas);
        // One pass over the student table for every row's count.
        const std::map<std::string, int> choosers = CountChoosersBySubject();
        const int head = Head();
        // Stops at the end of the list or of the window, whichever comes first: with firstRow 10,
        // 20 visible rows and 25 rows in all, rows 10 to 24 are drawn.
        for (int row = table_.firstRow;
             row < table_.rowCount && row < table_.firstRow + table_.visibleRows; ++row) {
            const int subject = subjects_[static_cast<std::size_t>(row)];
            const StudentMark mark = StudentSubjectMark(head, subject);
            // The last argument is 0 for a mark that clashes and 1 for any other.
            table_.DrawMarkedCell(canvas, 0, row, mark.text, mark.clash ? 0 : 1);
            const ElectiveSubjectCells cells = MakeElectiveSubjectCells(subject);
            // The eight subject cells fill columns 1 to 8, since column 0 holds the mark and
            // column 9 the count.
            for (int j = 0; j < 8; ++j)
                table_.DrawCell(canvas, j + 1, row, cells[static_cast<std::size_t>(j)]);
            table_.DrawCell(canvas, 9, row, FixedCount(ChoosersOf(choosers, subject), 4, " "));
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

void CStudentSubjectsView::ToggleSubject(int subject) {
    ToggleStudentChoice(subject);
}

void CStudentSubjectsView::OnRename() {
    const int head = Head();
    // Without a student, g_students[head - 1] would be read before the start of the table.
    if (head < 1) return;
    CNameRecordDlg dialog;
    dialog.screenType = SCREEN_STUDENT_INFO;
    dialog.mode = 0;
    // The dialog works on a name dictionary position, not on a student row; a negative one means
    // the code has no entry, and the dialog is then not opened.
    dialog.position = FindNameDictEntry(g_students[head - 1].code, g_nameDictCount);
    if (dialog.position < 0) return;
    dialog.DoModal(hwnd());
    // The dialog's result is not examined, so values are refreshed after a cancel too.
    UpdateValues();
    Invalidate();
}

void CStudentSubjectsView::OnSetFromCourse() {
    // The question comes first because the student's choices are changed at once on a yes; any
    // other answer leaves them alone.
    if (!CurrentHost().AskYesNo("コースによる設定を行ってよろしいですか。", "コース情報")) return;
    SetChoicesFromCourse();
    UpdateValues();
    Invalidate(false);
}

std::string CStudentSubjectsView::DocumentTitle() const {
    return "生徒選択科目表示";
}

void OpenStudentSubjects(HWND listView, int row) {
    // The student is settled before the screen is replaced, because the new view finds its student
    // through g_shownStudentCode. When the row is refused, the list stays open.
    if (!ShowStudentOfRow(row)) return;
    app::ReplaceScreen(listView, kStudentSubjectsScreenType);
}

}  // namespace kvr::master_ui
