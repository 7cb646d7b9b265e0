// The ▼ buttons of the span date dialogs: the calendar under the button,
// preset with the date's month and day, and the day picked put in its place.
#pragma once

#include <windows.h>

#include <string>

namespace kvr::datasets {

// The number of the two characters at of the dates text, 0 for none.
int SpanDateDigits(const std::string& dates, int at);
// dates: start and end MMDD; at 0 the start, 4 the end.
void PickSpanDate(HWND dialog, int buttonId, std::string* dates, int at);

}  // namespace kvr::datasets
