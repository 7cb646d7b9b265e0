/*
 * Shows a one-column list in a dialog and lets the user either choose one event or flag the grades
 * or classes of an event. The base class lays out, scrolls and paints the table, and asks the
 * derived class for the row count, the row texts and, where rows can be flagged, the flag array.
 * Each derived OnInitDialog calls SetUpList before the list is used. Callers read the choice or
 * the masks from the dialog object after it ends with IDOK.
 */
#include "calendar/ui/event_rows_dlg.h"

#include <algorithm>
#include <utility>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "base/fixed_field.h"
#include "calendar/ui/display_font_of.h"
#include "calendar_ids.h"
#include "data/event_rec.h"
#include "data/tables.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

namespace {

constexpr int kTableFullMessage = 97;

}  // namespace

CEventRowsDlg::CEventRowsDlg(int templateId, int barId, int buttonId)
    : fw::Dialog(templateId), barId_(barId), buttonId_(buttonId) {}

// Belongs in OnInitDialog, not in a constructor: it needs the child windows, and it calls the
// virtual RowCount and Flags, which must reach the derived class. With flags set, Flags() has to
// point to RowCount() entries. The table's settings and its top and left are in place before
// Layout uses them.
void CEventRowsDlg::SetUpList(const char* heading, int width, bool flags) {
    bar_.Attach(Item(barId_));
    table_.SetAttr(LIST_ATTR_COLUMNS, 1);
    table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, width, 0);
    table_.SetHeadings(heading);
    table_.SetAttr(LIST_ATTR_ROWS, RowCount());
    if (flags) {
        table_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
        table_.SetAttr(LIST_ATTR_CURSOR_MODE, -1);
        table_.SelectOwnFlagArray(Flags(), RowCount());
    }
    table_.top = 8;
    table_.left = 8;
    app::WithClientCanvas(hwnd(), DisplayFontOf(hwnd()), [&](Canvas& canvas) {
        const RECT client = ClientRect();
        // The rows and their bar end above the buttons, which they would cover.
        const RECT button = fw::WindowRef(Item(buttonId_)).RectInParent();
        // Takes the higher of the client's bottom and the button row's top, less a gap of 8: with
        // 300 and 260 the list ends at 252.
        const int bottom = std::min<int>(client.bottom, button.top) - 8;
        table_.Layout(canvas, client.left, client.top, client.right, bottom, bar_);
    });
}

bool CEventRowsDlg::OnPaint() {
    app::PaintCanvas(hwnd(), DisplayFontOf(hwnd()), [&](Canvas& canvas) {
        table_.DrawHeader(canvas);
        for (int row = 0; row < RowCount(); ++row)
            if (table_.IsRowVisible(row)) table_.DrawCell(canvas, 0, row, RowText(row));
        table_.FillEmptyRows(canvas);
    });
    return true;
}

bool CEventRowsDlg::OnVScroll(int code, int thumb, HWND control) {
    if (table_.OnVScroll(code, static_cast<short>(thumb), bar_.FromControl(control), bar_) != 0)
        Invalidate(false);
    return true;
}

CEventListDlg::CEventListDlg(std::vector<int> events)
    : CEventRowsDlg(IDD_EVENT_LIST, IDC_EVENT_LIST_BAR, IDC_EVENT_LIST_CALL),
      events_(std::move(events)) {}

bool CEventListDlg::OnInitDialog() {
    SetUpList("行事名@", 22, false);
    table_.SetCurrentRow(0);
    return true;
}

std::string CEventListDlg::RowText(int row) const {
    const int index = events_[static_cast<std::size_t>(row)];
    // An event number outside the table gives a blank row instead of being dropped, so row numbers
    // keep matching the places in events_.
    if (index < 0 || index >= g_eventCount) return "";
    return " " + std::string(FieldText(g_events[index].name));
}

// A click off the rows is consumed without changing the choice. Since chosen_ starts at 0, ending
// with the call button before any click returns the first row.
bool CEventListDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    const int row = table_.HitTest(x, y);
    if (row < 0 || row >= RowCount()) return true;
    chosen_ = row;
    Invalidate(false);
    // A double click chooses its row above and then ends as the call button does.
    if (message == WM_LBUTTONDBLCLK) EndDialog(IDOK);
    return true;
}

bool CEventListDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_EVENT_LIST_CALL) {
        EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_EVENT_LIST_CANCEL) {
        EndDialog(IDCANCEL);
        return true;
    }
    return CEventRowsDlg::OnCommand(id, code, control);
}

// The public masks start as the caller's values and change only on registering, so after a cancel
// they still hold what was passed in.
CEventTargetDlg::CEventTargetDlg(int mode, std::int32_t grades, const std::uint32_t classes[2],
                                 bool editable)
    : CEventRowsDlg(IDD_EVENT_TARGET, IDC_EVENT_TARGET_BAR, IDC_EVENT_TARGET_REGISTER),
      editable_(editable) {
    rows_.Fill(mode, grades, classes);
    gradeMask = grades;
    classMasks[0] = classes[0];
    classMasks[1] = classes[1];
}

bool CEventTargetDlg::OnInitDialog() {
    SetUpList(rows_.mode == kTargetRowsGrades ? "学年名@" : "クラス名@", 10, true);
    if (!editable_) fw::WindowRef(Item(IDC_EVENT_TARGET_REGISTER)).Hide();
    return true;
}

std::string CEventTargetDlg::RowText(int row) const {
    return rows_.names[static_cast<std::size_t>(row)];
}

bool CEventTargetDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = table_.HitTest(x, y);
    // A dialog opened for viewing swallows clicks, so its flags stay as filled.
    if (row < 0 || !editable_) return true;
    // When the row cannot be toggled the user gets the numbered message, and the list is repainted
    // in either case.
    if (!rows_.Toggle(row)) {
        app::WinHost host;
        host.ShowNumberedMessage(kTableFullMessage);
    }
    Invalidate(false);
    return true;
}

bool CEventTargetDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_EVENT_TARGET_REGISTER) {
        // Turns the row flags back into masks before the dialog ends, because the caller reads
        // them right after DoModal.
        rows_.Masks(&gradeMask, classMasks);
        EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_EVENT_TARGET_CLOSE) {
        EndDialog(IDCANCEL);
        return true;
    }
    return CEventRowsDlg::OnCommand(id, code, control);
}

}  // namespace kvr::calendar_ui
