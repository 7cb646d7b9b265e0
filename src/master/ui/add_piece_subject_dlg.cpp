/*
 * Runs a dialog that alternates between two states, picking a subject and confirming it. A click
 * on a subject moves from ShowPickState to ShowChosenState, with the class list beside it when the
 * subject needs one. Registering hands the subject and the flagged classes to AddPieces, then
 * returns to picking, as cancelling the choice does. Chosen classes live in a flag array shared by
 * the whole program, so they are cleared on opening and whenever the dialog goes back to picking.
 */
#include "master/ui/add_piece_subject_dlg.h"

#include <string>
#include <utility>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "app_rules/row_flags.h"
#include "base/screen_types.h"
#include "controls/list_scroll_message.h"
#include "data/tables.h"
#include "framework/window_ops.h"
#include "master/piece_adding.h"
#include "master/piece_detail.h"
#include "master/subject_pick_rows.h"
#include "master/ui/setup_metrics.h"
#include "pieces_ids.h"

namespace kvr::master_ui {

namespace {

// Classes are chosen in the program-wide flag array 0.
constexpr int kClassFlags = 0;

// The title of the window that holds the owner view, used as the caption of the request. It is
// empty when there is no owner or no parent.
std::string OwnerTitle(HWND owner) {
    const fw::WindowRef frame = owner != nullptr ? fw::WindowRef(owner).Parent() : fw::WindowRef();
    return frame ? frame.GetText() : std::string();
}

}  // namespace

// Any mode outside the four special and split ones gets the title for ordinary subjects.
const char* AddPieceDialogTitle(int mode) {
    switch (mode) {
        case kAddSpecialForTeacher:
        case kAddSpecialForClass:
            return "追加（特別科目）";
        case kAddSplitForTeacher:
        case kAddSplitForClass:
            return "追加（分割授業科目）";
        default:
            return "追加（普通科目）";
    }
}

CAddPieceSubjectDlg::CAddPieceSubjectDlg(HWND owner, int screenType, int mode,
                                         std::function<void()> added)
    : fw::Dialog(IDD_ADD_PIECE_SUBJECT),
      owner_(owner),
      screenType_(screenType),
      mode_(mode),
      added_(std::move(added)) {}

bool CAddPieceSubjectDlg::OnInitDialog() {
    SetText(AddPieceDialogTitle(mode_));
    SetListTableMode(subjects_, PickModeOfAddMode(mode_));
    // g_pieceDetailRow is a teacher's row in the teacher modes and a class's row in the others, so
    // it may filter by teacher only here.
    if (IsTeacherAddMode(mode_)) subjects_.SetTeacherFilter(g_pieceDetailRow);
    const SetupMetrics m = MeasureSetupFont(hwnd());
    subjects_.top = m.rowHeight;
    subjects_.left = m.charWidth;
    classes_.SetMode(CODELIST_CLASS);
    classes_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    // The array may still hold flags from another use, which would otherwise appear as classes
    // already chosen.
    ClearRowFlags(kClassFlags);
    classes_.top = m.rowHeight;
    classes_.left = 53 * m.charWidth;
    subjectBar_.Attach(Item(IDC_PIECE_LIST_BAR));
    classBar_.Attach(Item(IDC_PIECE_CLASS_BAR));
    // Wide enough for both lists side by side.
    const RECT window = BoundsOnScreen();
    const RECT client = ClientRect();
    const int wantedClient = 67 * m.charWidth + fw::SystemMetric(SM_CXVSCROLL);
    // The window grows by what the client area lacks, which leaves room for the frame. A client
    // width of 500 where 600 is wanted makes a window of 516 into one of 616.
    if (client.right < wantedClient) {
        SetPosition(nullptr, 0, 0, window.right - window.left + wantedClient - client.right,
                    window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER);
    }
    // Centring and layout follow the resize because both depend on the final size.
    app::CenterWindowOnScreen(hwnd());
    LayoutLists();
    ShowPickState();
    return true;
}

void CAddPieceSubjectDlg::LayoutLists() {
    const RECT client = ClientRect();
    // Three text rows at the bottom are left free for the buttons.
    const int bottom = client.bottom - 3 * MeasureSetupFont(hwnd()).rowHeight;
    app::WithClientCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        if (IsSpecialPickMode(subjects_.mode))
            subjects_.LayoutSpecialSubjects(canvas, client.left, client.top, client.right, bottom,
                                            subjectBar_);
        else
            subjects_.LayoutSubjects(canvas, client.left, client.top, client.right, bottom,
                                     subjectBar_);
        classes_.SetAttr(LIST_ATTR_COLUMNS, 1);
        classes_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 0);
        classes_.SetHeadings(" クラス @");
        // The row count is set before Layout, which works out the list and its scroll bar.
        classes_.SetAttr(LIST_ATTR_ROWS, g_classCount);
        classes_.Layout(canvas, client.left, client.top, client.right, bottom, classBar_);
    });
}

// Back to choosing a subject: the class list and its bar disappear, and the close button stands
// alone as slot 0 of 1. The class flags are not touched here, so callers clear them first.
void CAddPieceSubjectDlg::ShowPickState() {
    chosen_ = false;
    classesShown_ = false;
    fw::WindowRef(classBar_.hwnd()).Hide();
    fw::WindowRef(Item(IDC_ADD_PIECE_REGISTER)).Hide();
    fw::WindowRef(Item(IDC_ADD_PIECE_CANCEL)).Hide();
    fw::WindowRef(Item(IDC_ADD_PIECE_CLOSE)).Show();
    app::PlaceBottomButton(hwnd(), Item(IDC_ADD_PIECE_CLOSE), 0, 1, 0);
    Redraw();
}

void CAddPieceSubjectDlg::ShowChosenState(bool needsClasses) {
    chosen_ = true;
    classesShown_ = needsClasses;
    fw::WindowRef(classBar_.hwnd()).Show(needsClasses ? SW_SHOW : SW_HIDE);
    const int ids[] = {IDC_ADD_PIECE_CLOSE, IDC_ADD_PIECE_REGISTER, IDC_ADD_PIECE_CANCEL};
    // The three buttons share the bottom edge, so the close button moves from its single place to
    // slot 0 of 3.
    for (int slot = 0; slot < 3; ++slot) {
        fw::WindowRef(Item(ids[slot])).Show();
        app::PlaceBottomButton(hwnd(), Item(ids[slot]), slot, 3, 0);
    }
    Redraw();
}

void CAddPieceSubjectDlg::Redraw() {
    Invalidate();
}

bool CAddPieceSubjectDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        subjects_.DrawHeader(canvas);
        subjects_.DrawRows(canvas);
        if (classesShown_) {
            classes_.DrawHeader(canvas);
            classes_.DrawRows(canvas);
            classes_.FillEmptyRows(canvas);
        }
    });
    return true;
}

// Subjects are tested before classes, so another subject can be picked while one is already
// chosen. Left clicks that hit nothing are still reported as handled.
bool CAddPieceSubjectDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = subjects_.HitTest(x, y);
    if (row >= 0) {
        const PieceSubject subject = PieceSubjectOf(mode_, subjects_.RecordOfRow(row, false));
        const bool needsClasses = NeedsClassChoice(mode_, subject);
        // On a class's screen that class always takes part, so it is flagged in advance. The
        // detail row counts from 1 and flag rows from 0: class 3 sets flag 2.
        if (needsClasses && !IsTeacherAddMode(mode_) && g_pieceDetailRow >= 1)
            classes_.SetRowFlag(g_pieceDetailRow - 1, 1);
        ShowChosenState(needsClasses);
        return true;
    }
    if (!classesShown_) return true;
    // The hit test moves the cursor; the flag is what the click changes.
    const int cls = classes_.HitTest(x, y);
    if (cls < 0) return true;
    // The screen's own class cannot be switched off.
    if (!IsTeacherAddMode(mode_) && cls == g_pieceDetailRow - 1) return true;
    classes_.SetRowFlag(cls, classes_.GetRowFlag(cls) != 0 ? 0 : 1);
    Redraw();
    return true;
}

bool CAddPieceSubjectDlg::OnVScroll(int code, int position, HWND control) {
    bool changed = controls::ScrollByHook(subjects_, subjectBar_, code, position, control);
    // The hidden class list is left out. Each list gets the control, so the message can be matched
    // to its own bar.
    if (classesShown_)
        changed |= controls::ScrollByHook(classes_, classBar_, code, position, control);
    if (changed) Redraw();
    return true;
}

// Turns flag rows into class numbers counted from 1: flags at rows 0 and 2 give 1 and 3.
std::vector<int> CAddPieceSubjectDlg::FlaggedClasses() const {
    std::vector<int> classes;
    for (int row = 0; row < g_classCount; ++row) {
        if (classes_.GetRowFlag(row) != 0) classes.push_back(row + 1);
    }
    return classes;
}

void CAddPieceSubjectDlg::OnRegister() {
    if (!chosen_) return;
    AddPiecesRequest request;
    request.mode = mode_;
    request.entity = g_pieceDetailRow;
    // The subject is read from the current row of the list, where the click left the cursor.
    request.record = subjects_.RecordOfRow(subjects_.currentRow, false);
    request.classChoiceShown = classesShown_;
    request.flaggedClasses = FlaggedClasses();
    const std::string caption = OwnerTitle(owner_);
    request.caption = caption;
    // A nonzero result keeps the choice and the flags in place, so the user can change the classes
    // and register again.
    if (AddPieces(request) != 0) return;
    // The owner is told while the dialog is still open; the focus then comes back here for the
    // next subject.
    if (added_) added_();
    Focus();
    ClearRowFlags(kClassFlags);
    ShowPickState();
}

void CAddPieceSubjectDlg::OnCancelChoice() {
    ClearRowFlags(kClassFlags);
    ShowPickState();
}

bool CAddPieceSubjectDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_ADD_PIECE_CLOSE:
            // Both the close button and the dialog's cancel end it without registering a pending
            // choice.
            EndDialog(IDOK);
            return true;
        case IDC_ADD_PIECE_REGISTER:
            OnRegister();
            return true;
        case IDC_ADD_PIECE_CANCEL:
            OnCancelChoice();
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::master_ui
