/*
 * Clears the placements of a week and works out how many copies of each piece are to be placed.
 * InitRemainingCounts packs two counts into one word per head row, week 1 in the low byte and week
 * 2 in the high byte, and adds the hours to the undecided statistics. It relies on the subject and
 * class positions and the error words of the piece rows, so these must be resolved beforehand.
 */
#include "construction/remaining_counts.h"

#include <algorithm>

#include "construction/board_state.h"
#include "construction/class_day_subjects.h"
#include "construction/piece_shape.h"
#include "data/code.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr {

namespace {

// A length that does not divide the hours is reported by the flag; it does
// not keep the piece from being placed.
constexpr int kErrorLengthMismatch = 0x4;

bool HasLinkError(int row) {
    return (g_pieces[row - 1].errorWord & ~kErrorLengthMismatch) != 0;
}

// The head at row, or one of its class rows, has a broken link.
bool PieceHasLinkError(int head) {
    if (HasLinkError(head)) return true;
    for (int row = head + 1; row <= g_pieceCount && HasMarker(g_pieces[row - 1].code, "CONT");
         ++row) {
        if (HasLinkError(row)) return true;
    }
    return false;
}

void ZeroWeekStats(int week) {
    for (int group = 0; group < 2; ++group) {
        std::fill_n(g_placementStats[week][group], static_cast<int>(kStatCounters), 0);
    }
}

// Capped at 255 so that the count of week 1 cannot spill into the byte of week 2.
int Copies(int hours, int length) {
    return std::min(hours / length, 0xFF);
}

}  // namespace

void ClearPlacements(int week) {
    ForgetClassDaySubjects();
    for (int c = 1; c <= g_classCount; ++c) ClearClassWeek(c, week);
    for (int t = 1; t <= g_teacherCount; ++t) ClearTeacherWeek(t, week);
    for (int r = 1; r <= g_roomCount; ++r) ClearRoomWeek(r, week);
    const int rows = std::max({g_classCount, g_teacherCount, g_roomCount});
    for (int row = 1; row <= rows; ++row) ClearPrintContentRow(row);
}

int InitRemainingCounts(int week) {
    if (g_pieces == nullptr || g_remainingCounts == nullptr) return 0;
    ZeroWeekStats(week);
    if (g_weekMode == 2) ZeroWeekStats(1);
    int flag = 0;
    bool skipping = false;
    int hours = 0, week2Hours = 0, group = 1;
    for (int row = 1; row <= g_pieceCount; ++row) {
        int& remaining = g_remainingCounts[row - 1];
        if (g_weekMode == 2) {
            remaining = 0;
        } else {
            // Only the byte of the week being built is cleared; the other week's count survives.
            remaining &= week == 0 ? 0xFF00 : 0x00FF;
        }
        const PieceRec& piece = g_pieces[row - 1];
        if (piece.code[0] == 'P') {
            skipping = PieceHasLinkError(row);
            // The flag also skips the continuation rows that follow, so a piece with a broken link
            // adds neither copies nor undecided hours.
            if (skipping) continue;
            int length = 0;
            GetPieceHours(row, &length, &hours, &week2Hours);
            group = StatGroupOfPiece(row);
            if (length == 0) flag = 1;
            if (length < 1 || piece.subjectIndex < 1 || piece.classIndex < 1) {
                hours = week2Hours = 0;
            } else if (g_weekMode == 2) {
                if (hours % length != 0 || week2Hours % length != 0) flag = 1;
                // 4 hours in week 1 and 2 in week 2 with length 2 give 2 | 1 << 8, which is
                // 0x0102.
                remaining = Copies(hours, length) | Copies(week2Hours, length) << 8;
            } else {
                const int counted = week == 0 ? hours : week2Hours;
                if (counted % length != 0) flag = 1;
                remaining += Copies(counted, length) << (week == 0 ? 0 : 8);
            }
        } else if (skipping || !HasMarker(piece.code, "CONT")) {
            continue;
        }
        // Continuation rows get here too, with the hours and group left over from their head, so a
        // 3-hour piece with two further class rows adds 9.
        if (week == 0 || g_weekMode != 3) {
            g_placementStats[0][group][kStatUndecided] += hours;
        }
        if (g_weekMode == 2 || (g_weekMode == 3 && week == 1)) {
            g_placementStats[1][group][kStatUndecided] += week2Hours;
        }
    }
    return flag;
}

}  // namespace kvr
