/*
 * Lets a user place, take out and move pieces on a board seen by class, by teacher, or by all
 * classes for one teacher. Shown days are first turned into grid days, then the cell is looked up
 * or the piece evaluated and put down together with its partner. A move is a take-out followed by
 * a placement, and a refused placement puts the piece back. The meaning of entity_ depends on
 * mode_, so changing the mode clears the choice.
 */
#include "construction/manual_board.h"

#include "base/host.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/week_cells.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/row_delete_watch.h"
#include "data/settings.h"

namespace kvr {

namespace {

constexpr int kMessageNoCopy = 20;
constexpr int kMessageWrongClass = 29;
constexpr int kMessageNotEmbedded = 73;

bool HasClass(int piece, int cls) {
    for (int k = 1;; ++k) {
        const int at = PieceClassAt(piece, k);
        if (at == -1) return false;
        // The test for cls above 0 keeps a class number of 0 from matching an empty entry in the
        // piece's list.
        if (at == cls && cls > 0) return true;
    }
}

bool HasTeacher(int piece, int teacher) {
    int at = 0;
    for (int k = 1; GetPieceTeacher(k, piece, &at) != -1; ++k)
        if (at == teacher) return true;
    return false;
}

}  // namespace

ManualBoard::ManualBoard() : shownWeek_(g_weekMode == 1 ? 2 : 0) {}

void ManualBoard::Follow(const RowMoves& moves) {
    // The one-teacher and all-classes modes both choose a teacher.
    entity_ = mode_ == kOneClass ? moves.classes(entity_) : moves.teachers(entity_);
}

void ManualBoard::SetMode(int mode) {
    mode_ = mode;
    entity_ = 0;
}

int ManualBoard::DaysShown() const {
    // Shown week 2 stands for the whole cycle; otherwise week 0 has g_firstWeekDays days and week
    // 1 has 5.
    if (shownWeek_ == 2 || g_weekMode < 2) return g_daysPerCycle;
    return shownWeek_ == 0 ? g_firstWeekDays : 5;
}

int ManualBoard::GridDay(int shownDay) const {
    // In week mode 3 the second week follows the first in the same grid: with 6 days in the first
    // week, shown day 2 is grid day 8.
    return g_weekMode == 3 && shownWeek_ == 1 ? shownDay + g_firstWeekDays : shownDay;
}

bool ManualBoard::IsShownCell(int shownDay, int period) const {
    return shownDay >= 1 && shownDay <= DaysShown() && period >= 1 && period <= g_periodsPerDay;
}

int ManualBoard::PieceAt(int row, int shownDay, int period) const {
    if (!IsShownCell(shownDay, period) || entity_ <= 0) return 0;
    const int day = GridDay(shownDay);
    int piece = 0;
    if (mode_ == kOneClass) {
        piece = GetClassCellPiece(entity_, day, period);
    } else if (mode_ == kOneTeacher) {
        piece = GetTeacherCellPiece(entity_, day, period);
    } else {
        piece = GetClassCellPiece(row, day, period);
        // A piece of another teacher counts as an empty cell in this view.
        if (piece > 0 && !HasTeacher(piece, entity_)) piece = 0;
    }
    return piece > 0 ? piece : 0;
}

int ManualBoard::Place(int piece, int row, int shownDay, int period) {
    return PlaceChecked(piece, row, shownDay, period, false);
}

int ManualBoard::PlaceChecked(int piece, int row, int shownDay, int period, bool moving) {
    if (!IsShownCell(shownDay, period) || piece <= 0) return 0;
    const int day = GridDay(shownDay);
    if (mode_ == kAllClasses && !HasClass(piece, row)) {
        CurrentHost().ShowNumberedMessage(kMessageWrongClass);
        return 0;
    }
    // A move skips the count, since it brings its own piece along and needs no spare copy; so does
    // the view of shown week 2.
    if (!moving && shownWeek_ != 2 && GetRemainingCopies(piece, day) <= 0) {
        CurrentHost().ShowNumberedMessage(kMessageNoCopy);
        return 0;
    }
    // The evaluation must directly precede the put, which needs its penalty; -1 means that the
    // cell is refused.
    const int penalty = EvaluatePlacementWithPartner(piece, day, period);
    if (penalty == -1) {
        CurrentHost().ShowNumberedMessage(kMessageNotEmbedded);
        return 0;
    }
    if (PutPieceWithPartner(piece, day, period, penalty, 0) == -1) {
        CurrentHost().ShowNumberedMessage(kMessageNotEmbedded);
        return 0;
    }
    return 1;
}

int ManualBoard::TakeOut(int row, int shownDay, int period) {
    const int piece = PieceAt(row, shownDay, period);
    const int day = GridDay(shownDay);
    // A piece in a cell closed for the school stays where it is; 0 tells the caller that nothing
    // was taken.
    if (piece == 0 || GetSchoolCellAttr(day, period) == kClosedForSchool) return 0;
    const int cls = FirstPieceClass(piece);
    // The clicked period may be a later one of a longer piece, but the piece is taken from its
    // first. A piece without a class has no run to search, so the period itself serves.
    const int start = cls > 0 ? FindRunStart(cls, day, period) : period;
    TakePieceWithPartner(piece, day, start, 0);
    // Other pieces may have been penalised because of the one now gone.
    RescoreBoard();
    return piece;
}

int ManualBoard::Move(int row, int shownDay, int period, int toRow, int toDay, int toPeriod) {
    const int piece = PieceAt(row, shownDay, period);
    if (piece == 0 || !IsShownCell(toDay, toPeriod)) return 0;
    const int day = GridDay(shownDay);
    // With all classes shown, PieceAt would hide another teacher's piece, so the class grid is
    // read directly.
    const int target = mode_ == kAllClasses ? GetClassCellPiece(toRow, GridDay(toDay), toPeriod)
                                            : PieceAt(toRow, toDay, toPeriod);
    // Covers a drop on the same piece, including another period of it, and also two empty cells'
    // worth of difference: an empty target is 0 and never equals the piece.
    if (target == piece) return 0;
    const int cls = FirstPieceClass(piece);
    const int start = cls > 0 ? FindRunStart(cls, day, period) : period;
    // Read before TakeOut clears the cell, for the way back below.
    const int state = cls > 0 ? GetClassCellState(cls, day, start) : 0;
    // When the take-out is refused the board is unchanged, so there is nothing to put back.
    if (TakeOut(row, shownDay, period) == 0) return 0;
    if (PlaceChecked(piece, toRow, toDay, toPeriod, true) != 0) return 1;
    // Back where it stood with the state it had: a confirmed piece stays
    // confirmed, and an unconfirmed one is never confirmed by an evaluation
    // that now refuses the cell.
    int penalty = -1;
    if (state != -1) {
        penalty = EvaluatePlacementWithPartner(piece, day, start);
        // With a former state of 12 and a refusal, the piece returns with 12; a negative state
        // other than -1 becomes 0.
        if (penalty == -1) penalty = state >= 0 ? state : 0;
    }
    PutPieceWithPartner(piece, day, start, penalty, 0);
    return 0;
}

}  // namespace kvr
