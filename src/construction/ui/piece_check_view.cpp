/*
 * Runs the piece checks once when the screen opens and keeps their results in abnormal_, from
 * which OnPaint draws the status cells. The row number ties together the label, button, status
 * cell and result. The buttons open modal detail dialogs, and only the consistency row is checked
 * again afterwards, since its dialog can delete pieces.
 */
#include "construction/ui/piece_check_view.h"

#include <memory>

#include "app/display_fonts.h"
#include "app/screen_opener.h"
#include "app/show_message.h"
#include "app/view_canvas.h"
#include "base/screen_types.h"
#include "construction/piece_checks.h"
#include "construction/special_subject_pieces.h"
#include "construction/ui/period_teacher_count_dlg.h"
#include "construction/ui/piece_check_dialogs.h"
#include "construction/ui/screen_metrics.h"
#include "construction/ui/student_selection_check.h"
#include "data/settings.h"
#include "framework/gdi_stock.h"
#include "framework/window_ops.h"
#include "piece_prep_ids.h"

namespace kvr::ui {

namespace {

constexpr Colour kPieceCheckBlue = MakeColour(0, 0, 255);
constexpr Colour kPieceCheckRed = MakeColour(255, 0, 0);
// "異常コマはありません。"
constexpr int kNoErrorPiecesMessage = 72;

// Indexed by row like kButtons; LayOut walks both up to kRows, so each needs that many entries.
constexpr int kLabels[] = {IDC_CHECK_LABEL_0, IDC_CHECK_LABEL_1, IDC_CHECK_LABEL_2,
                           IDC_CHECK_LABEL_3, IDC_CHECK_LABEL_4};
constexpr int kButtons[] = {IDC_CHECK_SHOW_0, IDC_CHECK_SHOW_1, IDC_CHECK_SHOW_2, IDC_CHECK_SHOW_3,
                            IDC_CHECK_SHOW_4};

}  // namespace

PieceCheckView::PieceCheckView() : app::CScreenView(IDD_PIECE_CHECK, SCREEN_PIECE_CHECK) {
    OnCommandId(IDC_CHECK_SHOW_0, [this] { OnShowConsistency(); });
    OnCommandId(IDC_CHECK_SHOW_1, [this] {
        CTeacherHoursCheckDlg dialog;
        dialog.DoModal(hwnd());
    });
    OnCommandId(IDC_CHECK_SHOW_2, [this] {
        CPeriodTeacherCountCheckDlg dialog;
        dialog.DoModal(hwnd());
    });
    OnCommandId(IDC_CHECK_SHOW_3, [this] {
        CClassDayTeacherCountCheckDlg dialog;
        dialog.DoModal(hwnd());
    });
    // The state callback reads highSchool_ each time it runs, so the button follows the value
    // OnInitialUpdate sets after this constructor.
    OnCommandId(
        IDC_CHECK_SHOW_4, [this] { OpenStudentSelectionCheck(hwnd()); },
        [this](fw::CommandState& state) { state.Enable(highSchool_); });
    OnCommandId(IDC_CHECK_EXIT, [this] { app::CloseScreenFrame(hwnd()); });
}

void PieceCheckView::OnInitialUpdate() {
    app::CScreenView::OnInitialUpdate();
    fw::WindowRef(Item(IDC_CHECK_EXIT)).Hide();
    // Set before anything else uses it: the student row, its check and HasStatus all depend on it.
    highSchool_ = g_schoolKind != kJuniorHighEdition;
    ShowStudentRow(highSchool_);
    LayOut();
    // Index 3 is left out: that row only opens a list, so its entry stays false and no status is
    // drawn for it.
    abnormal_[0] = HasPieceRowErrors();
    abnormal_[1] = CheckTeacherHours();
    abnormal_[2] = CheckTeachersPerPeriod();
    // In the junior high edition the && skips the student check and the entry stays false.
    abnormal_[4] = highSchool_ && CheckStudentSelections();
    BuildSpecialSubjectPieces();
    // Until this is set OnPaint draws no status, so no result shows before the checks have run.
    initialised_ = true;
    Invalidate();
}

void PieceCheckView::ShowStudentRow(bool shown) {
    fw::WindowRef(Item(IDC_CHECK_LABEL_4)).Show(shown ? SW_SHOW : SW_HIDE);
    fw::WindowRef(Item(IDC_CHECK_SHOW_4)).Show(shown ? SW_SHOW : SW_HIDE);
    fw::WindowRef(Item(IDC_CHECK_SHOW_4)).Enable(shown);
}

// Rows are 3 row heights apart and each item is one and a half high. With a row height of 16, the
// button and status cell of row 0 start at 24 and the label at 28; row 1 is 48 lower.
void PieceCheckView::LayOut() {
    const int cw = CharWidth();
    const int rh = RowHeight();
    for (int k = 0; k < kRows; ++k) {
        HWND label = Item(kLabels[k]);
        HWND button = Item(kButtons[k]);
        fw::WindowRef(label).SetFont(app::g_displayFont, false);
        fw::WindowRef(button).SetFont(app::g_displayFont, false);
        fw::WindowRef(label).Move(2 * cw, rh + rh / 2 + rh / 4 + 3 * rh * k, 40 * cw, rh * 3 / 2);
        fw::WindowRef(button).Move(53 * cw, rh * 3 / 2 + 3 * rh * k, 8 * cw, rh * 3 / 2);
        CPaintedButton& cell = cells_[k];
        const int top = (1 + 3 * k) * rh + rh / 2;
        // The right and bottom edges are given as the last pixel, hence the - 1: the cell covers
        // characters 44 to 49, and the button starts at 53.
        cell.SetRect(44 * cw, top, 44 * cw + 6 * cw - 1, top + rh * 3 / 2 - 1);
        cell.SetAttr(BUTTON_ATTR_BORDER, 1);
        cell.SetAttr(BUTTON_ATTR_EFFECT, 1);
        cell.SetAttr(BUTTON_ATTR_LOOK, 1);
        cell.SetColour(BUTTON_COLOUR_BACK, static_cast<Colour>(fw::SystemColour(COLOR_BTNFACE)));
    }
}

// Row 3 has no verdict, and row 4 has one only when highSchool_ is set. Any other number gives
// false, which keeps StatusText from indexing outside abnormal_.
bool PieceCheckView::HasStatus(int row) const {
    return row == 0 || row == 1 || row == 2 || (row == 4 && highSchool_);
}

std::string PieceCheckView::StatusText(int row) const {
    if (!HasStatus(row)) return {};
    return abnormal_[row] ? "異 常" : "正 常";
}

// A row without a status counts as not abnormal and gives blue.
Colour PieceCheckView::StatusColour(int row) const {
    return IsAbnormal(row) ? kPieceCheckRed : kPieceCheckBlue;
}

bool PieceCheckView::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        if (!initialised_) return;
        for (int row = 0; row < kRows; ++row) {
            if (!HasStatus(row)) continue;
            // Text and colour are set again at each paint, so a changed result needs only an
            // Invalidate to show.
            cells_[row].SetText(StatusText(row));
            cells_[row].SetColour(BUTTON_COLOUR_TEXT, StatusColour(row));
            cells_[row].Draw(canvas);
        }
    });
    return true;
}

// With no errors recorded a message replaces the empty list. Otherwise the check runs again after
// the dialog closes, so deleting the faulty pieces there can turn the row back to normal.
void PieceCheckView::OnShowConsistency() {
    if (!abnormal_[0]) {
        app::ShowMessage(kNoErrorPiecesMessage);
        return;
    }
    CPieceConsistencyCheckDlg dialog;
    dialog.DoModal(hwnd());
    abnormal_[0] = HasPieceRowErrors();
    Invalidate();
}

}  // namespace kvr::ui
