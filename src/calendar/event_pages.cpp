/*
 * Prints events in three forms: an annual grid with months side by side, a monthly list with a row
 * per day, and a text table of the events starting in a month. For the two drawn forms, a page
 * number is first turned into its days and months, then each day asks EventDayText for the events'
 * words and skips empty answers. Months are counted in school order, April as 4 to March as 15, so
 * that a range over New Year still rises. The table's lines are built for the whole month, and
 * PrintEventTablePage prints one page's share.
 */
#include "calendar/event_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app_rules/school_calendar.h"
#include "base/dbcs.h"
#include "base/fixed_field.h"
#include "data/event_rec.h"
#include "data/grade_rec.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/tables.h"
#include "display/list_output.h"

namespace kvr {

namespace {

constexpr Colour kInk = 0x000000;
constexpr const char* kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};

int CalendarMonth(int schoolOrder) {
    return schoolOrder > 12 ? schoolOrder - 12 : schoolOrder;
}

int CalendarYear(int month) {
    return month <= 3 ? g_schoolYear + 1 : g_schoolYear;
}

int Blocks(const EventPrintFormatRec& rec) {
    const int days = rec.values[kFormatDaysPerPage] >= 1 ? rec.values[kFormatDaysPerPage] : 1;
    // Rounds up over 31 days whatever the month, so each month takes the same number of pages: 16
    // days per page gives 46 / 16 = 2. A setting below 1 counts as 1, which avoids dividing by
    // zero.
    return (31 + days - 1) / days;
}

bool Flagged(const std::vector<int>& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size()) &&
           flags[static_cast<std::size_t>(index)] != 0;
}

// Table position (0-based) of the grade a class belongs to, or -1.
int GradeOfClass(int cls) {
    if (g_classes == nullptr || cls < 0 || cls >= g_classCount) return -1;
    for (int g = 0; g < g_gradeCount; ++g)
        if (std::memcmp(g_grades[g].code, g_classes[cls].gradeCode, sizeof g_grades[g].code) == 0)
            return g;
    return -1;
}

bool ClassMarked(const EventRec& event, int cls) {
    // The first word holds 30 classes and the second 32: class 29 is bit 29 of the first, class 30
    // is bit 0 of the second and class 61 its bit 31.
    if (cls < 30) return (event.classMarks[0] >> cls & 1u) != 0;
    if (cls < 62) return (event.classMarks[1] >> (cls - 30) & 1u) != 0;
    return false;
}

bool ConcernsGrade(const EventRec& event, int grade) {
    // Bit 0 is the whole school, so the grade at position 0 has bit 1. A grade not marked itself
    // still counts when one of its classes is marked.
    if (grade + 1 < 31 && (event.gradeMarks >> (grade + 1) & 1) != 0) return true;
    for (int cls = 0; cls < g_classCount && cls < 62; ++cls)
        if (ClassMarked(event, cls) && GradeOfClass(cls) == grade) return true;
    return false;
}

// Draws text with each character pitch wide, as a printer's spacing would.
void SpacedText(Canvas& canvas, int x, int y, std::string_view text, int pitch) {
    std::size_t i = 0;
    while (i < text.size()) {
        // A double-byte character stays whole and advances two pitches, so positions follow the
        // byte count. A lead byte at the very end is taken alone, which keeps the substring within
        // the text.
        const std::size_t n = IsDbcsLeadByte(text[i]) && i + 1 < text.size() ? 2 : 1;
        canvas.Text(x, y, text.substr(i, n), kInk);
        x += pitch * static_cast<int>(n);
        i += n;
    }
}

std::string NameToBlank(const EventRec& event) {
    std::string name(FieldText(event.name));
    const std::size_t blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

std::string Format2(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string EventDayText(const EventRec& event, int dayNumber, int continuous, int textLength,
                         const EventPrintChoice& choice) {
    const bool starts = event.firstDay == dayNumber, ends = event.lastDay == dayNumber;
    // With continuous at 1 only the first and last day show the event; otherwise each day from
    // first to last does.
    if (continuous == 1) {
        if (!starts && !ends) return "";
    } else if (dayNumber < event.firstDay || dayNumber > event.lastDay) {
        return "";
    }
    std::string suffix;
    if ((event.gradeMarks & 1) != 0) {
        // A whole-school event needs just one chosen grade to be printed and gets no grade suffix.
        bool any = false;
        for (int g = 0; g < g_gradeCount; ++g) any = any || Flagged(choice.gradeFlags, g);
        if (!any) return "";
    } else {
        for (int g = 0; g < g_gradeCount; ++g) {
            // The suffix names just the chosen grades the event concerns, as in "(A,C)"; if it
            // stays empty, the event does not belong on this print.
            if (!Flagged(choice.gradeFlags, g) || !ConcernsGrade(event, g)) continue;
            char abbreviation[8] = {};
            GetAbbrevByCode(g_grades[g].code, abbreviation);
            const std::string_view text(abbreviation, 5);
            suffix +=
                (suffix.empty() ? "(" : ",") + std::string(text.substr(0, DbcsSafeLength(text, 3)));
        }
        if (suffix.empty()) return "";
        suffix += ")";
    }
    std::string text = NameToBlank(event);
    // The mark takes 6 bytes, and a length under 6 would make the subtraction below negative. With
    // a length of 10 and a name of 8 single-byte letters, the name is cut to 4 and the mark fills
    // the rest.
    if (continuous == 1 && event.firstDay != event.lastDay && textLength >= 6) {
        // The mark goes at the name's end, or earlier where the text would not hold it.
        std::size_t at = text.size() < static_cast<std::size_t>(textLength - 6)
                             ? text.size()
                             : static_cast<std::size_t>(textLength - 6);
        at = DbcsSafeLength(text, at);
        text = text.substr(0, at) + (starts ? "(開始)" : "(終了)");
    }
    text += suffix;
    // Name, mark and suffix share the length, so the end of the suffix is the first to be cut.
    return text.substr(
        0, DbcsSafeLength(text, static_cast<std::size_t>(textLength > 0 ? textLength : 0)));
}

int AnnualPageCount(const EventPrintFormatRec& rec) {
    const int start = SchoolOrderMonth(rec.values[kFormatStartMonth]);
    const int end = SchoolOrderMonth(rec.values[kFormatEndMonth]);
    const int months = rec.values[kFormatMonthsPerPage] >= 1 ? rec.values[kFormatMonthsPerPage] : 1;
    if (end < start) return 0;
    // The division rounds up: April to March is 4 to 15, so 5 months per page give (11 + 5) / 5 =
    // 3 groups, each printed once per block of days.
    return (end - start + months) / months * Blocks(rec);
}

AnnualPageRange AnnualPageAt(const EventPrintFormatRec& rec, int page) {
    AnnualPageRange range;
    const int blocks = Blocks(rec);
    const int days = rec.values[kFormatDaysPerPage] >= 1 ? rec.values[kFormatDaysPerPage] : 1;
    const int perPage =
        rec.values[kFormatMonthsPerPage] >= 1 ? rec.values[kFormatMonthsPerPage] : 1;
    // Days turn faster than months: with 16 days per page, page 1 has days 1 to 16, page 2 has
    // days 17 to 31 of the same months, and page 3 starts the next months.
    const int block = (page - 1) % blocks;
    const int group = (page - 1) / blocks;
    range.firstDay = block * days + 1;
    range.lastDay = range.firstDay + days - 1 < 31 ? range.firstDay + days - 1 : 31;
    range.firstMonth = SchoolOrderMonth(rec.values[kFormatStartMonth]) + group * perPage;
    const int end = SchoolOrderMonth(rec.values[kFormatEndMonth]);
    // The last group may be short: with 5 per page from April to March, the third group starts at
    // 14 and has 15 - 14 + 1 = 2 months. A page past the end can give a negative count, which is
    // raised to 0.
    range.months = end - range.firstMonth + 1 < perPage ? end - range.firstMonth + 1 : perPage;
    if (range.months < 0) range.months = 0;
    return range;
}

int MonthlyPageCount(const EventPrintFormatRec& rec, const EventPrintChoice& choice) {
    int months = 0;
    for (int m = 0; m < 12; ++m) months += Flagged(choice.monthFlags, m);
    return months * Blocks(rec);
}

void MonthlyPageAt(const EventPrintFormatRec& rec, const EventPrintChoice& choice, int page,
                   int* month, int* firstDay) {
    const int blocks = Blocks(rec);
    const int days = rec.values[kFormatDaysPerPage] >= 1 ? rec.values[kFormatDaysPerPage] : 1;
    int wanted = (page - 1) / blocks;
    *month = 0;
    *firstDay = (page - 1) % blocks * days + 1;
    for (int m = 0; m < 12; ++m) {
        if (!Flagged(choice.monthFlags, m)) continue;
        // Counts down through the chosen months only: with April and June chosen and two blocks,
        // page 3 has wanted at 1, passes April and stops at June. If the months run out, month
        // stays 0 and DrawMonthlyPage draws nothing.
        if (wanted-- == 0) {
            *month = CalendarMonth(m + 4);
            return;
        }
    }
}

void DrawAnnualPage(Canvas& canvas, const EventPrintFormatRec& rec, int page,
                    const EventPageGeometry& g, const EventPrintChoice& choice,
                    const EventFormatFont& heading) {
    const AnnualPageRange range = AnnualPageAt(rec, page);
    const int titleOutput = rec.values[kFormatTitleOutput];
    // The title and the month heads in the heading font, its characters no
    // closer than its own width; a head centred in a width other than 0.
    const auto headingText = [&](int x, int y, std::string_view text, int width) {
        int pitch = g.charPitch;
        if (heading.height != 0)
            pitch = std::max(pitch,
                             canvas.SelectOwnFont(heading.face, heading.height).averageCharWidth);
        if (width != 0) x += (width - static_cast<int>(text.size()) * pitch) / 2;
        SpacedText(canvas, x, y, text, pitch);
        if (heading.height != 0) canvas.RestoreFont();
    };
    if (titleOutput == 0 || (titleOutput == 1 && page == 1))
        headingText(g.originX, g.originY, rec.title, 0);
    const int perDay = rec.values[kFormatEventsPerDay] >= 1 ? rec.values[kFormatEventsPerDay] : 1;
    const int textLength = rec.values[kFormatTextLength];
    // The five characters beyond the text leave room for the day label: with one line per day, day
    // and weekday stand together in 4, otherwise the weekday goes on the line below and 3 are
    // enough.
    const int columnWidth = (textLength + 5) * g.charPitch;
    const int labelWidth = perDay == 1 ? 4 * g.charPitch + 2 : 3 * g.charPitch;
    const int headTop = g.originY + 2 * g.headingLineHeight;
    const int bodyTop = g.originY + 3 * g.headingLineHeight;
    const int rows = range.lastDay - range.firstDay + 1;
    const int bottom = bodyTop + rows * perDay * g.linePitch;
    const int right = g.originX + range.months * columnWidth;
    canvas.Line(g.originX, headTop, right, headTop, kInk, LineStyle::kSolid);
    canvas.Line(g.originX, bodyTop, right, bodyTop, kInk, LineStyle::kSolid);
    for (int r = 1; r <= rows; ++r) {
        const int y = bodyTop + r * perDay * g.linePitch;
        canvas.Line(g.originX, y, right, y, kInk, LineStyle::kSolid);
    }
    for (int k = 0; k < range.months; ++k) {
        const int month = CalendarMonth(range.firstMonth + k);
        const int left = g.originX + k * columnWidth;
        canvas.Line(left, headTop, left, bottom, kInk, LineStyle::kSolid);
        canvas.Line(left + labelWidth, bodyTop, left + labelWidth, bottom, kInk, LineStyle::kSolid);
        headingText(left, headTop + 1, Format2("%2d月", month), columnWidth);
        const int length = DaysInMonth(month, CalendarYear(month));
        // Past the month's last day the cells are ruled but left empty, so months of different
        // length share the same rows.
        for (int day = range.firstDay; day <= range.lastDay && day <= length; ++day) {
            const int top = bodyTop + (day - range.firstDay) * perDay * g.linePitch;
            const char* weekday = kWeekdays[DayOfWeek(month, day)];
            if (perDay == 1) {
                SpacedText(canvas, left + 1, top + 1, Format2("%2d", day) + weekday, g.charPitch);
            } else {
                SpacedText(canvas, left + g.charPitch / 2 + 1, top + 1, Format2("%2d", day),
                           g.charPitch);
                SpacedText(canvas, left + g.charPitch / 2 + 1, top + g.linePitch + 1, weekday,
                           g.charPitch);
            }
            const int dayNumber = SchoolYearDay(month, day);
            int line = 0;
            // Only events that gave text use up a line; once perDay lines are filled, the day's
            // further events are left out.
            for (int i = 0; i < g_eventCount && line < perDay; ++i) {
                const std::string text = EventDayText(
                    g_events[i], dayNumber, rec.values[kFormatContinuous], textLength, choice);
                if (text.empty()) continue;
                SpacedText(canvas, left + labelWidth + 2, top + line * g.linePitch + 1, text,
                           g.charPitch);
                ++line;
            }
        }
    }
    canvas.Line(right, headTop, right, bottom, kInk, LineStyle::kSolid);
}

void DrawMonthlyPage(Canvas& canvas, const EventPrintFormatRec& rec, int page,
                     const EventPageGeometry& g, const EventPrintChoice& choice) {
    int month = 0, firstDay = 1;
    MonthlyPageAt(rec, choice, page, &month, &firstDay);
    if (month == 0) return;
    const int titleOutput = rec.values[kFormatTitleOutput];
    if (titleOutput == 0 || (titleOutput == 1 && page == 1))
        SpacedText(canvas, g.originX, g.originY, rec.title, g.charPitch);
    // The month note starts two characters after the title's length even when the title is not
    // printed, so it keeps its place on each page.
    SpacedText(canvas, g.originX + (static_cast<int>(rec.title.size()) + 2) * g.charPitch,
               g.originY, Format2("( %2d 月 )", month), g.charPitch);
    const int chars = rec.values[kFormatChars];
    const int width = chars * g.charPitch;
    const int days = rec.values[kFormatDaysPerPage] >= 1 ? rec.values[kFormatDaysPerPage] : 1;
    const int length = DaysInMonth(month, CalendarYear(month));
    const int lastDay = firstDay + days - 1 < length ? firstDay + days - 1 : length;
    int top = g.originY + 2 * g.linePitch;
    // Each call draws one row and moves top down by reference, so the calls must come in page
    // order.
    auto row = [&](const std::string& day, const std::string& weekday, const std::string& events) {
        canvas.Line(g.originX, top, g.originX + width, top, kInk, LineStyle::kSolid);
        SpacedText(canvas, g.originX + 1, top + 1, day, g.charPitch);
        SpacedText(canvas, g.originX + 3 * g.charPitch + 1, top + 1, weekday, g.charPitch);
        SpacedText(canvas, g.originX + 6 * g.charPitch + 1, top + 1, events, g.charPitch);
        for (int x : {0, 3, 6})
            canvas.Line(g.originX + x * g.charPitch, top, g.originX + x * g.charPitch,
                        top + g.linePitch, kInk, LineStyle::kSolid);
        canvas.Line(g.originX + width, top, g.originX + width, top + g.linePitch, kInk,
                    LineStyle::kSolid);
        top += g.linePitch;
        canvas.Line(g.originX, top, g.originX + width, top, kInk, LineStyle::kSolid);
    };
    row(" 日", " 曜", "行 事");
    for (int day = firstDay; day <= lastDay; ++day) {
        std::string line;
        const int dayNumber = SchoolYearDay(month, day);
        for (int i = 0; i < g_eventCount; ++i) {
            const std::string text =
                EventDayText(g_events[i], dayNumber, rec.values[kFormatContinuous],
                             rec.values[kFormatTextLength], choice);
            if (text.empty()) continue;
            const std::string joined = line.empty() ? text : line + "," + text;
            // Stops at the first event that does not fit, even if a later one is shorter. With
            // chars at 80 the joined text may have 65 bytes: 65 + 6 is below 72, 66 + 6 is not.
            if (static_cast<int>(joined.size()) + 6 >= chars - 8) break;
            line = joined;
        }
        row(Format2("%2d", day), kWeekdays[DayOfWeek(month, day)], line);
    }
}

std::string EventTableTitle(int month) {
    std::string title = "行　事  情 報 一 覧";
    title.resize(25, ' ');
    return title + Format2("（%2d 月開始分）", month);
}

std::string EventTableColumnHeads() {
    return "      " + std::string(" 行事名　        開始日 　終了日　 実施時限 　対象");
}

std::vector<std::string> EventTableLines(int month) {
    std::vector<std::string> lines;
    const int first = SchoolYearDay(month, 1);
    const int length = g_monthDays[month];
    auto place = [](std::string& line, std::size_t column, const std::string& text) {
        if (line.size() < column - 1) line.resize(column - 1, ' ');
        line += text;
    };
    // An event is listed under its first day, so one running in from an earlier month does not
    // appear; events of the same day keep table order.
    for (int day = first; day < first + length; ++day) {
        for (int i = 0; i < g_eventCount; ++i) {
            const EventRec& event = g_events[i];
            if (event.firstDay != day) continue;
            std::string line;
            place(line, 2, std::string(FieldText(event.name)));
            int m = 0, d = 0;
            MonthAndDayOf(event.firstDay, &m, &d);
            place(line, 23, Format2("%2d月", m) + Format2("%2d日   ", d));
            MonthAndDayOf(event.lastDay, &m, &d);
            // A resize cuts as well as pads, which fixes the next column whatever the length of
            // the date text.
            line.resize(31, ' ');
            place(line, 32, Format2("%2d月", m) + Format2("%2d日", d));
            line.resize(41, ' ');
            for (int p = 0; p < 9; ++p)
                line += (event.periodMarks >> p & 1) != 0 ? char('1' + p) : ' ';
            line.resize(52, ' ');
            std::string target;
            if ((event.gradeMarks & 1) != 0) {
                target = "全校";
            } else {
                int named = 0;
                auto add = [&](const char* code) {
                    // After three names the rest are dropped, classes being offered before grades.
                    if (named >= 3) return;
                    char name[24] = {};
                    GetNameByCode(code, name);
                    std::string text(name, 10);
                    text = text.substr(0, DbcsSafeLength(text, 8));
                    while (!text.empty() && text.back() == ' ') text.pop_back();
                    target += (named == 0 ? "" : ",") + text;
                    ++named;
                };
                for (int cls = 0; cls < g_classCount && cls < 62; ++cls)
                    if (ClassMarked(event, cls)) add(g_classes[cls].code);
                for (int g = 0; g < g_gradeCount && g < 30; ++g)
                    if ((event.gradeMarks >> (g + 1) & 1) != 0) add(g_grades[g].code);
            }
            place(line, 53, target);
            lines.push_back(line);
        }
    }
    return lines;
}

int MmToDots(int mm, int dpi) {
    // There are 254 tenths of a millimetre to the inch. 20 mm at 600 dpi is 120000 / 254 = 472
    // dots, rounded down; the wider type keeps the product from overflowing an int.
    return static_cast<int>(static_cast<long long>(mm) * dpi * 10 / 254);
}

int EventTableLinesPerPage(int pageHeight, int dpiY, int lineHeight) {
    const int usable = pageHeight - MmToDots(20, dpiY);
    // Takes off 20 mm and 8 lines: a height of 6600 at 600 dpi with 100-dot lines gives 6128 / 100
    // - 8 = 53. A very small page still gets one line.
    return std::max(usable / std::max(lineHeight, 1) - 8, 1);
}

int PrintEventTablePage(ListDevice& device, int month, const std::vector<std::string>& lines,
                        int page, int linesPerPage) {
    const std::string title = EventTableTitle(month);
    const std::string heads = EventTableColumnHeads();
    if (PrintListPageHeader(device, page, title.c_str(), "", heads.c_str()) == -1) return -1;
    // Pages count from 1, so page 2 at 53 lines starts at index 53. A page past the end prints its
    // header alone.
    const std::size_t first = static_cast<std::size_t>(std::max(page - 1, 0)) *
                              static_cast<std::size_t>(std::max(linesPerPage, 1));
    for (std::size_t i = first; i < lines.size() && i < first + std::max(linesPerPage, 1); ++i)
        if (OutputListLine(lines[i].c_str(), device) == -1) return -1;
    return 0;
}

}  // namespace kvr
