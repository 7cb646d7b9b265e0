#include "construction/reversible_put.h"

#include "construction/board_state.h"
#include "construction/piece_shape.h"
#include "construction/placement_bookings.h"
#include "construction/week_cells.h"
#include "data/class_cell_members.h"
#include "data/grids.h"
#include "data/settings.h"

namespace kvr {

namespace {

constexpr int kMostClassRows = 8;

// A booking of the teacher's cell and its release: the release of a cell
// still in use names the first class piece that uses the teacher then,
// which must be the one named now.
bool TeacherCellReturns(int teacher, int day, int period) {
    if (!grid_detail::IsCellOf(g_teacherGrid, teacher, g_teacherCount, day, period)) return true;
    const int at = GridIndex(teacher, day, period) - 1;
    const int piece = g_teacherGrid[at];
    const int count = g_teacherCellCount[at];
    if (piece == 0 && count == 0) return true;
    return g_prinaltoMode == 0 && count >= 1 && piece != 0 &&
           FirstClassPieceNamingTeacher(day, period, teacher) == piece;
}

// A room's cell keeps the piece it names while the count stays above 0.
bool RoomCellReturns(int room, int day, int period, int piece) {
    const int at = grid_detail::RoomBookingAt(room, day, period);
    if (at < 0) return true;
    const int named = g_roomGrid[at];
    const int count = g_roomCellCount[at];
    if (named == 0 && count == 0) return true;
    return g_prinaltoMode == 0 && count >= 1 && named != 0 && named != piece;
}

}  // namespace

bool PutAndTakeLeaveBoard(int piece, int day, int start) {
    // The week-2 mirror cells are left to the real put and take, as is the
    // board's first change.
    if (g_weekMode == 2 || g_timetableModified != 1) return false;
    const int length = PieceLength(piece);
    if (!IsPieceHead(piece) || length < 1 || day < 1 || day > g_daysPerCycle || start < 1 ||
        start + length - 1 > g_periodsPerDay) {
        return false;
    }
    // The take empties the cells the put filled, each once: the classes
    // differ, a single-cell lesson has one, and the run the take looks for
    // does not reach back into a copy standing before it.
    int classes[kMostClassRows];
    int classCount = 0;
    for (int k = 1;; ++k) {
        const int cls = PieceClassAt(piece, k);
        if (cls < 0) break;
        if (cls == 0) continue;
        if (cls > g_classCount || classCount == kMostClassRows) return false;
        for (int i = 0; i < classCount; ++i) {
            if (classes[i] == cls) return false;
        }
        classes[classCount++] = cls;
    }
    if (classCount == 0 || classes[0] != FirstPieceClass(piece)) return false;
    if (IsSingleCellRegular(piece)) {
        if (classCount != 1 || PieceClassAt(piece, 1) != classes[0]) return false;
    } else if (start != 1 && length != 1 &&
               GetClassCellPiece(classes[0], day, start - 1) == piece) {
        return false;
    }
    // Each cell is empty, as a take leaves it.
    for (int i = 0; i < classCount; ++i) {
        for (int p = start; p < start + length; ++p) {
            const int at = GridIndex(classes[i], day, p) - 1;
            const int emptied = EmptiedClassCellState(day, p);
            if (g_classGrid[at] != 0 || g_classCellState[at] != emptied ||
                g_classCellFlags[at] != 0) {
                return false;
            }
        }
    }
    // A put of a piece of kind 2 and above counts down the undecided cells
    // only while there are any; its take counts them up in any case.
    const int group = StatGroupOfPiece(piece);
    if (group != 0 &&
        g_placementStats[WeekOfDay(day)][group][kStatUndecided] < classCount * length) {
        return false;
    }
    bool returns = true;
    for (int p = start; p < start + length && returns; ++p) {
        ForEachBooking(piece, [&](int teacher, int room) {
            returns = returns && TeacherCellReturns(teacher, day, p) &&
                      RoomCellReturns(room, day, p, piece);
        });
    }
    return returns;
}

}  // namespace kvr
