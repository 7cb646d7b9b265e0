/*
 * Shows the attribute grid of one entity and handles clicks in one of three ways, chosen by
 * m_gridKind. Editing kinds change a cell's attribute on each click, the teacher pick returns a
 * day and period, and other kinds are for viewing. The caller sets the kind and entity before
 * opening. Cell sizes are measured once at the start and shared by window sizing, painting and hit
 * testing, so a click lands on the cell that was drawn there.
 */
#include "master/ui/timetable_attr_dlg.h"

#include "app/view_canvas.h"
#include "base/help_topics.h"
#include "data/span_sync.h"
#include "framework/centre_window.h"
#include "framework/window_ops.h"
#include "kvr2014_ids.h"
#include "master/attribute_rules.h"
#include "master/ui/setup_metrics.h"

namespace kvr::master_ui {

namespace {

// Decides both which button is shown and whether clicks may change cells. The room to meeting test
// relies on those kinds being numbered in one unbroken run.
bool IsEditingKind(int kind) {
    return kind == ATTR_GRID_GRADE || (kind >= ATTR_GRID_ROOM && kind <= ATTR_GRID_MEETING);
}

}  // namespace

CTimetableAttrDlg::CTimetableAttrDlg() : fw::Dialog(IDD_TIMETABLE_ATTR) {}

bool CTimetableAttrDlg::OnInitDialog() {
    // The font is measured first because the window size and the button position below are taken
    // from layout_.
    app::WithClientCanvas(hwnd(), CurrentFont(), [&](Canvas& canvas) {
        const FontMetrics metrics = canvas.Metrics();
        layout_.charWidth = metrics.averageCharWidth;
        layout_.rowHeight = metrics.height + metrics.externalLeading;
    });
    SizeClientArea(hwnd(), layout_.Width(), layout_.Height());
    const bool editing = IsEditingKind(m_gridKind);
    const fw::WindowRef shown = Item(editing ? IDC_ATTR_REGISTER : IDC_ATTR_CLOSE);
    // The two buttons exclude each other: editing kinds keep the register button, the others the
    // close button.
    fw::WindowRef(Item(editing ? IDC_ATTR_CLOSE : IDC_ATTR_REGISTER)).Hide();
    const int width = layout_.charWidth * 10;
    const int height = layout_.rowHeight * 3 / 2 + 4;
    // The remaining button is centred, one row above the bottom. With characters 8 wide and rows
    // 16 high it is 80 by 28 and starts 44 pixels above the grid layout's lower edge.
    shown.SetPosition(nullptr, (layout_.Width() - width) / 2,
                      layout_.Height() - height - layout_.rowHeight, width, height, SWP_NOZORDER);
    if (m_screenPosition)
        fw::PlaceAtOnScreen(hwnd(), *m_screenPosition);
    else
        fw::CentreOnOwner(hwnd());
    return true;
}

bool CTimetableAttrDlg::OnPaint() {
    app::PaintCanvas(hwnd(), CurrentFont(), [&](Canvas& canvas) {
        DrawAttrGrid(canvas, layout_, m_gridKind, m_entityIndex);
    });
    return true;
}

bool CTimetableAttrDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) return false;
    int day = 0;
    int period = 0;
    // A click outside the cells still counts as handled, but changes nothing.
    if (!AttrCellAt(layout_, x, y, &day, &period)) return true;
    if (m_gridKind == ATTR_GRID_TEACHER_PICK) {
        // Only a left click on a cell marked 授 is accepted as a pick; other clicks leave the
        // dialog open and the picked values as they were.
        if (message == WM_LBUTTONDOWN &&
            AttrCellMark(m_gridKind, m_entityIndex, day, period).text == "授") {
            m_pickedDay = day;
            m_pickedPeriod = period;
            EndDialog(IDOK);
        }
        return true;
    }
    if (!IsEditingKind(m_gridKind)) return true;
    // The last argument is 1 for a left click and 2 for a right one. The grid is repainted only
    // when the call reports a change.
    if (CycleCellAttr(m_gridKind, m_entityIndex, day, period, message == WM_LBUTTONDOWN ? 1 : 2))
        Invalidate();
    return true;
}

bool CTimetableAttrDlg::OnCommand(int id, int code, HWND control) {
    // The buttons only choose the dialog's result; marks were already changed at each click and
    // are not undone here.
    if (id == IDC_ATTR_REGISTER) {
        EndDialog(IDOK);
        return true;
    }
    if (id == IDC_ATTR_CLOSE) {
        EndDialog(IDCANCEL);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

int CTimetableAttrDlg::HelpTopic() const {
    return DialogHelpTopic(HelpDialog::kAttributes, g_currentScreenType);
}

}  // namespace kvr::master_ui
