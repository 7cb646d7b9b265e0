/*
 * Draws a month of week rows by hand and lets the user pick one with the mouse. OnInitDialog loads
 * the public fields into calendar_ and saves a copy in opening_. Clicks on the arrows and rows
 * change calendar_, and TakeBack copies it out to the fields at once. Choosing therefore only has
 * to close, while cancelling must first put opening_ back. Painting and hit testing both measure
 * in g_charWidth and g_rowHeight, so the drawn cells and the clickable ones must be kept in step.
 */
#include "app/calendar_dlg.h"

#include <cstdio>
#include <string>

#include "app/display_fonts.h"
#include "app/rule_lines.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "data/settings.h"
#include "framework/dc_ops.h"
#include "framework/gdi_shapes.h"
#include "framework/outer_size.h"
#include "pickers_ids.h"

namespace kvr::app {

namespace {

// Half lines: the grid's rows are one and a half lines high.
int HalfLines(int halves) {
    // Multiplies before halving, so an odd row height loses at most half a pixel in all: 3 halves
    // of 15 give 22, not 21.
    return halves * g_rowHeight / 2;
}

void HeadingCell(HDC dc, RECT cell, const std::string& text) {
    const fw::DcOps ops(dc);
    ops.FillSystem(cell, COLOR_BTNFACE);
    ops.Edge(cell, EDGE_SUNKEN, BF_RECT);
    ops.SetTextColour(RGB(0, 0, 0));
    ops.DrawTextIn(text, cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void ArrowCell(HDC dc, const RECT& cell, bool pointsLeft) {
    const fw::DcOps ops(dc);
    ops.FillSystem(cell, COLOR_BTNFACE);
    ops.Edge(cell, EDGE_RAISED, BF_RECT);
    fw::FillArrowTriangle(dc, cell, pointsLeft, 4);
}

}  // namespace

// The school year replaces the header's 0 here; a caller may still set another year before
// DoModal.
CCalendarDlg::CCalendarDlg(HWND /*parent*/) : fw::Dialog(IDD_CALENDAR), year(g_schoolYear) {}

bool CCalendarDlg::OnInitDialog() {
    calendar_.month = month;
    calendar_.year = year;
    calendar_.yearHalf = yearHalf;
    calendar_.row = row;
    calendar_.week = week;
    calendar_.Rebuild();
    // Copied after Rebuild, so Restore gets the matrix back together with the fields and need not
    // rebuild.
    opening_ = calendar_;
    const int cw = g_charWidth, lh = g_rowHeight;
    // Room for the grid and the buttons under it, whatever the font.
    const RECT client = ClientRect();
    const int width = std::max<int>(client.right, 40 * cw);
    const int height = std::max<int>(client.bottom, HalfLines(25) + 3 * lh + 12);
    // The maximum above means the window can grow here but not shrink. The wanted size is a client
    // size, so it is converted to an outer one first.
    if (width != client.right || height != client.bottom) {
        const SIZE outer = fw::OuterSizeOf(hwnd(), SIZE{width, height});
        SetPosition(nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER);
    }
    PlaceBottomButton(hwnd(), Item(IDC_CALENDAR_CHOOSE), 0, 2, 0);
    PlaceBottomButton(hwnd(), Item(IDC_CALENDAR_CANCEL), 1, 2, 0);
    return true;
}

void CCalendarDlg::TakeBack() {
    month = calendar_.month;
    year = calendar_.year;
    yearHalf = calendar_.yearHalf;
    row = calendar_.row;
    week = calendar_.week;
}

// Earlier clicks have already written to the public fields, so cancelling has to overwrite them as
// well as calendar_. OnCancel comes here too.
void CCalendarDlg::Restore() {
    calendar_ = opening_;
    TakeBack();
    EndDialog(IDCANCEL);
}

void CCalendarDlg::Redraw() {
    Invalidate();
}

bool CCalendarDlg::OnCommand(int id, int code, HWND control) {
    if (id == IDC_CALENDAR_CANCEL) {
        Restore();
        return true;
    }
    if (id == IDC_CALENDAR_CHOOSE) {
        TakeBack();
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

bool CCalendarDlg::OnPaint() {
    PaintCanvas(hwnd(), g_displayFont, [&](fw::GdiCanvas& canvas) {
        HDC dc = canvas.dc();
        const fw::DcOps ops(dc);
        const int cw = g_charWidth, lh = g_rowHeight;

        static const char* const kHeads[7] = {"日", "月", "火", "水", "木", "金", "土"};
        for (int k = 0; k < 7; ++k) {
            // Columns are four characters wide and the first day starts at character 8, after the
            // row numbers: with a width of 8, Sunday covers 64 to 96.
            const RECT cell{(k + 2) * 4 * cw, 2 * lh, (k + 3) * 4 * cw, 2 * lh + HalfLines(3)};
            HeadingCell(dc, cell, kHeads[k]);
        }
        for (int k = 0; k < 6; ++k) {
            const int top = HalfLines(7 + 3 * k);
            const RECT cell{4 * cw, top, 8 * cw, top + HalfLines(3)};
            HeadingCell(dc, cell, std::to_string(k + 1));
        }
        const RECT titleCell{8 * cw, lh, 36 * cw, 2 * lh};
        HeadingCell(dc, titleCell, "");
        ArrowCell(dc, RECT{6 * cw, lh, 8 * cw, 2 * lh}, true);
        ArrowCell(dc, RECT{36 * cw, lh, 38 * cw, 2 * lh}, false);

        const RECT area{8 * cw, HalfLines(7), 36 * cw, HalfLines(25)};
        ops.FillStock(area, WHITE_BRUSH);
        const int selectedTop = HalfLines(7 + 3 * (calendar_.row - 1));
        const RECT selected{8 * cw, selectedTop, 36 * cw, selectedTop + HalfLines(3)};
        // A COLORREF holds blue in its high byte, so this value is cyan. The band is filled before
        // the lines and numbers, which would otherwise be covered.
        ops.FillSolid(selected, 0xFFFF00);
        for (int halves : {7, 10, 13, 16, 19, 22, 25}) {
            // The top line sits one pixel higher, level with the upper ends of the vertical lines
            // below.
            const int y = HalfLines(halves) - (halves == 7 ? 1 : 0);
            DrawRuleLine(dc, 8 * cw, y, 36 * cw, y, RGB(0, 0, 0), 1);
        }
        for (int k = 0; k <= 7; ++k)
            DrawRuleLine(dc, 8 * cw + k * 4 * cw, HalfLines(7) - 1, 8 * cw + k * 4 * cw,
                         HalfLines(25), RGB(0, 0, 0), 1);

        char title[32];
        std::snprintf(title, sizeof title, "%4d年%2d月", calendar_.year, calendar_.month);
        ops.SetTextColour(RGB(0, 0, 0));
        ops.TextAt(17 * cw, lh + 1, title);
        const MonthMatrix& m = calendar_.matrix;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 7; ++c) {
                // April's first row leaves the days of March out.
                if (calendar_.month == 4 && r == 0 && c < m.firstWeekday) continue;
                char number[8];
                std::snprintf(number, sizeof number, "%2d", m.cells[r][c]);
                // Each number stands one character in from its cell's left side and half a line
                // below its top. With a width of 8 and a height of 16, r = 1 and c = 2 give (136,
                // 88) in a cell that starts at (128, 80).
                ops.TextAt((9 + 4 * c) * cw, 4 * lh + HalfLines(3 * r), number);
            }
        }
    });
    return true;
}

bool CCalendarDlg::OnMouseButton(UINT message, int x, int y) {
    const int cw = g_charWidth, lh = g_rowHeight;
    // Windows sends a plain button-down before the double click, so the first press has already
    // selected the row and this one only confirms it.
    if (message == WM_LBUTTONDBLCLK) {
        if (WeekCalendarDoubleClickChooses(x, y, cw, lh)) {
            TakeBack();
            EndDialog(IDOK);
        }
        // Handled even when nothing is chosen: the second of two quick presses on an arrow does
        // not step another month.
        return true;
    }
    if (message != WM_LBUTTONDOWN) return false;
    int hitRow = 0;
    int changed = 0;
    // The hit test returns 1 for the back arrow, 2 for the forward arrow and 3 for a week row,
    // whose number it leaves in hitRow. Other results leave changed at 0, so nothing is copied or
    // repainted.
    switch (HitTestWeekCalendar(x, y, cw, lh, &hitRow)) {
        case 1:
            changed = calendar_.PreviousMonth();
            break;
        case 2:
            changed = calendar_.NextMonth();
            break;
        case 3:
            changed = calendar_.SelectRow(hitRow);
            break;
        default:
            break;
    }
    if (changed) {
        TakeBack();
        Redraw();
    }
    return true;
}

}  // namespace kvr::app
