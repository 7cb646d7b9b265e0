/*
 * Builds the title lines of a timetable page and draws them on a canvas: a stamp of date, time and
 * page, then the school name, then the title. DrawSheetTitleLines first decides whether the page
 * carries a title at all, takes the time from g_listStampTime when that is set and from the clock
 * otherwise, and gets its first line from ComposeSheetStampLine, which fills fixed columns.
 */
#include "display/sheet_title_lines.h"

#include <cstring>

#include "base/canvas.h"
#include "base/date_stamp.h"
#include "base/dbcs.h"
#include "base/fixed_number.h"
#include "display/list_output.h"

namespace kvr {

std::string ComposeSheetStampLine(const char* date10, const char* time5, int page) {
    // Cleared to its own size: ClearListLine clears an export's width while
    // one runs.
    char line[kListLineColumns];
    std::memset(line, ' ', sizeof line - 1);
    line[sizeof line - 1] = '\0';
    PutListField(line, 0, "☆　  Kavelo　");
    PutListField(line, 25, "日付 ");
    PutListField(line, 30, "XX/XX/XX   時刻 XX:XX    　頁 XXXX ");
    // Skipping two characters turns "YYYY/MM/DD" into "YY/MM/DD", which covers the eight places
    // from column 30 exactly.
    std::memcpy(line + 30, date10 + 2, 8);
    std::memcpy(line + 46, time5, 5);
    IntToFixed(page, 4, line + 60);
    return std::string(line, 66);
}

int DrawSheetTitleLines(Canvas& canvas, int y, int x, int page, int titleMode,
                        std::string_view title, std::string_view companyName, float lineStep,
                        int companyLine, int titleAt) {
    if (!(titleMode == 0 || (titleMode == 1 && page == 1))) return 0;
    char date[10];
    char time[5];
    if (g_listStampTime != nullptr) {
        FormatDateTime(*g_listStampTime, date, time);
    } else {
        FormatNowDateTime(date, time);
    }
    canvas.Text(x, y, ComposeSheetStampLine(date, time, page), 0);
    canvas.Text(x, static_cast<int>(static_cast<float>(y) + companyLine * lineStep),
                companyName.substr(0, DbcsSafeLength(companyName, 32)), 0);
    std::string titleLine = "  ";
    titleLine += title.substr(0, DbcsSafeLength(title, 50));
    canvas.Text(x, static_cast<int>(static_cast<float>(y) + titleAt * lineStep), titleLine, 0);
    return 0;
}

}  // namespace kvr
