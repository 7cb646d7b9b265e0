/*
 * Connects the menu commands, mouse and scroll bars of the exam grid to board_, which holds the
 * state on show. Input becomes a board call, often with a modal dialog in between, and Refresh
 * then limits the scroll position, places the bars and asks for a repaint. The geometry is not
 * stored but computed from the current client area at each use. Commands and double-clicks run
 * between codes.Follow and codes.Capture, since the tables are shared with other screens. Printing
 * and preview work on the same board_.
 */
#include "exam/ui/exam_view.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app_rules/environment_file.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/exam_timetable.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "datasets/ui/timetable_file_dlg.h"
#include "display/ui/screen_printing.h"
#include "exam/exam_slots.h"
#include "exam/supervision_counters.h"
#include "exam/ui/exam_date_dlg.h"
#include "exam/ui/exam_display_dlg.h"
#include "exam/ui/exam_pick_dlg.h"
#include "exam/ui/supervision_condition_dlg.h"
#include "exam/ui/supervision_count_dlg.h"
#include "exam_ids.h"
#include "framework/message_line.h"
#include "framework/scroll_bar_control.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"

namespace kvr::exam_ui {

namespace {

// The file manager's exam modes.
constexpr int kDeleteExamFile = 6;
constexpr int kSaveExamFile = 7;
constexpr int kLoadExamFile = 8;

// Only a released thumb counts as a thumb step. SB_THUMBTRACK, sent while dragging, falls under
// kOther together with SB_ENDSCROLL and the remaining codes.
exam::ScrollStep StepOf(int code) {
    switch (code) {
        case SB_LINEUP:
            return exam::ScrollStep::kLineBack;
        case SB_LINEDOWN:
            return exam::ScrollStep::kLineForward;
        case SB_PAGEUP:
            return exam::ScrollStep::kPageBack;
        case SB_PAGEDOWN:
            return exam::ScrollStep::kPageForward;
        case SB_THUMBPOSITION:
            return exam::ScrollStep::kThumbEnd;
        default:
            return exam::ScrollStep::kOther;
    }
}

}  // namespace

CExamView::CExamView() : CScreenView(IDD_EXAM_TIMETABLE, SCREEN_EXAM_TIMETABLE) {
    // Reads the slot count at each state update, so the delete and clear commands follow slots as
    // they come and go.
    const auto slotsExist = [](fw::CommandState& state) { state.Enable(g_examSlotCount > 0); };
    OnCommandId(ID_EXAM_LOAD, [this] { OnLoad(); });
    OnCommandId(ID_EXAM_SAVE, [this] { OnSave(); });
    OnCommandId(ID_EXAM_DELETE_FILE, [this] { OnDeleteFile(); });
    OnCommandId(ID_EXAM_CONDITIONS, [this] { OnConditions(); });
    OnCommandId(ID_EXAM_UPDATE_COUNTS, [this] {
        if (board_.UpdateResults()) Refresh();
    });
    OnCommandId(ID_EXAM_INSERT_SLOT, [this] { OnInsertSlot(); });
    OnCommandId(
        ID_EXAM_DELETE_SLOT,
        [this] {
            if (board_.DeleteCurrentSlot()) Refresh();
        },
        slotsExist);
    OnCommandId(
        ID_EXAM_CLEAR,
        [this] {
            board_.ClearCurrentCell();
            Refresh();
        },
        slotsExist);
    OnCommandId(ID_EDIT_COPY, [this] { OnCopy(); });
    OnCommandId(ID_EDIT_PASTE, [this] {
        board_.Paste();
        Refresh();
    });
    OnCommandId(ID_EXAM_DISPLAY, [this] { OnDisplayOptions(); });
    // The check marks of the two row commands are derived from board_.rows rather than kept
    // separately, so they cannot drift from what the grid shows.
    OnCommandId(
        ID_EXAM_ROWS_CLASSES, [this] { SetRows(exam::ExamRows::kClasses); },
        [this](fw::CommandState& state) {
            state.SetCheck(board_.rows == exam::ExamRows::kClasses);
        });
    OnCommandId(
        ID_EXAM_ROWS_TEACHERS, [this] { SetRows(exam::ExamRows::kTeachers); },
        [this](fw::CommandState& state) {
            state.SetCheck(board_.rows == exam::ExamRows::kTeachers);
        });
    OnCommandId(ID_FILE_PRINT, [this] { OnPrint(); });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] { OnPrintPreview(); });
}

void CExamView::OnInitialUpdate() {
    CScreenView::OnInitialUpdate();
    board_.Open(g_nameDisplayLength);
    // Set only after Open, because Refresh measures the board and does nothing until this flag is
    // true.
    initialised_ = true;
    Refresh();
}

exam::ExamGeometry CExamView::Geometry() const {
    const RECT client = ClientRect();
    return exam::ComputeExamGeometry(board_, app::g_charWidth, app::g_rowHeight, client.right,
                                     client.bottom);
}

void CExamView::Refresh() {
    // A size message can arrive while the window is still being created, before the board is open.
    if (!initialised_) return;
    const exam::ExamGeometry g = Geometry();
    // Rows may have gone or the window may have grown since the last call: a first row of 30 with
    // a maximum of 12 becomes 12. This has to precede the scroll bar calls, which take the
    // corrected values.
    board_.firstRow = std::min(board_.firstRow, exam::MaxFirstRow(g, board_));
    board_.firstSlot = std::min(board_.firstSlot, exam::MaxFirstSlot(g));
    const RECT client = ClientRect();
    const int bar = fw::SystemMetric(SM_CXVSCROLL);
    const int barHeight = fw::SystemMetric(SM_CYHSCROLL);
    fw::WindowRef vertical(Item(IDC_EXAM_VSCROLL));
    fw::WindowRef horizontal(Item(IDC_EXAM_HSCROLL));
    // Each bar stops short of the other, leaving the corner free: with a client width of 800 and a
    // bar of 17, the vertical bar starts at 783 and the horizontal one is 783 wide.
    vertical.Move(client.right - bar, 0, bar, client.bottom - barHeight);
    horizontal.Move(0, client.bottom - barHeight, client.right - bar, barHeight);
    // With a page size of 0 the thumb can travel to the very end of the range, so its position is
    // directly the index of the first row.
    fw::ScrollBarControl(Item(IDC_EXAM_VSCROLL))
        .SetRangePageAndPosition(0, exam::MaxFirstRow(g, board_), 0, board_.firstRow);
    fw::ScrollBarControl(Item(IDC_EXAM_HSCROLL))
        .SetRangePageAndPosition(0, exam::MaxFirstSlot(g), 0, board_.firstSlot);
    Invalidate();
}

bool CExamView::OnSize(UINT type, int width, int height) {
    Refresh();
    return app::CScreenView::OnSize(type, width, height);
}

bool CExamView::OnCommand(int id, int code, HWND control) {
    // Another screen may have deleted or reordered records meanwhile.
    board_.codes.Follow();
    const bool handled = app::CScreenView::OnCommand(id, code, control);
    // Runs after the handler, and so after any modal dialog it opened, to take in the board as the
    // command left it.
    board_.codes.Capture();
    return handled;
}

bool CExamView::OnPaint() {
    board_.codes.Follow();
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        const exam::ExamGeometry g = Geometry();
        exam::PaintExamGrid(canvas, g, board_, exam::ScreenBlock(g, board_));
    });
    return true;
}

bool CExamView::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    board_.codes.Follow();
    const exam::ExamHit hit = exam::HitTestExam(Geometry(), board_, x, y);
    // Windows sends WM_LBUTTONDOWN before WM_LBUTTONDBLCLK, so Click has already handled the first
    // press when a double-click gets here.
    if (message == WM_LBUTTONDOWN) {
        board_.Click(hit);
        Invalidate();
        return true;
    }
    DoubleClick(hit);
    board_.codes.Capture();
    return true;
}

// The board names the action, the view opens the matching dialog and hands the result back to the
// board. A cancelled dialog returns before any such call.
void CExamView::DoubleClick(const exam::ExamHit& hit) {
    const exam::ExamAction action = board_.DoubleClick(hit);
    // Requested before the dialog opens, so that the grid behind it can show what the double-click
    // changed.
    Invalidate();
    switch (action) {
        case exam::ExamAction::kLabelSlot:
        case exam::ExamAction::kAppendSlot: {
            CExamDateDlg dialog;
            // Only an existing slot has a label to start from; a slot to be appended begins with
            // an empty one. The cut to 8 bytes matches the limit of the edit box.
            if (action == exam::ExamAction::kLabelSlot)
                dialog.label = exam::SlotLabel(board_.currentSlot).substr(0, 8);
            if (dialog.DoModal(hwnd()) != IDOK) return;
            if (action == exam::ExamAction::kLabelSlot) {
                board_.LabelCurrentSlot(dialog.label);
            } else {
                board_.AppendSlot(dialog.label);
            }
            break;
        }
        case exam::ExamAction::kPickSubject:
        case exam::ExamAction::kPickSupervisor:
        case exam::ExamAction::kPickClass: {
            const int kind = action == exam::ExamAction::kPickSubject      ? exam::kPickSubjects
                             : action == exam::ExamAction::kPickSupervisor ? exam::kPickTeachers
                                                                           : exam::kPickClasses;
            CExamPickDlg dialog(kind);
            if (dialog.DoModal(hwnd()) != IDOK) return;
            if (action == exam::ExamAction::kPickSubject) {
                board_.PickSubject(dialog.picked);
            } else {
                // Supervisor and class picks share this call. The picked value is a position in
                // the table of the kind chosen above.
                board_.PickLowerLine(dialog.picked);
            }
            break;
        }
        case exam::ExamAction::kEditCounters: {
            // The row is used directly as a teacher index, so kEditCounters presupposes a hit on a
            // teacher row.
            const TeacherRec& teacher = g_teachers[hit.row];
            CSupervisionCountDlg dialog(teacher.supervision[exam::kExamResults],
                                        teacher.supervision[exam::kExamAnnual]);
            if (dialog.DoModal(hwnd()) != IDOK) return;
            board_.SetCounters(hit.row, dialog.results, dialog.annual);
            break;
        }
        case exam::ExamAction::kNone:
            return;
    }
    Refresh();
}

bool CExamView::OnVScroll(int code, int position, HWND) {
    const exam::ExamGeometry g = Geometry();
    const int next = exam::ScrollTo(board_.firstRow, StepOf(code), position, g.visibleRows,
                                    exam::MaxFirstRow(g, board_));
    // A step that leads nowhere, such as one that yields the same first row, causes no layout or
    // repaint.
    if (next != board_.firstRow) {
        board_.firstRow = next;
        Refresh();
    }
    return true;
}

bool CExamView::OnHScroll(int code, int position, HWND) {
    const exam::ExamGeometry g = Geometry();
    const int next = exam::ScrollTo(board_.firstSlot, StepOf(code), position, g.visibleSlots,
                                    exam::MaxFirstSlot(g));
    if (next != board_.firstSlot) {
        board_.firstSlot = next;
        Refresh();
    }
    return true;
}

void CExamView::OnInsertSlot() {
    // Tested before the dialog opens, so that no label is typed for an insertion that cannot
    // happen.
    if (board_.currentSlot < 0) {
        CurrentHost().ShowText("挿入できませんでした。", exam::kExamCaption,
                               MessageIcon::kInformation);
        return;
    }
    CExamDateDlg dialog;
    if (dialog.DoModal(hwnd()) != IDOK) return;
    if (board_.InsertSlot(dialog.label)) Refresh();
}

void CExamView::OnLoad() {
    if (g_examModified == 1 &&
        !CurrentHost().AskYesNo("試験時間割が保存されていません。 このまま読み込みしますか。",
                                exam::kExamCaption))
        return;
    datasets::CTimetableFileDlg dialog(kLoadExamFile);
    if (dialog.DoModal(hwnd()) != IDOK) return;
    // The file dialog is not given board_, so the board must be told of the new timetable before
    // Refresh measures it.
    board_.Reloaded();
    Refresh();
}

void CExamView::OnSave() {
    datasets::CTimetableFileDlg dialog(kSaveExamFile);
    dialog.DoModal(hwnd());
}

void CExamView::OnDeleteFile() {
    datasets::CTimetableFileDlg dialog(kDeleteExamFile);
    dialog.DoModal(hwnd());
}

void CExamView::OnConditions() {
    CSupervisionConditionDlg dialog;
    // The dialog works on its own copy; only OK writes it back.
    dialog.conditions = board_.conditions;
    if (dialog.DoModal(hwnd()) != IDOK) return;
    board_.conditions = dialog.conditions;
    Refresh();
}

void CExamView::OnDisplayOptions() {
    CExamDisplayDlg dialog;
    // The copy matters here because the spin buttons change dialog.options at once, even if the
    // user then cancels.
    dialog.options = board_.options;
    if (dialog.DoModal(hwnd()) != IDOK) return;
    board_.options = dialog.options;
    Refresh();
}

void CExamView::OnCopy() {
    const std::string prompt = board_.Copy();
    // An empty prompt means there is nothing to show on the message line.
    if (!prompt.empty()) fw::ShowMessageLine(prompt);
}

void CExamView::SetRows(exam::ExamRows rows) {
    board_.SetRows(rows);
    // Classes and teachers differ in number, so the first row may have to be limited again after
    // the switch.
    Refresh();
}

void CExamView::OnPrint() {
    if (!CurrentHost().AskYesNo("印字してもよろしいですか。", exam::kExamCaption)) return;
    // printer_ refers to board_ itself, so the printout follows the current row mode and display
    // options.
    display::PrintScreen(hwnd(), printer_, L"試験時間割");
}

void CExamView::OnPrintPreview() {
    display::PreviewScreen(hwnd(), preview_, printer_, L"試験時間割");
}

}  // namespace kvr::exam_ui
