// The two calendar pickers run modally and driven by mouse messages: the
// pop-up month calendar and the week calendar "カレンダー".
#include <gtest/gtest.h>
#include <windows.h>

#include "app/calendar_dlg.h"
#include "app/display_fonts.h"
#include "app/popup_calendar_dlg.h"
#include "app_rules/school_calendar.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "pickers_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Gives the pickers an owner window and the globals they work from. It must be constructed before
// a dialog and outlive it: the display font and the month tables of school year 2014 are set up
// here, and the window is destroyed at the end.
class Owner {
  public:
    Owner() {
        window_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        app::g_displayFontName = "ＭＳ ゴシック";
        app::g_displayFontSize = 10;
        app::InitDisplayFonts(window_);
        g_schoolYear = 2014;
        SetMonthStartDays(2014);
        SetMonthDays(2014);
    }
    ~Owner() { DestroyWindow(window_); }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

// The dialog of this thread that is open now (the pickers have no caption).
HWND OpenPopup() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            // "#32770" is the window class of standard Windows dialogs. The owner is visible too,
            // but its class is STATIC, so it is passed over.
            if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
                *reinterpret_cast<HWND*>(out) = window;
                // Stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Client point of day cell (column, row) of the pop-up.
POINT PopupCell(const app::CPopupCalendarDlg& dlg, int column, int row) {
    const int cw = dlg.CharWidth(), lh = dlg.LineHeight();
    return POINT{2 * cw + column * 3 * cw + cw, (lh + 2) * (row + 2) + 5 + lh / 2};
}

TEST(PopupCalendar, ArrowsClicksAndTheWaysOut) {
    Owner owner;
    app::CPopupCalendarDlg dlg(200, 200, 4, 15, owner.get());
    bool sawNoPrevious = false, stayed = false, mayShown = false, captured = false;
    std::string title;
    ModalScript script({
        [&] { return OpenPopup() != nullptr; },
        [&] {
            HWND popup = OpenPopup();
            captured = GetCapture() == popup;
            sawNoPrevious = !dlg.Calendar().HasPrevious();
            // A blank before 1 April and Esc do nothing.
            const POINT blank = PopupCell(dlg, 0, 0);
            Click(popup, blank.x, blank.y);
            // The key is posted, so it is handled after this step returns; the next step checks
            // that the pop-up is still open on 15 April.
            PostKey(popup, VK_ESCAPE);
            return true;
        },
        [&] {
            HWND popup = OpenPopup();
            stayed = popup != nullptr && dlg.Month() == 4 && dlg.Day() == 15;
            const int cw = dlg.CharWidth();
            Click(popup, 21 * cw + 2, 4);  // the next arrow
            mayShown = dlg.Month() == 5;
            // Thursday 1 May: the 20th is Tuesday of the fourth row.
            const POINT day20 = PopupCell(dlg, 2, 3);
            // Columns count from Sunday and rows from 0, so Tuesday of the fourth row is (2, 3).
            // The double click both picks the day and ends the dialog with IDOK.
            DoubleClick(popup, day20.x, day20.y);
            return true;
        },
    });
    EXPECT_EQ(dlg.DoModal(owner.get()), IDOK);
    EXPECT_TRUE(captured);
    EXPECT_TRUE(sawNoPrevious);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(mayShown);
    EXPECT_EQ(dlg.Month(), 5);
    EXPECT_EQ(dlg.Day(), 20);
    EXPECT_EQ(GetCapture(), nullptr);

    // A click outside ends with the opening date.
    app::CPopupCalendarDlg outside(200, 200, 4, 15, owner.get());
    ModalScript second({
        [&] { return OpenPopup() != nullptr; },
        [&] {
            HWND popup = OpenPopup();
            // Moves to May first. The 15 April expected at the end then shows that the opening
            // date was restored, and not merely left alone.
            Click(popup, 21 * outside.CharWidth() + 2, 4);
            RedrawWindow(popup, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            DrainMessages();
            SaveWindowPng(popup, "popup_calendar.png");
            // Negative client coordinates lie above and to the left of the pop-up.
            Click(popup, -20, -20);
            return true;
        },
    });
    EXPECT_EQ(outside.DoModal(owner.get()), IDCANCEL);
    EXPECT_EQ(outside.Month(), 4);
    EXPECT_EQ(outside.Day(), 15);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(WeekCalendar, NextMonthRowAndCancel) {
    Owner owner;
    // Read after the Owner, whose constructor prepares the display font; the click positions below
    // are built from these sizes.
    const int cw = app::g_charWidth, lh = app::g_rowHeight;
    app::CCalendarDlg dlg(owner.get());
    dlg.month = 4;
    dlg.row = 1;
    dlg.week = 1;
    int weekAfterNext = 0, monthAfterNext = 0;
    COLORREF rowColour = 0;
    ModalScript script({
        [&] { return FindDialog("カレンダー") != nullptr; },
        [&] {
            HWND window = FindDialog("カレンダー");
            Click(window, 37 * cw, lh + lh / 2);  // the next arrow
            monthAfterNext = dlg.month;
            weekAfterNext = dlg.week;
            Click(window, 20 * cw, 3 * lh * 2 / 2 + lh * 4);  // row 3: 6.5 ... 8 lines
            DrainMessages();
            // Taken near the left of the chosen row, after the drain has let it repaint; it should
            // be cyan.
            rowColour = ClientPixel(window, 8 * cw + 2, lh * 7 + 2);
            SaveWindowPng(window, "week_calendar.png");
            DoubleClick(window, 20 * cw, lh * 7 + 2);
            return true;
        },
    });
    EXPECT_EQ(dlg.DoModal(owner.get()), IDOK);
    EXPECT_EQ(monthAfterNext, 5);
    EXPECT_EQ(weekAfterNext, 5);
    EXPECT_EQ(rowColour, RGB(0, 255, 255));
    EXPECT_EQ(dlg.month, 5);
    EXPECT_EQ(dlg.row, 3);
    // May's first row is week 5, so its third is 5 + 2 = 7.
    EXPECT_EQ(dlg.week, 7);

    // Only the month is assigned, so the row and week of 1 expected at the end are the values the
    // dialog started with.
    app::CCalendarDlg cancelled(owner.get());
    cancelled.month = 4;
    ModalScript second({
        [&] { return FindDialog("カレンダー") != nullptr; },
        [&] {
            HWND window = FindDialog("カレンダー");
            Click(window, 37 * cw, lh + lh / 2);
            // By now both the month and the row have been changed, so cancelling has to bring back
            // all three values.
            Click(window, 20 * cw, lh * 7 + 2);
            ClickButton(FindControl(window, IDC_CALENDAR_CANCEL));
            return true;
        },
    });
    EXPECT_EQ(cancelled.DoModal(owner.get()), IDCANCEL);
    EXPECT_EQ(cancelled.month, 4);
    EXPECT_EQ(cancelled.row, 1);
    EXPECT_EQ(cancelled.week, 1);
}

}  // namespace
}  // namespace kvr::uitest
