/*
 * Reads a month and day out of an MMDD text, offers them in a popup calendar and writes the picked
 * day back.
 */
#include "datasets/ui/span_date_pick.h"

#include <cstdlib>

#include "app/popup_calendar_dlg.h"
#include "datasets/span_list_edit.h"
#include "framework/window_ops.h"

namespace kvr::datasets {

// Blanks are allowed: " 4" gives 4 and two blanks give 0, while "1x" gives 0 because of the other
// character.
int SpanDateDigits(const std::string& dates, int at) {
    const std::string two = dates.substr(at, 2);
    return two.find_first_not_of(" 0123456789") == std::string::npos ? std::atoi(two.c_str()) : 0;
}

void PickSpanDate(HWND dialog, int buttonId, std::string* dates, int at) {
    int month = SpanDateDigits(*dates, at), day = SpanDateDigits(*dates, at + 2);
    // Month and day fall back separately: a blank date opens at April 1, and "06  " opens at June
    // 1.
    if (month < 1 || month > 12) month = 4;
    if (day < 1 || day > 31) day = 1;
    const RECT button = fw::WindowRef(fw::WindowRef(dialog).ItemHandle(buttonId)).BoundsOnScreen();
    app::CPopupCalendarDlg calendar(button.left - 65, button.bottom + 5, month, day, dialog);
    calendar.DoModal(dialog);
    // Four characters are replaced at the given offset, so the other date keeps its place; without
    // a pick the text is unchanged.
    if (calendar.Picked()) dates->replace(at, 4, PickedMmdd(calendar.Month(), calendar.Day()));
}

}  // namespace kvr::datasets
