/*
 * Offers a list of subjects and adds the chosen one to the target the opener named, such as an
 * elective group. The register button and a double click both end in AddCurrentSubject, which
 * calls added_ after a successful add so that the opener can refresh. The dialog stays open after
 * each add, so several subjects can be taken in one visit. LayoutList sizes the window around the
 * list, and Place then positions it.
 */
#include "master/ui/pick_subject_dlg.h"

#include <algorithm>
#include <utility>

#include "app/view_canvas.h"
#include "base/help_topics.h"
#include "base/host.h"
#include "controls/list_scroll_message.h"
#include "data/span_sync.h"
#include "data/tables.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/member_pick.h"
#include "master/subject_pick_rows.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

constexpr int kMsgNoSubjects = 121;
constexpr int kVisibleRows = 15;

}  // namespace

CPickSubjectDlg::CPickSubjectDlg(HWND owner, int purpose, int target, std::function<void()> added)
    : fw::Dialog(IDD_PICK_SUBJECT),
      owner_(owner),
      purpose_(purpose),
      target_(target),
      added_(std::move(added)) {}

// Must be called before the dialog runs, since Place reads the values while it opens. Each
// coordinate counts by itself: one of 0 or less leaves that direction to the default.
void CPickSubjectDlg::SetOpeningPlace(int x, int y) {
    x_ = x;
    y_ = y;
}

bool CPickSubjectDlg::OnInitDialog() {
    SetText(purpose_ == SCREEN_ELECTIVE_GROUP_DETAIL ? "選択群情報設定" : "特別科目設定");
    bar_.Attach(Item(IDC_PICK_SUBJECT_BAR));
    // Goes before Place, which measures the window at the size set here.
    LayoutList();
    PlaceBottomButtons(hwnd(), MeasureSetupFont(hwnd()),
                       {IDC_PICK_SUBJECT_QUIT, IDC_PICK_SUBJECT_REGISTER});
    fw::WindowRef(Item(IDC_PICK_SUBJECT_REGISTER)).Enable(table_.rowCount > 0);
    Place();
    if (CountSubjectPickRows(kPickSubjects, 0, false) == 0)
        CurrentHost().ShowNumberedMessage(kMsgNoSubjects);
    return true;
}

void CPickSubjectDlg::LayoutList() {
    const SetupMetrics m = MeasureSetupFont(hwnd());
    table_.SetAttr(LIST_ATTR_TOP, m.rowHeight);
    table_.SetAttr(LIST_ATTR_LEFT, m.charWidth);
    WithSetupCanvas(hwnd(), [&](Canvas& canvas) {
        const FontMetrics f = canvas.Metrics();
        // With a font height of 16 and no external leading a line is 17 pixels; at a row height of
        // 20 the bottom is then 20 + 17 * 17 + 1 = 310, and the client area is 370 high.
        const int line = f.height + f.externalLeading + 1;
        // The list fills the client area but for three rows at the bottom.
        const int bottom = m.rowHeight + line * (kVisibleRows + 2) + 1;
        table_.LayoutPicker(canvas, 0, 0, 0, bottom, bar_, MarkedOnly());
        SizeClientArea(hwnd(), table_.left + table_.totalWidth + bar_.BarWidth() + m.charWidth,
                       bottom + 3 * m.rowHeight);
    });
}

// Beside the opener's list when it gives a place, else centred; kept 10
// pixels inside the screen and then moved 150 pixels right.
void CPickSubjectDlg::Place() {
    const RECT frame = BoundsOnScreen();
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int screenWidth = fw::SystemMetric(SM_CXSCREEN);
    const int screenHeight = fw::SystemMetric(SM_CYSCREEN);
    int x = (screenWidth - width) / 2;
    // On a screen 1920 wide, a window of 400 opened at 300 with a character width of 8 gets
    // min(308, 1510) = 308, and lands at 458 after the final shift.
    if (x_ > 0) x = std::min(x_ + MeasureSetupFont(hwnd()).charWidth, screenWidth - 10 - width);
    // A third of the spare height goes above the window: 600 spare pixels put it at 200.
    int y = (screenHeight - height) / 3;
    if (y_ > 0) y = std::min(y_, screenHeight - 10 - height);
    SetPosition(nullptr, x + 150, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool CPickSubjectDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SetupFont(hwnd()), [&](Canvas& canvas) {
        table_.DrawHeader(canvas);
        table_.DrawRows(canvas, MarkedOnly());
    });
    return true;
}

bool CPickSubjectDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = table_.HitTest(x, y);
    if (row < 0 || row >= table_.rowCount) return true;
    Invalidate(false);
    // A single press just repaints; the second press of a double click adds the subject as the
    // register button does.
    if (message == WM_LBUTTONDBLCLK) AddCurrentSubject();
    return true;
}

bool CPickSubjectDlg::OnVScroll(int code, int position, HWND control) {
    if (controls::ScrollByHook(table_, bar_, code, position, control)) Invalidate(false);
    return true;
}

void CPickSubjectDlg::AddCurrentSubject() {
    if (table_.rowCount <= 0) return;
    // The row is looked up with the same MarkedOnly setting as the layout and the drawing, so that
    // it stands for the subject shown there.
    const int subject = table_.RecordOfRow(table_.currentRow, MarkedOnly());
    // A result of 0 means the subject was added; any other leaves the opener untold.
    if (AddPickedMember(purpose_, target_, subject) == 0 && added_) added_();
    Focus();
}

bool CPickSubjectDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_PICK_SUBJECT_REGISTER:
            AddCurrentSubject();
            return true;
        case IDC_PICK_SUBJECT_QUIT:
        case IDCANCEL:
            // Quitting and cancelling both return IDOK: each subject was added when it was picked,
            // so nothing is left to confirm or undo.
            EndDialog(IDOK);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

int CPickSubjectDlg::HelpTopic() const {
    return DialogHelpTopic(HelpDialog::kPickSubject, g_currentScreenType);
}

}  // namespace kvr::master_ui
