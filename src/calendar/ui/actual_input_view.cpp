/*
 * Shows a teacher's planned and held lessons per class and leads on to the week calendar, the unit
 * dialog and the term results. The choices and figures live in input_; the combo boxes and the
 * calendar change it, and painting asks it for each visible row again, so a repaint is enough to
 * show new figures. A change in the classes needs LayoutList as well, because the table keeps its
 * own row count. initialised_ brackets the working life of the view: layout, painting and the
 * write at the close do nothing outside it.
 */
#include "calendar/ui/actual_input_view.h"

#include <string>

#include "app/calendar_dlg.h"
#include "app/display_fonts.h"
#include "app/main_frame.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "calendar/ui/teacher_combo.h"
#include "calendar/ui/unit_actual_dlg.h"
#include "calendar_ids.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "framework/window_ops.h"
#include "hours/hours_over_spans.h"

namespace kvr::calendar_ui {

TermResultsHandOver g_termResultsHandOver;

namespace {

// One width per column, in the order of RowTexts and of the headings.
constexpr int kColumnWidths[6] = {10, 8, 8, 6, 6, 6};

// Turns a count of characters into pixels and cuts off the fraction. Until a character width is
// known it is taken as 8, so Across(14) is then 112.
int Across(double n) {
    return static_cast<int>(n * (app::g_charWidth > 0 ? app::g_charWidth : 8));
}
// The same for lines, with 16 as the stand-by height: Down(3) is then 48.
int Down(double n) {
    return static_cast<int>(n * (app::g_rowHeight > 0 ? app::g_rowHeight : 16));
}

}  // namespace

CActualInputView::CActualInputView() : PaintedListView(IDD_ACTUAL_INPUT, SCREEN_ACTUAL_INPUT) {
    OnCommandId(ID_TERM_RESULTS, [this] { OpenTermResults(); });
}

void CActualInputView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    input_.Open();
    teachers_.Attach(hwnd(), IDC_ACTUAL_TEACHER);
    subjects_.Attach(hwnd(), IDC_ACTUAL_SUBJECT);
    bar_.Attach(Item(IDC_ACTUAL_BAR));
    for (int id : {IDC_ACTUAL_TEACHER, IDC_ACTUAL_SUBJECT, IDC_ACTUAL_TEACHER_LABEL,
                   IDC_ACTUAL_SUBJECT_LABEL})
        app::SetControlDisplayFont(hwnd(), id);
    const int line = Down(1);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    fw::WindowRef(Item(IDC_ACTUAL_TEACHER_LABEL))
        .SetPosition(nullptr, Across(8), line, Across(6), line, flags);
    // The height given to a combo box includes its dropped list, hence twelve lines and not one.
    fw::WindowRef(Item(IDC_ACTUAL_TEACHER))
        .SetPosition(nullptr, Across(14), line - 2, Across(12), line * 12, flags);
    fw::WindowRef(Item(IDC_ACTUAL_SUBJECT_LABEL))
        .SetPosition(nullptr, Across(34), line, Across(6), line, flags);
    fw::WindowRef(Item(IDC_ACTUAL_SUBJECT))
        .SetPosition(nullptr, Across(40), line - 2, Across(24), line * 12, flags);
    fw::WindowRef(Item(IDC_ACTUAL_PICK_WEEK))
        .SetPosition(nullptr, Across(25), Down(3), Across(2), line + 4, flags);
    // The teachers come from input_, so this has to follow input_.Open().
    FillTeacherCombo(teachers_, input_);
    table_.SetAttr(LIST_ATTR_COLUMNS, 6);
    for (int k = 0; k < 6; ++k) table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, kColumnWidths[k], k);
    table_.SetHeadings("クラス@予定&時間数@実績&時間数@予定&累計@実績&累計@差異@");
    // Set only when the controls, the columns and the input are ready; a layout or paint that
    // arrives earlier returns at once. LayoutList tests it too, so it is set before that call.
    initialised_ = true;
    LayoutList();
}

void CActualInputView::LayoutList() {
    if (!initialised_) return;
    // The number of classes depends on the choices made, so it is taken anew at each layout.
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(input_.Classes().size()));
    table_.top = Down(5);
    table_.left = Across(1);
    const RECT client = ClientRect();
    app::WithClientCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        table_.Layout(canvas, client.left, client.top, client.right, client.bottom - Down(6), bar_);
    });
    Invalidate();
}

// A row outside the classes gives six empty texts, and input_.Row is not asked for it. The class
// name loses its trailing blanks, so "1-2  " becomes "1-2", and a name of blanks alone becomes
// empty.
std::array<std::string, 6> CActualInputView::RowTexts(int row) const {
    std::array<std::string, 6> texts;
    if (row < 0 || row >= static_cast<int>(input_.Classes().size())) return texts;
    const WeekResultRow values = input_.Row(row);
    texts[0] = input_.Classes()[static_cast<std::size_t>(row)];
    while (!texts[0].empty() && texts[0].back() == ' ') texts[0].pop_back();
    texts[1] = std::to_string(values.planned);
    texts[2] = std::to_string(values.actual);
    texts[3] = std::to_string(values.plannedTotal);
    texts[4] = std::to_string(values.actualTotal);
    texts[5] = std::to_string(values.difference);
    return texts;
}

bool CActualInputView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // The test sits inside the paint call, so a view that is not ready still goes through
        // PaintCanvas and only draws nothing.
        if (!initialised_) return;
        const CanvasRect label{Across(2), Down(3), Across(25), Down(3) + Down(1) + 4};
        // The old label is wiped first, or a shorter week text would leave the end of a longer one
        // standing. The box ends at column 25, where the week button begins.
        canvas.FillRect(label, 0xFFFFFF);
        canvas.Text(label.left + 2, label.top + 2, input_.WeekLabel(), 0xFF0000);
        table_.DrawHeader(canvas);
        const int rows = static_cast<int>(input_.Classes().size());
        // Ends at the last class or at the first row that no longer fits, whichever comes first.
        for (int row = table_.firstRow; row < rows && table_.IsRowVisible(row); ++row) {
            const std::array<std::string, 6> texts = RowTexts(row);
            for (int k = 0; k < 6; ++k)
                table_.DrawCell(canvas, k, row, texts[static_cast<std::size_t>(k)]);
        }
        table_.FillEmptyRows(canvas);
    });
    return true;
}

void CActualInputView::PickWeek() {
    app::CCalendarDlg calendar(hwnd());
    calendar.month = input_.week.month;
    // The school year begins in April, so January to March lie in the next calendar year: with
    // g_schoolYear 2024, month 2 opens in 2025 and month 4 in 2024.
    calendar.year = input_.week.month >= 4 ? g_schoolYear : g_schoolYear + 1;
    calendar.yearHalf = input_.week.month >= 4 ? 99 : 1;
    calendar.row = input_.week.weekOfMonth;
    calendar.week = input_.week.weekNumber;
    // Leaving the calendar without OK keeps the week as it was, and nothing is repainted.
    if (calendar.DoModal(hwnd()) != IDOK) return;
    input_.week = PickResultWeek(calendar.month, calendar.row, calendar.week);
    Invalidate();
}

void CActualInputView::OpenUnits(int row) {
    if (!input_.HasChoice() || row < 0) return;
    // Declared before the dialog, which works on it, so that it outlives the dialog. When Begin
    // refuses the row, no dialog opens.
    UnitResultSession session;
    app::WinHost host;
    if (!session.Begin(input_, row, host)) return;
    CUnitActualDlg dialog(input_, row, session);
    dialog.DoModal(hwnd());
    // Repaints however the dialog was closed, as its work may have changed the row's totals.
    Invalidate();
}

void CActualInputView::OpenTermResults() {
    if (!input_.HasChoice()) return;
    // The command carries only its id, so the copy must be in place before it is posted.
    g_termResultsHandOver = input_.HandOver();
    app::PostFrameCommand(ID_TERM_ACTUAL);
}

bool CActualInputView::OnCommand(int id, int code, HWND control) {
    if (id == IDC_ACTUAL_TEACHER || id == IDC_ACTUAL_SUBJECT) {
        // A choice counts only when the dropped list closes; the other notifications of the two
        // combo boxes are taken here and ignored.
        if (code == CBN_CLOSEUP) {
            const bool changed = id == IDC_ACTUAL_TEACHER
                                     ? input_.ChooseTeacher(teachers_.Selected())
                                     : input_.ChooseSubject(subjects_.Selected());
            // The subjects offered depend on the teacher, so a new teacher refills their list; a
            // new subject leaves it alone.
            if (changed && id == IDC_ACTUAL_TEACHER) {
                subjects_.Clear();
                for (const SubjectChoice& subject : input_.Subjects())
                    subjects_.AddItem(subject.text);
            }
            if (changed) {
                // The new class list may be shorter than the old one, so the scroll position and
                // the current row go back to the top before the layout.
                table_.firstRow = 0;
                table_.currentRow = 0;
                LayoutList();
            }
        }
        return true;
    }
    if (id == IDC_ACTUAL_PICK_WEEK) {
        PickWeek();
        return true;
    }
    return CScreenView::OnCommand(id, code, control);
}

void CActualInputView::OnDestroy() {
    // A view that never finished its set-up writes nothing. Clearing the flag after the write
    // keeps a late layout or paint from working on a view that is going away.
    if (initialised_) {
        FreeHoursNameCopy();
        app::WinHost host;
        if (!WriteActualFile(g_baseDir, host)) {
            host.ShowText(kActualWriteFailedAtClose, kActualCaption, MessageIcon::kInformation);
        }
    }
    initialised_ = false;
    CScreenView::OnDestroy();
}

void CActualInputView::FollowTeachers(const RowMoves& moves) {
    // Called before the test of initialised_, which it is handed, so it also hears of deletes
    // outside the working life of the view. A true result means the chosen teacher is gone, and
    // the subjects and the list position go too; otherwise the position stays.
    const bool lost = FollowTeacherCombo(teachers_, input_, moves, initialised_);
    if (!initialised_) return;
    if (lost) {
        subjects_.Clear();
        table_.firstRow = 0;
        table_.currentRow = 0;
    }
    LayoutList();
}

}  // namespace kvr::calendar_ui
