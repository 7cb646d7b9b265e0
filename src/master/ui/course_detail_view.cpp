/*
 * Shows one course with its name, its subject count and a table of the elective subjects marked by
 * membership. The view keeps no row number: Head looks the course up by g_shownCourseCode each
 * time, so the values stay right when courses move. LayoutList takes a copy of the subject rows,
 * and painting compares that copy with the current rows before it draws. Adding and renaming run
 * in dialogs, after which the values are read again.
 */
#include "master/ui/course_detail_view.h"

#include <memory>

#include "app/main_frame.h"
#include "app/screen_opener.h"
#include "app/view_canvas.h"
#include "app_rules/screen_entry.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "data/tables.h"
#include "kvr2014_ids.h"
#include "master/course_detail.h"
#include "master/elective_subject_cells.h"
#include "master/ui/course_name_dlg.h"
#include "master/ui/panel_labels.h"
#include "master/ui/pick_subject_dlg.h"
#include "master/ui/setup_metrics.h"
#include "master/ui/student_subjects_view.h"

namespace kvr::master_ui {

namespace {

constexpr int kScreenType = SCREEN_COURSE_DETAIL;
constexpr int kOpenListCommand = 32861;
// Nine widths for the nine headings, each of which ends with @. RowTexts must give its texts in
// the same order, the mark first.
constexpr int kWidths[9] = {3, 20, 3, 20, 8, 8, 3, 3, 3};
constexpr const char* kHeadings = "選&択@科目名@略&号@選択群名@先  生@教  室@ｸﾗｽ&数@連&続@単&位@";
constexpr const char* kCaption = "コース情報詳細表示";

}  // namespace

CCourseDetailView::CCourseDetailView()
    : CElectiveSubjectsScreen(IDD_COURSE_DETAIL, kScreenType, "コースのソート") {
    SetReturnCommand(kOpenListCommand);
    OnCommandId(ID_ADD_SUBJECTS, [this] { OnAddSubjects(); });
    OnCommandId(ID_COURSE_RENAME, [this] { OnRename(); });
    // The delete command does nothing on this screen and is shown disabled.
    OnCommandId(
        ID_RECORD_DELETE, [] {}, [](fw::CommandState& state) { state.Enable(false); });
}

// A result below 1 means there is no such course, which OnAddSubjects and OnRename check before
// they go on.
int CCourseDetailView::Head() const {
    return FindCourseHead(g_shownCourseCode);
}

void CCourseDetailView::LayoutLabels() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    const int w = m.charWidth, h = m.rowHeight;
    // The box ends three and a half text rows down. LayoutList starts the table at row four, so a
    // taller box would run into it.
    box_.SetRect(w, h / 2, w * 43, h / 2 + h * 3);
    box_.look = 1;
    const struct {
        const char* text;
        int from, to;
    } labels[2] = {{"コース名", 2, 10}, {"科目数", 32, 38}};
    // Start and end columns in character widths. Each value begins one character after its caption
    // ends: the name at 11 after a caption ending at 10.
    const int values[2][2] = {{11, 32}, {38, 42}};
    for (std::size_t k = 0; k < 2; ++k) {
        SetPanelCaption(labels_[k], w * labels[k].from, h, w * labels[k].to, h * 2, labels[k].text);
        SetPanelValue(values_[k], w * values[k][0], h, w * values[k][1], h * 2);
    }
}

void CCourseDetailView::UpdateValues() {
    const int head = Head();
    values_[0].SetText(CourseNameValue(head));
    values_[1].SetText(CourseMemberCountValue(head));
}

void CCourseDetailView::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    RECT client = ClientRect();
    // This copy fixes which subject a table row stands for until the next layout, and OnPaint
    // compares against it.
    subjects_ = ElectiveSubjectRows();
    table_.SetAttr(LIST_ATTR_TOP, m.rowHeight * 4);
    table_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    table_.SetAttr(LIST_ATTR_COLUMNS, 9);
    for (int j = 0; j < 9; ++j) table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kWidths[j], j);
    table_.SetHeadings(kHeadings);
    // The number of rows must be known before Layout sets up the scroll bar.
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(subjects_.size()));
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        table_.Layout(canvas, 0, 0, 0, client.bottom - m.rowHeight * 4, bar_);
    });
}

std::vector<std::string> CCourseDetailView::RowTexts(int row) const {
    std::vector<std::string> texts;
    // A row outside the table gives no texts, and the paint loop then draws no cells for it.
    if (row < 0 || row >= static_cast<int>(subjects_.size())) return texts;
    const int subject = subjects_[static_cast<std::size_t>(row)];
    texts.push_back(CourseSubjectMark(Head(), subject));
    for (const std::string& cell : MakeElectiveSubjectCells(subject)) texts.push_back(cell);
    return texts;
}

bool CCourseDetailView::OnPaint() {
    EnterScreenType(kScreenType);
    // Other screens may have changed the subjects while this one stood.
    if (ElectiveSubjectRows() != subjects_) LayoutList();
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        box_.Draw(canvas);
        // The values are read again at every paint, so a changed name or count appears without a
        // separate notice.
        UpdateValues();
        for (std::size_t k = 0; k < 2; ++k) {
            labels_[k].Draw(canvas);
            values_[k].Draw(canvas);
        }
        table_.DrawHeader(canvas);
        // Draws from the first visible row and stops at the end of the table or of the visible
        // part, whichever comes first. FillEmptyRows handles the rest.
        for (int row = table_.firstRow;
             row < table_.rowCount && row < table_.firstRow + table_.visibleRows; ++row) {
            const std::vector<std::string> texts = RowTexts(row);
            for (int j = 0; j < 9 && j < static_cast<int>(texts.size()); ++j)
                table_.DrawCell(canvas, j, row, texts[static_cast<std::size_t>(j)]);
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

void CCourseDetailView::ToggleSubject(int subject) {
    ToggleCourseSubject(subject);
}

// Called by the picker while it is still open, so the list behind it follows each addition.
void CCourseDetailView::OnSubjectAdded() {
    table_.UpdateScrollRange(bar_);
    UpdateValues();
    Invalidate(false);
}

void CCourseDetailView::OnAddSubjects() {
    const int head = Head();
    if (head < 1) return;
    // The course table must have room before the picker opens; a full table gives a message
    // instead.
    if (g_courseCount >= g_maxCourses) {
        CurrentHost().ShowText("これ以上は設定できません。", kCaption, MessageIcon::kInformation);
        return;
    }
    CPickSubjectDlg picker(hwnd(), kScreenType, head, [this] { OnSubjectAdded(); });
    picker.SetOpeningPlace(MeasureSetupFont(hwnd()).charWidth * 38, 0);
    picker.Run();
    UpdateValues();
    Invalidate(false);
}

void CCourseDetailView::OnRename() {
    const int head = Head();
    if (head < 1) return;
    CCourseNameDlg dialog(CourseNameValue(head));
    dialog.DoModal(hwnd());
    // The values are read again however the dialog ended, since its result is not examined.
    UpdateValues();
    Invalidate();
}

std::string CCourseDetailView::DocumentTitle() const {
    return kCaption;
}

void OpenCourseDetail(HWND listView, int row) {
    // The course is settled before the screen changes, because the new view takes no course
    // argument and reads g_shownCourseCode.
    if (!ShowCourseOfRow(row)) return;
    app::ReplaceScreen(listView, kScreenType);
}

}  // namespace kvr::master_ui
