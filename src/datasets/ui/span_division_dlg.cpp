/*
 * Lets the user divide the year into spans and enter weeks and values in a scrolling grid, then
 * writes the division to the base directory. Clicks, keys, tabs and scroll bars change the cursor,
 * the tab group or the offsets v_ and h_; Refresh then brings these into range and refills the
 * visible cells from division_. Edit asks DivisionEditOf what a cell stands for and opens a keypad
 * or the date dialog to change it. Changes stay in memory until OnOK has shown the list of spans
 * and had it confirmed.
 */
#include "datasets/ui/span_division_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "app/win_host.h"
#include "app/window_layout.h"
#include "base/host.h"
#include "base/num_input_pad.h"
#include "base/window_messages.h"
#include "controls/num_input_dlg.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "datasets/span_dates.h"
#include "datasets/span_division_grid.h"
#include "datasets/span_list_edit.h"
#include "datasets/ui/span_date_pick.h"
#include "datasets_ids.h"
#include "framework/message_box.h"
#include "framework/window_ops.h"

namespace kvr::datasets {

namespace {

constexpr int kCharWidth = 7;
constexpr int kLineHeight = 13;

// For "0415    ", offset 0 gives "4月15日" and offset 4 gives the blank form, which appears only
// when month and day are both 0.
std::string DateText(const std::string& dates, int at) {
    const int month = SpanDateDigits(dates, at), day = SpanDateDigits(dates, at + 2);
    if (month == 0 && day == 0) return "  月  日";
    return std::to_string(month) + "月" + std::to_string(day) + "日";
}

}  // namespace

CSpanInputDlg::CSpanInputDlg(std::string dates, bool deletable)
    : fw::Dialog(IDD_SPAN_INPUT), m_dates(std::move(dates)), deletable_(deletable) {
    // The text must hold eight characters, since the date at offset 4 is read and replaced in
    // place; a shorter one is filled with blanks.
    m_dates.resize(8, ' ');
}

bool CSpanInputDlg::OnInitDialog() {
    fw::WindowRef(Item(IDC_SPAN_INPUT_DELETE)).Enable(deletable_);
    ShowDates();
    return true;
}

void CSpanInputDlg::ShowDates() {
    SetItemText(IDC_SPAN_INPUT_START, DateText(m_dates, 0));
    SetItemText(IDC_SPAN_INPUT_END, DateText(m_dates, 4));
}

void CSpanInputDlg::Pick(bool end) {
    PickSpanDate(hwnd(), end ? IDC_SPAN_PICK_END : IDC_SPAN_PICK_START, &m_dates, end ? 4 : 0);
    ShowDates();
}

// A refusal is told and the dialog stays open, so after IDOK the caller can split m_dates into its
// two halves.
void CSpanInputDlg::OnOK() {
    const std::string refusal = CheckSpanEntryDates(&m_dates);
    if (!refusal.empty()) {
        CurrentHost().ShowText(refusal, "期間入力", MessageIcon::kInformation);
        return;
    }
    EndDialog(IDOK);
}

bool CSpanInputDlg::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && (id == IDC_SPAN_PICK_START || id == IDC_SPAN_PICK_END)) {
        Pick(id == IDC_SPAN_PICK_END);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_SPAN_INPUT_DELETE) {
        // The button's own id serves as a third result, which lets Edit tell removal from OK and
        // cancel.
        EndDialog(IDC_SPAN_INPUT_DELETE);
        return true;
    }
    return fw::Dialog::OnCommand(id, code, control);
}

CSpanDivisionDlg::CSpanDivisionDlg() : fw::Dialog(IDD_SPAN_DIVISION) {}

bool CSpanDivisionDlg::OnInitDialog() {
    const bool loaded = division_.Load(g_baseDir);
    grid_.SubclassDlgItem(IDC_DIVISION_GRID, hwnd());
    // The layout must come before the measuring below, which reads the position and size of the
    // last column and row.
    LayoutDivisionGrid(grid_.Grid(), kCharWidth, kLineHeight, g_schoolKind == kJuniorHighEdition);
    tabs_.Attach(hwnd(), IDC_DIVISION_TABS);
    for (const char* tab : {"１年", "２年", "３年"}) tabs_.AddTab(tab);
    // The grid's own size decides the dialog's: the tabs around it, the bars
    // beside and below it, the buttons under them.
    const SelectGridModel& grid = grid_.Grid();
    // The last column's left edge plus its width, plus one pixel: a left edge of 300 and a width
    // of 50 give 351.
    const int width =
        grid.ColumnLeft(grid.ColumnCount() - 1) + grid.ColumnWidth(grid.ColumnCount() - 1) + 1;
    const int height = grid.RowTop(grid.RowCount() - 1) + grid.RowHeight(grid.RowCount() - 1) + 1;
    const int bar = fw::SystemMetric(SM_CXVSCROLL);
    const int left = 12, top = 34;
    grid_.Move(left, top, width, height);
    fw::WindowRef(Item(IDC_DIVISION_VSCROLL)).Move(left + width, top, bar, height);
    fw::WindowRef(Item(IDC_DIVISION_HSCROLL)).Move(left, top + height, width, bar);
    // The tab frame starts at 4 and ends 8 pixels beyond the bars. With a height of 300 and a bar
    // of 17, its bottom is at 359 and the buttons start at 365.
    fw::WindowRef(Item(IDC_DIVISION_TABS)).Move(4, 4, width + bar + 16, top + height + bar + 8 - 4);
    const int buttonsTop = top + height + bar + 14;
    fw::WindowRef(Item(IDOK)).Move(left, buttonsTop, 90, 24);
    fw::WindowRef(Item(IDCANCEL)).Move(left + 100, buttonsTop, 90, 24);
    // The tab control covers the same area as the grid and bars, so it goes to the bottom of the
    // z-order to keep from covering them.
    fw::WindowRef(Item(IDC_DIVISION_TABS))
        .SetPosition(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // SetPosition takes the outer size, so the frame and caption, measured as window minus client
    // area, are added to the client size wanted.
    const RECT outer = BoundsOnScreen(), client = ClientRect();
    const int extraW = (outer.right - outer.left) - client.right;
    const int extraH = (outer.bottom - outer.top) - client.bottom;
    SetPosition(nullptr, 0, 0, width + bar + 28 + extraW, buttonsTop + 34 + extraH,
                SWP_NOMOVE | SWP_NOZORDER);
    // At the size it has now, in the very middle of the screen.
    app::CentreWindowInMiddleOfScreen(hwnd());
    Refresh();
    // Enter belongs to the grid from the start: the focus goes to it rather
    // than to the first tab stop, which is the division's own 実行.
    fw::WindowRef(grid_.hwnd()).Focus();
    // Subject names that could not be read were told: no division is made.
    if (!loaded) EndDialog(IDCANCEL);
    // False tells Windows that the focus has been set here; true would let it move to the default
    // control.
    return false;
}

// Call this after any change to the division, the tab or the offsets. Clamping comes first because
// a removed span or another tab can lower the limits, and the bars and the cells must then use the
// same offsets.
void CSpanDivisionDlg::Refresh() {
    v_ = std::clamp(v_, 0, DivisionVerticalLimit(division_, group_));
    h_ = std::clamp(h_, 0, DivisionHorizontalLimit(division_));
    // With a page of 1 the thumb can reach the limit itself, as Windows stops it at maximum - page
    // + 1.
    fw::ScrollBarControl(Item(IDC_DIVISION_VSCROLL))
        .SetRangePageAndPosition(0, DivisionVerticalLimit(division_, group_), 1, v_);
    fw::ScrollBarControl(Item(IDC_DIVISION_HSCROLL))
        .SetRangePageAndPosition(0, DivisionHorizontalLimit(division_), 1, h_);
    FillDivisionGrid(grid_.Grid(), division_, group_, v_, h_);
    grid_.Invalidate(false);
}

// Turns a scroll code into a new offset between 0 and limit. From 5 with a page of 3 and a limit
// of 6, page down gives 6 and page up gives 2; codes not handled, such as SB_ENDSCROLL, keep the
// present offset.
int CSpanDivisionDlg::Step(int code, int position, int now, int page, int limit) {
    switch (code) {
        case SB_LINEUP:
            return std::max(0, now - 1);
        case SB_LINEDOWN:
            return std::min(limit, now + 1);
        case SB_PAGEUP:
            return std::max(0, now - page);
        case SB_PAGEDOWN:
            return std::min(limit, now + page);
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return std::clamp(position, 0, limit);
        default:
            return now;
    }
}

bool CSpanDivisionDlg::OnVScroll(int code, int position, HWND) {
    v_ = Step(code, position, v_, kDivisionSubjectRows, DivisionVerticalLimit(division_, group_));
    Refresh();
    return true;
}

bool CSpanDivisionDlg::OnHScroll(int code, int position, HWND) {
    // Scrolls sideways three steps a page. The limit does not depend on the tab, unlike the
    // vertical one.
    h_ = Step(code, position, h_, 3, DivisionHorizontalLimit(division_));
    Refresh();
    return true;
}

bool CSpanDivisionDlg::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom == IDC_DIVISION_TABS && header.code == TCN_SELCHANGE) {
        // No selected tab (-1) is taken as the first. The new tab starts at its top row, while the
        // horizontal offset is kept so that the same spans stay in view.
        group_ = std::max(0, tabs_.Selected());
        v_ = 0;
        Refresh();
        return true;
    }
    return fw::Dialog::OnNotify(header, result);
}

bool CSpanDivisionDlg::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_USER_GRID_CLICK && message != WM_USER_GRID_DBLCLK) return false;
    // The grid packs the column in the high word and the row in the low word: 196615 is 3 * 65536
    // + 7, so column 3, row 7.
    const int column = static_cast<int>(lParam / 65536), row = static_cast<int>(lParam % 65536);
    if (message == WM_USER_GRID_CLICK) {
        // Only columns 2 to 5 can become the current cell by a click; a click elsewhere leaves it
        // where it was.
        if (column >= 2 && column <= 5) grid_.SetCurrentCell(column, row);
        // The keys go on with the cell clicked.
        fw::WindowRef(grid_.hwnd()).Focus();
    } else {
        // The cell is a position on screen, so the scroll offsets go with it to let DivisionEditOf
        // find the entry behind it.
        Edit(DivisionCursor{column, row, v_, h_});
    }
    result = 0;
    return true;
}

bool CSpanDivisionDlg::PreTranslateMessage(MSG& message) {
    // Keys that GridKey does not use return false there and go on to the dialog's usual handling,
    // as do keys typed in other controls.
    if (message.message == WM_KEYDOWN && (message.hwnd == grid_.hwnd() || message.hwnd == hwnd()) &&
        GridKey(static_cast<UINT>(message.wParam)))
        return true;
    return fw::Dialog::PreTranslateMessage(message);
}

bool CSpanDivisionDlg::GridKey(UINT key) {
    DivisionCursor cursor;
    grid_.GetCurrentCell(&cursor.column, &cursor.row);
    cursor.v = v_;
    cursor.h = h_;
    // Enter belongs to the grid even without a current cell, so that it
    // never runs the division by the default button.
    if (key == VK_RETURN) {
        Edit(cursor);
        return true;
    }
    DivisionKey move;
    switch (key) {
        case VK_LEFT:
            move = DivisionKey::kLeft;
            break;
        case VK_RIGHT:
            move = DivisionKey::kRight;
            break;
        case VK_UP:
            move = DivisionKey::kUp;
            break;
        case VK_DOWN:
            move = DivisionKey::kDown;
            break;
        default:
            return false;
    }
    // A move can change the scroll offsets as well as the cell. Both offsets are taken back before
    // Refresh, so the grid is filled for the new view before the current cell is set in it.
    MoveDivisionCursor(division_, group_, move, cursor);
    v_ = cursor.v;
    h_ = cursor.h;
    Refresh();
    grid_.SetCurrentCell(cursor.column, cursor.row);
    return true;
}

// Opens the number pad with its corner at the cell's lower left, in screen coordinates. Edit
// passes the return value straight to SetWeeks or SetValue, so those must be able to take
// kKeypadCancelled.
int CSpanDivisionDlg::Keypad(int column, int row, int maximum) {
    GridRect cell;
    grid_.Grid().GetCellRect(column, row, &cell);
    const POINT at = grid_.ToScreen(POINT{cell.left, cell.bottom});
    controls::CNumInputDlg pad(hwnd());
    pad.minimum = 0;
    pad.maximum = maximum;
    pad.x = at.x;
    pad.y = at.y;
    return pad.DoModal() == IDOK ? pad.value : kKeypadCancelled;
}

void CSpanDivisionDlg::AddSpan() {
    // The limit is checked before anything is asked, so the user does not enter dates that cannot
    // be added.
    if (division_.EntryCount() >= kMaxSpans) {
        CurrentHost().ShowText("これ以上期間を追加できません。", "期間追加",
                               MessageIcon::kInformation);
        return;
    }
    if (!CurrentHost().AskYesNo("期間を追加しますか？", "期間追加")) return;
    CSpanInputDlg input(std::string(8, ' '), false);
    if (input.DoModal(hwnd()) != IDOK) return;
    // The eight characters split into start and end: "04010715" gives "0401" and "0715".
    division_.AddSpan(input.m_dates.substr(0, 4), input.m_dates.substr(4, 4));
}

// A cell with nothing to edit returns without a redraw. The other kinds reach Refresh even if
// their dialog was cancelled, since a change may have altered the limits or other cells.
void CSpanDivisionDlg::Edit(const DivisionCursor& cell) {
    const DivisionEdit edit = DivisionEditOf(division_, group_, cell);
    switch (edit.kind) {
        case DivisionEditKind::kNothing:
            return;
        case DivisionEditKind::kAddSpan:
            AddSpan();
            break;
        case DivisionEditKind::kWeeks:
            division_.SetWeeks(edit.entry, Keypad(cell.column, cell.row, edit.maximum));
            break;
        case DivisionEditKind::kDates: {
            // A reference into the division: its dates are copied into the dialog first, and it is
            // not used again once the span is moved or removed.
            const SpanDivisionEntry& span = division_.Entry(edit.entry);
            CSpanInputDlg input(span.start + span.end, true);
            const INT_PTR result = input.DoModal(hwnd());
            if (result == IDOK)
                division_.MoveSpan(edit.entry, input.m_dates.substr(0, 4),
                                   input.m_dates.substr(4, 4));
            else if (result == IDC_SPAN_INPUT_DELETE)
                division_.RemoveSpan(edit.entry);
            break;
        }
        case DivisionEditKind::kValue:
            division_.SetValue(edit.entry, edit.row, Keypad(cell.column, cell.row, edit.maximum));
            break;
    }
    Refresh();
}

void CSpanDivisionDlg::OnOK() {
    // Zero or one entry is refused with a message; two are enough to go on.
    if (division_.EntryCount() < 2) {
        CurrentHost().ShowText("期間が登録されていません。", "期間分割", MessageIcon::kError);
        return;
    }
    // A local dialog that shows the spans as text for a last confirmation. It keeps its own copy
    // of the text, because the control does not exist until OnInitDialog.
    class ListDlg : public fw::Dialog {
      public:
        explicit ListDlg(std::string text)
            : fw::Dialog(IDD_SPAN_DIVISION_LIST), text_(std::move(text)) {}

      protected:
        bool OnInitDialog() override {
            SetItemText(IDC_DIVISION_LIST_TEXT, text_);
            return true;
        }

      private:
        std::string text_;
    } list(division_.SpanLines());
    // Anything but OK returns to the division with its entries intact and nothing written.
    if (list.DoModal(hwnd()) != IDOK) return;
    // A failed write has been told and undone: the user may try again or leave.
    if (division_.Write(g_baseDir) != 0) EndDialog(IDOK);
}

// A "no" keeps the dialog open with the entries made. The early end after a failed load calls
// EndDialog itself and so skips this question.
void CSpanDivisionDlg::OnCancel() {
    if (CurrentHost().AskYesNo("期間分割を行わずに次に進んでもよろしいでしょうか？", "期間分割"))
        EndDialog(IDCANCEL);
}

void OfferSpanDivision(HWND owner) {
    // The host is installed for the whole run because the dialogs fetch theirs through
    // CurrentHost. The division's result is dropped: the caller goes on the same way whether it
    // was made or skipped.
    app::WinHost host;
    ScopedHost scoped(host);
    if (!host.AskYesNo("期間分割を行いますか？", "期間分割")) return;
    CSpanDivisionDlg division;
    division.DoModal(owner);
}

}  // namespace kvr::datasets
