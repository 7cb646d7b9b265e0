/*
 * Lets the user mark teachers or rooms for one cell and closes with IDOK only when the marked
 * number equals required_. OnInitDialog lays out list, headings and buttons, clicks flip flags in
 * row-flag array 0, and OnPaint reads those flags back for each visible row. The marks live
 * outside the dialog, so the caller must clear the array before DoModal and can read it after the
 * dialog is gone. Cancelling leaves the marks as they were last clicked, so they count only after
 * IDOK.
 */
#include "construction/ui/assign_dlg.h"

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "app_rules/row_flags.h"
#include "base/host.h"
#include "construction/assign_cell.h"
#include "construction/assign_dialog_texts.h"
#include "construction_ids.h"
#include "controls/list_scroll_message.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "framework/button_state.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

constexpr Colour kBusyText = MakeColour(255, 0, 0);
// The heading cells: 144 pixels wide, at these heights.
constexpr int kHeadingTops[3] = {12, 36, 60};
constexpr int kHeadingBottoms[3] = {30, 54, 78};
constexpr int kHeadingWidth = 144;

// The dialog's own font stands in until the shared small font exists. Layout and painting both
// come through here, so the list is measured in the font it is drawn in.
HGDIOBJ SmallFont(HWND dialog) {
    if (app::g_smallFont != nullptr) return app::g_smallFont;
    return reinterpret_cast<HGDIOBJ>(fw::WindowRef(dialog).Send(WM_GETFONT, 0));
}

}  // namespace

CAssignDlg::CAssignDlg(int mode, int cls, int day, int period, int piece, int required)
    : fw::Dialog(IDD_ASSIGN),
      mode_(mode),
      cls_(cls),
      day_(day),
      period_(period),
      piece_(piece),
      required_(required) {}

std::string CAssignDlg::Heading(int line) const {
    switch (line) {
        case 0:
            return AssignPlaceHeading(cls_, day_, period_);
        case 1:
            return AssignPieceHeading(piece_, mode_);
        default:
            return AssignCountHeading(mode_, required_);
    }
}

// List rows count from 0, while teachers and rooms count from 1: row 0 asks about teacher or room
// 1.
bool CAssignDlg::RowBusy(int row) const {
    return AssignRowBusy(mode_, row + 1, day_, period_);
}

bool CAssignDlg::OnInitDialog() {
    bar_.Attach(Item(IDC_ASSIGN_LIST_BAR));
    if (app::g_smallFont != nullptr) {
        for (int id : {IDC_ASSIGN_WHOLE_PIECE, IDC_ASSIGN_ONE_LESSON})
            fw::WindowRef(Item(id)).SetFont(app::g_smallFont);
    }
    list_.SetMode(mode_ == kAssignRooms ? CODELIST_ROOM : CODELIST_TEACHER);
    // The list must use the array that the caller clears and reads, or the choice would be lost.
    list_.SelectFlagArray(0);
    list_.SetAttr(LIST_ATTR_FLAG_MODE, 1);
    list_.cursorMode = -1;
    list_.top = 12;
    list_.left = 12;
    const RECT client = ClientRect();
    // The layout needs a canvas because it depends on text measurements; the bottom 12 pixels of
    // the client area are kept free.
    app::WithClientCanvas(hwnd(), SmallFont(hwnd()), [&](Canvas& canvas) {
        list_.LayoutForModeFixed(canvas, client.left, client.top, client.right, client.bottom - 12,
                                 bar_);
    });
    // The headings stand from the left edge of the first scope button.
    const RECT radio = fw::WindowRef(Item(IDC_ASSIGN_WHOLE_PIECE)).RectInParent();
    // Taken before the buttons are moved, so the headings and both buttons share the left edge set
    // in the dialog template.
    const int headingLeft = radio.left;
    for (int line = 0; line < 3; ++line) {
        headings_[line].SetRect(headingLeft, kHeadingTops[line], headingLeft + kHeadingWidth - 1,
                                kHeadingBottoms[line]);
        headings_[line].SetText(Heading(line));
    }
    // The scope buttons go below the headings.
    const int radioHeight = radio.bottom - radio.top;
    // The buttons are stacked with a gap of 6: at a height of 16 the first stands at 90 and the
    // second at 112.
    fw::WindowRef(Item(IDC_ASSIGN_WHOLE_PIECE)).Move(headingLeft, 90, kHeadingWidth, radioHeight);
    fw::WindowRef(Item(IDC_ASSIGN_ONE_LESSON))
        .Move(headingLeft, 90 + radioHeight + 6, kHeadingWidth, radioHeight);
    app::PlaceBottomButtonFixed(hwnd(), Item(IDC_ASSIGN_REGISTER), 0, 2, 0);
    app::PlaceBottomButtonFixed(hwnd(), Item(IDC_ASSIGN_EXIT), 1, 2, 0);
    // The focus starts on 登録: on a scope button it could check it.
    fw::WindowRef(Item(IDC_ASSIGN_REGISTER)).Focus();
    // As the answer to WM_INITDIALOG, false keeps the focus just set; true would let the system
    // choose the control.
    return false;
}

bool CAssignDlg::OnPaint() {
    app::PaintCanvas(hwnd(), SmallFont(hwnd()), [&](Canvas& canvas) {
        for (CPaintedButton& heading : headings_) heading.Draw(canvas);
        list_.DrawHeaderFixed(canvas);
        // Marked rows keep the plain background; a busy teacher or a full room
        // is red whether marked or not.
        const Colour normalText = list_.textColour;
        list_.flaggedBack = list_.backColour;
        const int rows = list_.RowCountForMode();
        // Drawing starts at the scrolled position and ends at the first row that no longer fits.
        for (int row = list_.firstRow; row < rows && list_.IsRowVisible(row); ++row) {
            const Colour text = RowBusy(row) ? kBusyText : normalText;
            // Both colours are set together so that marking a row does not change its text colour.
            list_.textColour = list_.flaggedText = text;
            list_.DrawCell(canvas, 0, row,
                           AssignRowText(mode_, row + 1, list_.GetRowFlag(row) == 1));
        }
        // Without this the next paint would take the last row's colour, perhaps red, as the normal
        // one.
        list_.textColour = normalText;
        list_.FillEmptyRows(canvas);
    });
    return true;
}

bool CAssignDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN) return false;
    const int row = list_.HitTest(x, y);
    // A click beside the rows counts as handled but changes nothing.
    if (row < 0) return true;
    list_.SetRowFlag(row, list_.GetRowFlag(row) == 1 ? 0 : 1);
    Invalidate(false);
    return true;
}

bool CAssignDlg::OnVScroll(int code, int position, HWND control) {
    // Repaint only when the list really moved.
    if (controls::ScrollByHook(list_, bar_, code, position, control)) Invalidate(false);
    return true;
}

int CAssignDlg::ChosenCount() const {
    int count = 0;
    // Rows scrolled out of view count too, so marks the user cannot see at the moment are
    // included.
    const int rows = list_.RowCountForMode();
    for (int row = 0; row < rows; ++row) count += list_.GetRowFlag(row) == 1 ? 1 : 0;
    return count;
}

void CAssignDlg::Register() {
    // Neither button checked counts as the clicked lesson alone.
    scope_ =
        fw::IsButtonChecked(hwnd(), IDC_ASSIGN_WHOLE_PIECE) ? kAssignWholePiece : kAssignOneLesson;
    // The number must match exactly: with 2 required, 1 or 3 marks bring the message, and the
    // dialog stays open with its marks kept for correction.
    if (ChosenCount() != required_) {
        CurrentHost().ShowNumberedMessage(mode_ == kAssignRooms ? 224 : 215);
        return;
    }
    EndDialog(IDOK);
}

bool CAssignDlg::OnCommand(int id, int code, HWND control) {
    switch (id) {
        case IDC_ASSIGN_REGISTER:
            Register();
            return true;
        case IDC_ASSIGN_EXIT:
            EndDialog(IDCANCEL);
            return true;
        default:
            return fw::Dialog::OnCommand(id, code, control);
    }
}

}  // namespace kvr::ui
