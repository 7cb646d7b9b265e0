// The three-line title block of a rendered timetable page: stamp, school
// name of the program settings, and the page setup's title.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

class Canvas;

// The block's first line for a date "YYYY/MM/DD", a time "HH:MM" and a
// page number: 66 columns.
std::string ComposeSheetStampLine(const char* date10, const char* time5, int page);

// titleMode is the page setup's title setting: 0 every page, 1 the first
// page only, anything else none. The lines stand at y and, by default,
// y + 3 and y + 5 line steps; a page that keeps fewer lines for its title
// puts the school and the title on the lines it names. 0.
int DrawSheetTitleLines(Canvas& canvas, int y, int x, int page, int titleMode,
                        std::string_view title, std::string_view companyName, float lineStep,
                        int companyLine = 3, int titleAt = 5);

}  // namespace kvr
