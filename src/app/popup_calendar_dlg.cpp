/*
 * Runs a modal month grid whose state lives in calendar_, while this class measures the font,
 * paints and turns mouse positions into calls on that state. The cell sizes charWidth_ and
 * lineHeight_ are measured once in OnInitDialog and then shared by the window size, the painting
 * and the hit test, so all three must keep the same geometry. Each way of closing shown here
 * passes through Finish, which lets only the first one end the dialog.
 */
#include "app/popup_calendar_dlg.h"

#include <cstdio>
#include <string>

#include "app/view_canvas.h"
#include "app_rules/school_calendar.h"
#include "framework/dc_ops.h"
#include "framework/gdi_making.h"
#include "framework/gdi_shapes.h"
#include "framework/sjis_text.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

// COLORREF keeps blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF
// red.
constexpr COLORREF kOtherMonth = 0xE1E1E1;
constexpr COLORREF kDayBlue = 0xFF0000;
constexpr COLORREF kSundayRed = 0x0000FF;

void TextAt(HDC dc, int x, int y, const std::string& sjis, COLORREF colour) {
    const fw::DcOps ops(dc);
    ops.SetTextColour(colour);
    ops.TextAt(x, y, sjis);
}

}  // namespace

CPopupCalendarDlg::CPopupCalendarDlg(int x, int y, int month, int day, HWND /*parent*/)
    : fw::Dialog(IDD_POPUP_CALENDAR), x_(x), y_(y) {
    calendar_.month = month;
    calendar_.day = day;
}

bool CPopupCalendarDlg::PreTranslateMessage(MSG& message) {
    (void)message;
    return false;
}

bool CPopupCalendarDlg::OnInitDialog() {
    LOGFONTW face{};
    // A negative height asks for a character height of 12 units without the internal leading; a
    // positive one would ask for the cell height.
    face.lfHeight = -12;
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = fw::ToWide("ＭＳ Ｐゴシック");
    // The copy stops one short of the array, and the zeroed structure supplies the terminator.
    wcsncpy(face.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    font_ = fw::FontFrom(face);
    {
        fw::ClientDC dc(hwnd());
        fw::SelectGuard select(dc.get(), font_.get());
        const TEXTMETRICW metrics = fw::DcOps(dc.get()).TextMetrics();
        // A measure of zero keeps the default from the header, so the window and its cells never
        // get a zero size from here.
        if (metrics.tmAveCharWidth > 0) charWidth_ = metrics.tmAveCharWidth;
        if (metrics.tmHeight > 0) lineHeight_ = metrics.tmHeight;
    }
    calendar_.Open(calendar_.month, calendar_.day);
    const int cw = charWidth_;
    SetPosition(nullptr, x_, y_, 25 * cw - cw / 2, 10 * lineHeight_, SWP_NOZORDER | SWP_SHOWWINDOW);
    // Capture sends presses outside the window here as well, which is how OnMouseButton learns of
    // them.
    CaptureMouse();
    return true;
}

bool CPopupCalendarDlg::OnPaint() {
    PaintCanvas(hwnd(), font_.get(), [&](fw::GdiCanvas& canvas) {
        HDC dc = canvas.dc();
        const fw::DcOps ops(dc);
        const int cw = charWidth_, lh = lineHeight_;
        ops.FillSystem(ClientRect(), COLOR_BTNFACE);

        const int arrowWidth = 2 * cw + cw / 2;
        // The arrow cells, like the day cells below, must agree with HitTestPopupCalendar, which
        // gets the same character width and line height.
        const RECT previous{2, 2, 2 + arrowWidth, 2 + lh};
        const RECT next{21 * cw, 2, 21 * cw + arrowWidth, 2 + lh};
        for (const RECT& cell : {previous, next}) {
            ops.FillSystem(cell, COLOR_BTNFACE);
            ops.Edge(cell, EDGE_RAISED, BF_RECT);
        }
        if (calendar_.HasPrevious()) fw::FillArrowTriangle(dc, previous, true, 3);
        if (calendar_.HasNext()) fw::FillArrowTriangle(dc, next, false, 3);

        char title[32];
        std::snprintf(title, sizeof title, "%4d年%2d月", calendar_.year, calendar_.month);
        TextAt(dc, 7 * cw, 1, title, RGB(0, 0, 0));
        static const char* const kHeads[7] = {"日", "月", "火", "水", "木", "金", "土"};
        for (int k = 0; k < 7; ++k)
            TextAt(dc, 2 * cw + k * 3 * cw, lh + 4, kHeads[k], k == 0 ? kSundayRed : RGB(0, 0, 0));
        {
            fw::Pen black = fw::SolidPen(1, RGB(0, 0, 0));
            fw::Pen white = fw::SolidPen(1, RGB(255, 255, 255));
            // A black line with a white one directly below it gives an engraved look. The pens are
            // declared before the guards, so the guards are destroyed first.
            const int y = 2 * lh + 7;
            fw::SelectGuard pen(dc, black.get());
            ops.Line(cw, y, 23 * cw, y);
            fw::SelectGuard pen2(dc, white.get());
            ops.Line(cw, y + 1, 23 * cw, y + 1);
        }

        // The matrix supplies a number for each of the 42 cells, while DayAt gives 0 for those
        // that are not pickable days of the month; these are drawn in grey.
        const MonthMatrix matrix = BuildMonthMatrix(calendar_.month, calendar_.year);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c) {
                // At the default sizes column 2 of row 1 starts at x = 12 + 2 * 18 = 48 and y = 14
                // * 3 + 5 = 47.
                const int x = 2 * cw + c * 3 * cw;
                const int y = (lh + 2) * (r + 2) + 5;
                const bool ofMonth = calendar_.DayAt(c, r) != 0;
                COLORREF colour = !ofMonth ? kOtherMonth : c == 0 ? kSundayRed : kDayBlue;
                if (ofMonth && r == calendar_.highlightRow && c == calendar_.highlightColumn) {
                    // The highlight fills the whole cell before the number is drawn, so the text
                    // has to turn white to show on the black.
                    const RECT cell{x, y, x + 3 * cw, y + lh + 2};
                    ops.FillStock(cell, BLACK_BRUSH);
                    colour = RGB(255, 255, 255);
                }
                char number[8];
                std::snprintf(number, sizeof number, "%2d", matrix.cells[r][c]);
                TextAt(dc, x, y, number, colour);
            }
        }
    });
    return true;
}

// Under capture the coordinates can be negative or past the client area, so both ends are tested;
// the right and bottom edges are already outside.
bool CPopupCalendarDlg::Inside(int x, int y) const {
    const RECT client = ClientRect();
    return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

bool CPopupCalendarDlg::OnMouseButton(UINT message, int x, int y) {
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
    if (!Inside(x, y)) {
        Cancel(IDCANCEL);
        return true;
    }
    const PopupCalendarHit hit = HitTestPopupCalendar(x, y, charWidth_, lineHeight_);
    // The first press of a double click has come as a plain press before. Only a day of the month
    // confirms; a double click elsewhere inside is swallowed.
    if (message == WM_LBUTTONDBLCLK) {
        if (hit.kind == PopupCalendarHit::kCell && calendar_.DayAt(hit.column, hit.row) != 0) {
            calendar_.ClickCell(hit.column, hit.row);
            // Set after the click has chosen the cell and before Finish, because Picked reads it
            // once the dialog has ended.
            calendar_.confirmed = 1;
            Finish(IDOK);
        }
        return true;
    }
    int changed = 0;
    switch (hit.kind) {
        case PopupCalendarHit::kPrevious:
            changed = calendar_.ShowPrevious();
            break;
        case PopupCalendarHit::kNext:
            changed = calendar_.ShowNext();
            break;
        case PopupCalendarHit::kCell:
            changed = calendar_.ClickCell(hit.column, hit.row);
            break;
        case PopupCalendarHit::kNone:
            break;
    }
    // Repaints only when the calendar reports a change.
    if (changed) Invalidate();
    return true;
}

// The base has no hook for activation. Another window taking over ends the
// pick with the opening date given back, so the caller writes it back unchanged.
bool CPopupCalendarDlg::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // Ending the dialog can deactivate the window too. Without the test of ending_ that message
    // would call calendar_.Cancel and undo a day just confirmed.
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE && !ending_) {
        Cancel(IDOK);
        result = 0;
        return true;
    }
    return false;
}

void CPopupCalendarDlg::Cancel(INT_PTR result) {
    calendar_.Cancel();
    Finish(result);
}

// ending_ is set before the mouse is released and the dialog ended, so messages sent by those
// calls find the end already under way.
void CPopupCalendarDlg::Finish(INT_PTR result) {
    if (ending_) return;
    ending_ = true;
    ReleaseMouse();
    EndDialog(result);
}

}  // namespace kvr::app
