/*
 * Converts between a class cell and its fixed-column text line. Timetable files and snapshots
 * share the layout and differ only in day numbering: the timetable pair renumbers week 2 in week
 * mode 1, the snapshot pair keeps the grid's days.
 */
#include "construction/timetable_line.h"

#include <cstring>

#include "base/fixed_number.h"
#include "construction/placement.h"
#include "construction/relink.h"
#include "data/code.h"
#include "data/file_header.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/rebuild_requests.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"

namespace kvr {

namespace {

constexpr std::size_t kPieceColumn = 5;
constexpr std::size_t kDayColumn = 16;
constexpr std::size_t kPeriodColumn = 20;
constexpr std::size_t kStateColumn = 24;
constexpr std::size_t kClassColumn = 30;

int Format(int cls, int day, int period, bool renumber, std::string* line) {
    const int piece = GetClassCellPiece(cls, day, period);
    if (piece <= 0 || piece > g_pieceCount) return -1;
    const int width = WrittenCodeWidth();
    line->assign(kClassColumn + static_cast<std::size_t>(width), ' ');
    char* text = line->data();
    text[4] = text[15] = text[19] = text[23] = text[27] = ',';
    std::memcpy(text + kPieceColumn, g_pieces[piece - 1].code, kCodeLength);
    // With 5 first-week days, day 7 is written as 2; ParseTimetableLine adds the 5 back for week
    // 1. The two conditions must stay in step or pieces land in the wrong week.
    const int written =
        renumber && g_weekMode == 1 && day > g_firstWeekDays ? day - g_firstWeekDays : day;
    IntToFixed(written, 3, text + kDayColumn);
    IntToFixed(period, 3, text + kPeriodColumn);
    IntToFixed(GetClassCellState(cls, day, period), 3, text + kStateColumn);
    std::memcpy(text + kClassColumn, g_classes[cls - 1].code, static_cast<std::size_t>(width));
    return 0;
}

// Needs 27 characters, up to the end of the state. The class code is not read: the piece alone
// decides where LoadPieceIntoGrid puts it, so a piece shared by several classes is placed once per
// line.
int Parse(std::string_view line, int dayOffset) {
    if (line.size() < kStateColumn + 3) return -1;
    const int piece = FindPiecePosition(line.data() + kPieceColumn);
    if (piece == 0) return -1;
    const int day = FixedToInt(line.data() + kDayColumn, 3) + dayOffset;
    const int period = FixedToInt(line.data() + kPeriodColumn, 3);
    const int state = FixedToInt(line.data() + kStateColumn, 3);
    if (LoadPieceIntoGrid(piece, day, period, state) != 0) return -1;
    // Reached only when the grid accepted the piece; skipped lines request nothing.
    RaiseRebuildNeeded(1);
    return 0;
}

}  // namespace

int FormatTimetableLine(int cls, int day, int period, std::string* line) {
    return Format(cls, day, period, true, line);
}

int FormatSaveFileLine(int cls, int day, int period, std::string* line) {
    return Format(cls, day, period, false, line);
}

int ParseTimetableLine(std::string_view line, int week) {
    return Parse(line, week == 1 && g_weekMode == 1 ? g_firstWeekDays : 0);
}

int ParseSaveFileLine(std::string_view line) {
    return Parse(line, 0);
}

}  // namespace kvr
