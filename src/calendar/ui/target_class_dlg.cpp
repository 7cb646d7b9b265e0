/*
 * Shows a modal painted list of classes to flag and, in month mode, a start and an end month. The
 * dialog holds no values in its controls: clicks and arrow steps go to choice_, the window is
 * invalidated, and OnPaint reads flags and months back from choice_. Run begins the choice before
 * the window exists, and OnInitDialog then measures the font and lays everything out for the later
 * painting and hit tests. It ends with IDOK only when the choice's Execute returns true.
 */
#include "calendar/ui/target_class_dlg.h"

#include <commctrl.h>

#include <utility>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/win_host.h"
#include "calendar/ui/display_font_of.h"
#include "calendar_ids.h"
#include "framework/window_ops.h"

namespace kvr::calendar_ui {

// choice_ is sized from the member names_, not from the parameter, which has already been moved
// from. This depends on names_ being declared before choice_ in the class.
CTargetClassDlg::CTargetClassDlg(std::vector<std::string> names, bool monthMode)
    : fw::Dialog(IDD_TARGET_CLASS),
      names_(std::move(names)),
      monthMode_(monthMode),
      choice_(static_cast<int>(names_.size())) {}

// Any result of DoModal other than IDOK counts as 取 消 and gives 2.
int CTargetClassDlg::Run(HWND owner) {
    choice_.Begin();
    return DoModal(owner) == IDOK ? 1 : 2;
}

bool CTargetClassDlg::OnInitDialog() {
    bar_.Attach(Item(IDC_TARGET_BAR));
    table_.SetAttr(LIST_ATTR_COLUMNS, 2);
    table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 4, 0);
    table_.SetAttr(LIST_ATTR_COLUMN_WIDTH, 13, 1);
    table_.SetHeadings("選@対象クラス@");
    table_.SetAttr(LIST_ATTR_ROWS, static_cast<int>(names_.size()));
    table_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    table_.SelectOwnFlagArray(choice_.flags.data(), static_cast<int>(choice_.flags.size()));
    // Measured in the same font that OnPaint selects, so the cells laid out here fit the text
    // drawn later.
    app::WithClientCanvas(hwnd(), DisplayFontOf(hwnd()), [&](Canvas& canvas) {
        const FontMetrics m = canvas.Metrics();
        const int cw = m.averageCharWidth > 0 ? m.averageCharWidth : 8;
        const int lh = m.height + m.externalLeading;
        table_.top = 2 * lh;
        // The columns are 4 + 13 = 17 characters wide. Starting at 6 the list ends near character
        // 23, clear of the month labels at 30; without months it starts further right, at 15.
        table_.left = (monthMode_ ? 6 : 15) * cw;
        // The list's box ends after its headings and the rows in view.
        table_.Layout(canvas, 0, 2 * lh, 0, table_.top + (TargetListRows(lh) + 2) * (lh + 1), bar_);
        if (monthMode_) {
            PlaceMonths(cw, lh);
            // The months and their arrows stand right of the list up to 46
            // characters: a display font wider than the template's keeps them
            // inside the dialog.
            const RECT outer = BoundsOnScreen(), client = ClientRect();
            // One character more than the arrows' right end at 44 + 2. With cw 10 the client must
            // be 470 wide: if it is 400, the window grows by 70, and adding the difference to the
            // outer width leaves the borders as they are.
            const int wide = 47 * cw;
            if (client.right < wide)
                SetPosition(nullptr, 0, 0, outer.right - outer.left + wide - client.right,
                            outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
            // Tops of 2 and 4 lines and a height of 2 match the label rows set in PlaceMonths, so
            // each arrow pair stands beside its own month.
            fw::WindowRef(Item(IDC_TARGET_START_SPIN))
                .SetPosition(nullptr, 44 * cw, 2 * lh, 2 * cw, 2 * lh, SWP_NOZORDER);
            fw::WindowRef(Item(IDC_TARGET_END_SPIN))
                .SetPosition(nullptr, 44 * cw, 4 * lh, 2 * cw, 2 * lh, SWP_NOZORDER);
        } else {
            fw::WindowRef(Item(IDC_TARGET_START_SPIN)).Hide();
            fw::WindowRef(Item(IDC_TARGET_END_SPIN)).Hide();
        }
    });
    return true;
}

bool CTargetClassDlg::OnPaint() {
    app::PaintCanvas(hwnd(), DisplayFontOf(hwnd()), [&](Canvas& canvas) {
        table_.DrawHeader(canvas);
        for (int row = 0; row < static_cast<int>(names_.size()); ++row) {
            if (!table_.IsRowVisible(row)) continue;
            table_.DrawCell(canvas, 0, row, choice_.FlagText(row));
            table_.DrawCell(canvas, 1, row, names_[static_cast<std::size_t>(row)]);
        }
        table_.FillEmptyRows(canvas);
        if (monthMode_) DrawMonths(canvas);
    });
    return true;
}

// Each month takes two text lines, its box inset by a quarter line. With lh 16 the first label
// spans 32 to 64 and its box 36 to 59. The box stops one pixel short of 44 * cw, where the arrows
// begin.
void CTargetClassDlg::PlaceMonths(int cw, int lh) {
    static const char* const kLabels[2] = {"開始月", "終了月"};
    for (int i = 0; i < 2; ++i) {
        const int top = (2 + 2 * i) * lh;
        monthLabels_[i].SetRect(30 * cw, top, 40 * cw, top + 2 * lh);
        monthLabels_[i].SetText(kLabels[i]);
        CFieldBox& box = monthBoxes_[i];
        box.SetRect(40 * cw, top + lh / 4, 44 * cw - 1, top + 2 * lh - lh / 4 - 1);
        box.SetAttr(FIELD_ATTR_MAX_CHARS, 2);
        box.SetAttr(FIELD_ATTR_NUMERIC, 1);
        box.SetAttr(FIELD_ATTR_MIN, 1);
        box.SetAttr(FIELD_ATTR_MAX, 12);
        box.textColour = 0xFF0000;
    }
}

// The boxes take their values from the choice at each drawing, so a step of a month needs only an
// Invalidate to show.
void CTargetClassDlg::DrawMonths(Canvas& canvas) {
    monthBoxes_[0].SetAttr(FIELD_ATTR_VALUE, choice_.startMonth);
    monthBoxes_[1].SetAttr(FIELD_ATTR_VALUE, choice_.endMonth);
    for (int i = 0; i < 2; ++i) {
        monthLabels_[i].Draw(canvas);
        monthBoxes_[i].Draw(canvas);
    }
}

bool CTargetClassDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = table_.HitTest(x, y);
    // A press outside the rows changes nothing but still counts as handled.
    if (row < 0) return true;
    choice_.Toggle(row);
    Invalidate(false);
    return true;
}

bool CTargetClassDlg::OnVScroll(int code, int thumb, HWND control) {
    if (table_.OnVScroll(code, static_cast<short>(thumb), bar_.FromControl(control), bar_) != 0)
        Invalidate(false);
    return true;
}

bool CTargetClassDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != UDN_DELTAPOS ||
        (header.idFrom != IDC_TARGET_START_SPIN && header.idFrom != IDC_TARGET_END_SPIN))
        return fw::Dialog::OnNotify(header, result);
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    choice_.StepMonth(header.idFrom == IDC_TARGET_START_SPIN, change.iDelta);
    Invalidate(false);
    // A nonzero answer to UDN_DELTAPOS stops the control from moving its own position. The month
    // lives in choice_ alone, and the control's range cannot limit the steps.
    result = TRUE;
    return true;
}

bool CTargetClassDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id == IDC_TARGET_RUN) {
        app::WinHost host;
        // When Execute returns false the dialog stays open with the flags and months as they are.
        if (choice_.Execute(host)) EndDialog(IDOK);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_TARGET_CANCEL) {
        OnCancel();
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

// The cancel button comes here too, so the choice is told of the cancel before the dialog ends.
void CTargetClassDlg::OnCancel() {
    choice_.Cancel();
    EndDialog(IDCANCEL);
}

}  // namespace kvr::calendar_ui
