/*
 * Keeps the user-edited text blocks of printed sheets and links them to timetable cells. Block
 * records and their text sit in shared fixed-size areas that only grow until cleared, while two
 * per-cell maps hold which entry a cell shows and the border styles inside its block. An edit is
 * applied by working out the run of periods at a cell, collecting the other runs the change should
 * reach, and then writing marks and styles to them. An edit named by piece is first turned into
 * that piece's earliest cell and then follows the same path.
 */
#include "sheet/print_content_store.h"

#include <algorithm>
#include <cstring>

#include "base/dbcs.h"
#include "construction/piece_shape.h"
#include "construction/sheet_change_files.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "sheet/cell_runs.h"

namespace kvr {

namespace {

// The sheet of the latest successful Add, 0 after Clear.
int g_sheet = 0;

bool MapsReady() {
    return g_printEditIndex != nullptr && g_printEditStyle != nullptr;
}

// GridIndex counts from 1, hence the - 1. Nothing is checked here: callers make sure that the maps
// exist and the cell is in range.
int& IndexAt(int entity, int day, int period) {
    return g_printEditIndex[GridIndex(entity, day, period) - 1];
}

int& StyleAt(int entity, int day, int period) {
    return g_printEditStyle[GridIndex(entity, day, period) - 1];
}

// The periods a run starting at (entity, day, period) covers: a piece's
// consecutive length, a blocked time's neighbours of the same code; never
// past the day, at least one.
int RunOf(int gridKind, int entity, int day, int period, int value) {
    int run = 1;
    if (value > 0) {
        run = PieceLength(value);
    } else if (value < 0) {
        // A blocked time has no stored length, so equal neighbours are counted: the same code in
        // periods 4, 5 and 6 gives 3 from period 4.
        while (period + run <= g_periodsPerDay &&
               EffectiveCellValue(gridKind, entity, day, period + run) == value)
            ++run;
    }
    // A piece of length 3 at period 5 of a six-period day is cut to 2. The lower bound of 1 also
    // keeps the scan in ApplyPrintContentEdit moving forward.
    return std::clamp(run, 1, g_periodsPerDay - period + 1);
}

// Equal values match even for blocked times; different ones match only as valid piece numbers with
// identical subject code bytes.
bool SameSubject(int a, int b) {
    if (a == b) return true;
    if (a <= 0 || b <= 0 || g_pieces == nullptr || a > g_pieceCount || b > g_pieceCount)
        return false;
    return std::memcmp(g_pieces[a - 1].subjectCode, g_pieces[b - 1].subjectCode,
                       sizeof g_pieces[0].subjectCode) == 0;
}

// Replaces one half of the low byte and keeps the other: 0x25 with code 3 becomes 0x35 when high,
// 0x23 when low.
void SetNibble(int& cell, bool high, int code) {
    code &= 15;
    cell = high ? (cell & ~0xF0) | (code << 4) : (cell & ~0x0F) | code;
}

// Borders beyond the end of the list get style 0, so a short or empty list is allowed.
int StyleOf(const std::vector<int>& styles, int i) {
    return i >= 0 && i < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

// The cut may fall short of width to avoid splitting a double-byte character; the blanks then
// restore the exact width.
std::string FitBlockLine(std::string_view text, int width) {
    std::string line(
        text.substr(0, DbcsSafeLength(text, static_cast<std::size_t>(std::max(0, width)))));
    line.resize(static_cast<std::size_t>(std::max(0, width)), ' ');
    return line;
}

int PrintContentStore::Count() {
    return g_printContentEditCount;
}

int PrintContentStore::TextUsed() {
    return g_printContentTextUsed;
}

// The strict comparison refuses text that would fill the area to its very last byte.
bool PrintContentStore::HasRoomFor(int bytes) {
    return g_printContentEdits != nullptr && g_printContentText != nullptr &&
           g_printContentEditCount < kMaxPrintContentEdits && bytes >= 0 &&
           g_printContentTextUsed + bytes < kPrintContentTextBytes;
}

int PrintContentStore::Sheet() {
    return g_sheet;
}

// Returns the new entry's number, counted from 1, or 0 with nothing changed when the block is
// empty or does not fit. Any textOffset passed in is replaced.
int PrintContentStore::Add(int sheet, PrintContentEdit edit,
                           const std::vector<std::string>& lines) {
    const int bytes = BlockBytes(edit.rows, edit.columns);
    if (edit.rows < 1 || edit.columns < 1 || !HasRoomFor(bytes)) return 0;
    g_sheet = sheet;
    edit.textOffset = g_printContentTextUsed;
    std::memset(g_printContentText + edit.textOffset, ' ', static_cast<std::size_t>(bytes));
    g_printContentTextUsed += bytes;
    const int entry = ++g_printContentEditCount;
    // The record must be stored before the lines, because SetLine reads it back to find the text's
    // place and width. Surplus lines are dropped and missing ones stay blank.
    WritePrintContentEdit(entry, edit);
    for (int r = 0; r < BlockLineCount(edit.rows) && r < static_cast<int>(lines.size()); ++r)
        SetLine(entry, r, lines[static_cast<std::size_t>(r)]);
    return entry;
}

PrintContentEdit PrintContentStore::Entry(int entry) {
    return ReadPrintContentEdit(entry);
}

void PrintContentStore::SetEntry(int entry, const PrintContentEdit& edit) {
    WritePrintContentEdit(entry, edit);
}

// Gives the full stored width, trailing blanks included, or an empty string when the line does not
// exist or would run past the text area.
std::string PrintContentStore::Line(int entry, int r) {
    const PrintContentEdit edit = Entry(entry);
    const int width = BlockLineBytes(edit.columns);
    if (g_printContentText == nullptr || edit.columns < 1 || r < 0 ||
        r >= BlockLineCount(edit.rows))
        return {};
    const long start = static_cast<long>(edit.textOffset) + static_cast<long>(r) * width;
    if (edit.textOffset < 0 || start + width > kPrintContentTextBytes) return {};
    return std::string(g_printContentText + start, static_cast<std::size_t>(width));
}

void PrintContentStore::SetLine(int entry, int r, std::string_view text) {
    const PrintContentEdit edit = Entry(entry);
    const int width = BlockLineBytes(edit.columns);
    if (g_printContentText == nullptr || edit.columns < 1 || r < 0 ||
        r >= BlockLineCount(edit.rows))
        return;
    const long start = static_cast<long>(edit.textOffset) + static_cast<long>(r) * width;
    if (edit.textOffset < 0 || start + width > kPrintContentTextBytes) return;
    // Padding to the full width makes a shorter text overwrite all of the longer one before it.
    const std::string line = FitBlockLine(text, width);
    std::memcpy(g_printContentText + start, line.data(), line.size());
}

// Text bytes may stay behind, since Add blanks its own stretch before use.
void PrintContentStore::Clear() {
    g_printContentEditCount = 0;
    g_printContentTextUsed = 0;
    g_sheet = 0;
}

int GridEntityCount(int gridKind) {
    switch (GridFamily(gridKind)) {
        case 0:
            return g_classCount;
        case 1:
            return g_teacherCount;
        default:
            return g_roomCount;
    }
}

int GridCellPiece(int gridKind, int entity, int day, int period) {
    switch (GridFamily(gridKind)) {
        case 0:
            return GetClassCellPiece(entity, day, period);
        case 1:
            return GetTeacherCellPiece(entity, day, period);
        default:
            return GetRoomCellPiece(entity, day, period);
    }
}

// The inverse of GridKindOfSheetIndex: kind 4 gives index 1, and index 1 gives kind 4. The two
// tables must be changed together; 0 stands for an unknown value.
int SheetIndexOfGridKind(int gridKind) {
    static constexpr int kIndex[10] = {0, 2, 4, 6, 1, 3, 5, 7, 8, 9};
    return gridKind >= 1 && gridKind <= 9 ? kIndex[gridKind] : 0;
}

int GridKindOfSheetIndex(int n) {
    static constexpr int kKind[10] = {0, 4, 1, 5, 2, 6, 3, 7, 8, 9};
    return n >= 1 && n <= 9 ? kKind[n] : 0;
}

void ApplyPrintContentEdit(int gridKind, int entity, int day, int period, int changeKind, int entry,
                           const std::vector<int>& styles) {
    const int count = GridEntityCount(gridKind);
    if (!MapsReady() || gridKind < 1 || gridKind > 9 || entity < 1 || entity > count || day < 1 ||
        day > g_daysPerCycle || period < 1 || period > g_periodsPerDay)
        return;
    // Stored one higher so that 0 can mean no edit: entry 4 becomes 5, and a negative entry
    // removes the edit.
    const int mark = entry >= 0 ? entry + 1 : 0;
    const int value = EffectiveCellValue(gridKind, entity, day, period);
    // An empty cell takes the mark alone: no styles, and no spreading to other cells whatever the
    // changeKind.
    if (value == 0) {
        IndexAt(entity, day, period) = mark;
        return;
    }
    const bool allEntities = gridKind >= 4;
    // The block of the clicked cell: where its styles divide between the
    // two fields.
    const int clickedRun = RunOf(gridKind, entity, day, period, value);
    // Counts the entities sharing the clicked value in this slot; it stays 0 for kinds 1 to 3,
    // which have no entity borders.
    int clickedRows = 0;
    if (allEntities)
        for (int e = 1; e <= count; ++e)
            if (EffectiveCellValue(gridKind, e, day, period) == value) ++clickedRows;
    // Period borders go into the high bits except on sheets with the days
    // across, entity borders into the other field; the high bits' borders
    // come first in the styles.
    const bool periodsHigh = gridKind <= 3 || gridKind >= 7;
    // A block of r entities and k periods has r-1 entity borders and k-1 period borders in one
    // list. With three entities and two periods, kind 4 reads entity borders from 0 and its period
    // border at 2; kind 7 reads the period border at 0 and entity borders from 1.
    const int periodBase = periodsHigh ? 0 : std::max(1, clickedRows) - 1;
    const int entityBase = periodsHigh ? clickedRun - 1 : 0;

    auto markRun = [&](int e, int d, int p, int run, int n) {
        for (int k = 0; k < run; ++k) {
            // The first cell holds the mark and the rest their distance back to it: entry 4 over
            // three periods gives 5, -1, -2. Removing an edit writes 0 throughout.
            IndexAt(e, d, p + k) = k == 0 ? mark : mark == 0 ? 0 : -k;
            if (k > 0)
                SetNibble(StyleAt(e, d, p + k), periodsHigh, StyleOf(styles, periodBase + k - 1));
            // n is the entity's place in the shared block; the first, with n 0, has no inner
            // border before it.
            if (allEntities && n > 0)
                SetNibble(StyleAt(e, d, p + k), !periodsHigh, StyleOf(styles, entityBase + n - 1));
        }
    };
    // With one entity per table and one day there is nothing to search for; the clicked period is
    // taken as the run's start.
    if (!allEntities && changeKind == 1) {
        markRun(entity, day, period, clickedRun, 0);
        return;
    }
    // Kind 3 widens the match to pieces of the same subject; a blocked time still needs the
    // identical code.
    auto matches = [&](int other) {
        if (changeKind == 3 && value > 0) return other > 0 && SameSubject(value, other);
        return other == value;
    };
    struct Run {
        int entity, day, period, run, n;
    };
    std::vector<Run> runs;
    // Kind 1 stays on the clicked day, the others cover the whole cycle.
    const int firstDay = changeKind == 1 ? day : 1;
    const int lastDay = changeKind == 1 ? day : g_daysPerCycle;
    for (int d = firstDay; d <= lastDay; ++d) {
        // The place of each entity within a shared block, per period.
        std::vector<int> before;
        for (int e = 1; e <= count; ++e) {
            for (int p = 1; p <= g_periodsPerDay;) {
                const int other = EffectiveCellValue(gridKind, e, d, p);
                const int run = RunOf(gridKind, e, d, p, other);
                // For kind 1 a run must also cover the clicked period, so the same value elsewhere
                // in the day is left alone.
                const bool atClicked = changeKind != 1 || (period >= p && period < p + run);
                if (other != 0 && atClicked && matches(other)) {
                    int n = 0;
                    // If classes 2, 5 and 7 share the lesson, they get n 0, 1 and 2.
                    if (allEntities)
                        for (int f = 1; f < e; ++f)
                            if (EffectiveCellValue(gridKind, f, d, p) == other) ++n;
                    runs.push_back({e, d, p, run, n});
                }
                p += run;
            }
        }
    }
    // All runs are cleared before any is marked, so a nonzero first cell in the next loop can only
    // come from this call, and that run is skipped.
    for (const Run& r : runs)
        for (int k = 0; k < r.run; ++k) IndexAt(r.entity, r.day, r.period + k) = 0;
    for (const Run& r : runs)
        if (IndexAt(r.entity, r.day, r.period) == 0) markRun(r.entity, r.day, r.period, r.run, r.n);
}

// Searches only the piece's first class, teacher or room, by day and then period. The outputs are
// written only on success.
bool FindPieceFirstSlot(int gridKind, int piece, int* entity, int* day, int* period) {
    if (!IsPieceHead(piece)) return false;
    int e = 0;
    switch (GridFamily(gridKind)) {
        case 0:
            e = FirstPieceClass(piece);
            break;
        case 1:
            // A nonzero result means no teacher was obtained; e is reset so that the range test
            // below rejects it.
            if (PieceTeacherAt(1, piece, &e) != 0) e = 0;
            break;
        default:
            if (PieceRoomAt(1, piece, &e) != 0) e = 0;
            break;
    }
    if (e < 1 || e > GridEntityCount(gridKind)) return false;
    for (int d = 1; d <= g_daysPerCycle; ++d)
        for (int p = 1; p <= g_periodsPerDay; ++p)
            if (GridCellPiece(gridKind, e, d, p) == piece) {
                *entity = e;
                *day = d;
                *period = p;
                return true;
            }
    return false;
}

// Returns -1 when the piece has no cell in this grid. 0 says only that one was found: the edit
// itself can still be passed over, for instance without the maps.
int ApplyPrintContentEditByPiece(int gridKind, int piece, int changeKind, int entry,
                                 const std::vector<int>& styles) {
    int entity = 0, day = 0, period = 0;
    if (!FindPieceFirstSlot(gridKind, piece, &entity, &day, &period)) return -1;
    ApplyPrintContentEdit(gridKind, entity, day, period, changeKind, entry, styles);
    return 0;
}

}  // namespace kvr
