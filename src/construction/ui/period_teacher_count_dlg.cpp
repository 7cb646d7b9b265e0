/*
 * Paints the free teachers over the free classes of each shown day and period, red where teachers
 * are short. firstDay_, counted from 0, is the only scrolling state: ScrollTo changes it and
 * invalidates, and the next paint builds the layout again and asks for the counts again.
 * OnInitDialog places the bar and the note with the same measures OnPaint draws with, so a change
 * to the grid's geometry has to be made in both.
 */
#include "construction/ui/period_teacher_count_dlg.h"

#include <algorithm>
#include <cstdio>

#include "app/display_fonts.h"
#include "app/view_canvas.h"
#include "app/window_layout.h"
#include "base/paint_globals.h"
#include "construction/piece_checks.h"
#include "construction/ui/screen_metrics.h"
#include "data/settings.h"
#include "framework/window_ops.h"
#include "piece_prep_ids.h"
#include "sheet/per_entity_sheet.h"

namespace kvr::ui {

namespace {

constexpr Colour kEnoughTeachersBlue = MakeColour(0, 0, 255);
constexpr Colour kTooFewTeachersRed = MakeColour(255, 0, 0);
// A cell is "%3d " over "/%3d" two characters further right.
constexpr int kCellChars = 6;

// The longest int takes 11 characters, so "%3d " needs at most 13 bytes with its terminator and
// fits.
std::string Format(const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The sheet drawing reads its grid from the globals: they take the dialog's
// font while it paints.
class SheetGridScope {
  public:
    // The old values are saved before the body overwrites them, and the destructor puts them back
    // for whatever draws a sheet next.
    SheetGridScope() : charWidth_(g_sheetCharWidth), lineHeight_(g_sheetLineHeight) {
        g_sheetCharWidth = CharWidth();
        g_sheetLineHeight = RowHeight();
    }
    ~SheetGridScope() {
        g_sheetCharWidth = charWidth_;
        g_sheetLineHeight = lineHeight_;
    }
    // A copy would write the saved values back a second time, so copying is ruled out.
    SheetGridScope(const SheetGridScope&) = delete;
    SheetGridScope& operator=(const SheetGridScope&) = delete;

  private:
    double charWidth_;
    double lineHeight_;
};

}  // namespace

CPeriodTeacherCountCheckDlg::CPeriodTeacherCountCheckDlg() : fw::Dialog(IDD_PERIOD_TEACHER_COUNT) {}

// The smaller of the cycle and the day limit, never below 0: a cycle of 10 days with a limit of 7
// shows 7.
int CPeriodTeacherCountCheckDlg::ShownDays() const {
    return std::max(0, std::min(g_daysPerCycle, g_daysLimit));
}

// With 10 days and 7 shown this is 3, so the last position shows days 4 to 10.
int CPeriodTeacherCountCheckDlg::ScrollMaximum() const {
    return std::max(0, g_daysPerCycle - ShownDays());
}

// Built anew on each call, so it follows firstDay_ and the settings. A day takes ml + mm = 7
// characters and a period ksu = 2 lines.
SheetLayoutRec CPeriodTeacherCountCheckDlg::Layout() const {
    SheetLayoutRec layout{};
    layout.pat = 21;
    layout.mm = kCellChars;
    layout.ml = 1;
    layout.ksu = 2;
    layout.xx = ShownDays();
    layout.yy = g_periodsPerDay;
    layout.sx = firstDay_;
    layout.kei1 = layout.kei2 = layout.kei3 = layout.kei4 = layout.kei8 = layout.kei9 = 1;
    return layout;
}

// Columns and firstDay_ count from 0 but days from 1: with firstDay_ 3, column 0 is day 4.
std::string CPeriodTeacherCountCheckDlg::TeacherLine(int column, int period) const {
    return Format("%3d ", FreeTeachersAt(firstDay_ + column + 1, period));
}

std::string CPeriodTeacherCountCheckDlg::ClassLine(int column, int period) const {
    return "/" + Format("%3d", FreeClassesAt(firstDay_ + column + 1, period));
}

// Equal counts are enough: 5 teachers for 5 classes is blue, 4 for 5 is red.
Colour CPeriodTeacherCountCheckDlg::CellColour(int column, int period) const {
    const int day = firstDay_ + column + 1;
    return FreeTeachersAt(day, period) < FreeClassesAt(day, period) ? kTooFewTeachersRed
                                                                    : kEnoughTeachersBlue;
}

int CPeriodTeacherCountCheckDlg::GridTop() const {
    return 2 * RowHeight() - 2;
}

// In characters, 7 shown days give (1 + 6) * 7 + 1 + 6 = 56; the last 6 make room for the period
// headings.
int CPeriodTeacherCountCheckDlg::GridWidth(const SheetLayoutRec& layout) const {
    return ((layout.ml + layout.mm) * layout.xx + layout.ml + 6) * CharWidth();
}

bool CPeriodTeacherCountCheckDlg::OnInitDialog() {
    app::CenterWindowOnScreen(hwnd());
    bar_.Attach(Item(IDC_PERIOD_DAY_BAR), true);
    // The bar sits under the grid; the grid is as wide as its shown days.
    const SheetLayoutRec layout = Layout();
    const int top = 2 * RowHeight();
    const int gridWidth = GridWidth(layout);
    // The explanation line in the display font, one row high above the
    // grid: the template's own height in dialog units would reach over the
    // day headings.
    fw::WindowRef note(Item(IDC_PERIOD_NOTE));
    note.SetFont(app::g_displayFont, false);
    // With a row height of 16 the grid's ground starts at 30, so the note runs from 12 to 28 and
    // stays clear of it. It keeps at least 44 characters of width even when few days are shown.
    note.Move(2 * CharWidth(), std::max(0, GridTop() - RowHeight() - 2),
              std::max(gridWidth, 44 * CharWidth()), RowHeight());
    // One heading line and two lines for each period, so 6 periods take 13 lines. OnPaint uses the
    // same formula; if they differ, the bar no longer sits just under the grid.
    const int gridHeight = (layout.ksu * layout.yy + 1) * (RowHeight() + 1);
    fw::WindowRef(Item(IDC_PERIOD_DAY_BAR))
        .Move(2 * CharWidth(), top + gridHeight + RowHeight() / 2, gridWidth,
              app::g_hScrollHeight > 0 ? app::g_hScrollHeight : 16);
    bar_.SetRange(0, ScrollMaximum());
    bar_.SetPosition(0);
    // With the whole cycle in view there is nowhere to scroll.
    if (ScrollMaximum() == 0) fw::WindowRef(Item(IDC_PERIOD_DAY_BAR)).Enable(FALSE);
    app::PlaceBottomButton(hwnd(), Item(IDC_CHECK_DIALOG_EXIT), 0, 1, 0);
    return true;
}

bool CPeriodTeacherCountCheckDlg::OnPaint() {
    app::PaintCanvas(hwnd(), app::g_displayFont, [&](Canvas& canvas) {
        // Must be in place before the headings are drawn, since they take their character width
        // and line height from the globals.
        SheetGridScope grid;
        const SheetLayoutRec layout = Layout();
        const int top = 2 * RowHeight();
        const int left = 2 * CharWidth();
        const int cw = CharWidth();
        const int lineStep = RowHeight() + 1;
        const int width = GridWidth(layout);
        const int height = (layout.ksu * layout.yy + 1) * lineStep;
        canvas.FillRect({left, GridTop(), left + width, top + height}, kWhite);
        // The dialog draws for its own window, with no screen behind the sheet.
        DrawPerEntitySheetHeadings(SheetDrawContext{}, canvas, layout, top, left, 0);
        for (int column = 0; column < layout.xx; ++column) {
            // Column 0 starts 6 characters in, past the period headings, and column 1 at 13.
            const int x = left + (column * (layout.mm + layout.ml) + 2 * layout.ml + 4) * cw;
            for (int period = 1; period <= layout.yy; ++period) {
                const int y = top + ((period - 1) * layout.ksu + 1) * lineStep;
                const Colour colour = CellColour(column, period);
                canvas.Text(x, y, TeacherLine(column, period), colour);
                canvas.Text(x + 2 * cw, y + lineStep, ClassLine(column, period), colour);
            }
        }
    });
    return true;
}

// The single place that moves the grid. Callers may pass any value: a page right from 0 with 7 of
// 10 days shown asks for 7 and gets 3. An unchanged day returns early without a repaint.
void CPeriodTeacherCountCheckDlg::ScrollTo(int first) {
    first = std::clamp(first, 0, ScrollMaximum());
    if (first == firstDay_) return;
    firstDay_ = first;
    bar_.SetPosition(first);
    Invalidate();
}

bool CPeriodTeacherCountCheckDlg::OnHScroll(int code, int position, HWND) {
    switch (code) {
        case SB_LINELEFT:
            ScrollTo(firstDay_ - 1);
            break;
        case SB_LINERIGHT:
            ScrollTo(firstDay_ + 1);
            break;
        case SB_PAGELEFT:
            ScrollTo(firstDay_ - ShownDays());
            break;
        case SB_PAGERIGHT:
            ScrollTo(firstDay_ + ShownDays());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The cast reads the position as a signed 16-bit number, so 0xFFFF becomes -1 and is
            // then clamped to 0.
            ScrollTo(static_cast<short>(position));
            break;
        default:
            break;
    }
    return true;
}

bool CPeriodTeacherCountCheckDlg::OnCommand(int id, int code, HWND control) {
    // The exit button and IDCANCEL both close with IDOK, so the caller cannot tell them apart.
    if (id == IDC_CHECK_DIALOG_EXIT || id == IDCANCEL) {
        EndDialog(IDOK);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

}  // namespace kvr::ui
