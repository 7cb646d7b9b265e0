/*
 * Moves timetable pieces between the grid, a one-piece hand and the holding places, as runs of
 * elementary steps that can be reversed. A recorded action checks its input, calls Begin to
 * snapshot hand and places, sends its steps through DoMoveStep, and ends in Finish, which commits
 * the collected steps to the history or rolls them back newest first. Undo and Redo send a single
 * stored step through the same DoMoveStep, so the direction argument decides whether a step is
 * recorded and how a put is scored. Steps hold shown days and a row that is a class or a teacher
 * by the mode, so a change of mode or week makes stored steps meaningless and clears the history.
 */
#include "construction/swap_board.h"

#include <string>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/rescore.h"
#include "construction/swap_advice.h"
#include "construction/violation_reasons.h"
#include "construction/week_cells.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

constexpr const char* kSwapBoardCaption = "手差替";
constexpr int kBoardScreenKind = SCREEN_SWAP_BOARD;
constexpr const char* kForcedOutEnding =
    "のコマが強制的に抜かれます。\n移動を実行してよろしいですか。";
constexpr const char* kPushOutEnding = "強制的にコマを抜いてもよろしいですか。";
constexpr const char* kPlaceTaken = "退避領域の指定場所には、既にコマが入っています。";

constexpr int kMessageNoCopy = 20;
constexpr int kMessageCannotSet = 26;
constexpr int kMessageWrongClass = 29;

// Undo runs the opposite operation with the same step data. The default branch answers for
// kStepTakeOutOfPlace, whose opposite is putting the piece back into its place.
int Reversed(int operation) {
    switch (operation) {
        case kStepPutOnGrid:
            return kStepTakeOffGrid;
        case kStepTakeOffGrid:
            return kStepPutOnGrid;
        case kStepPutIntoPlace:
            return kStepTakeOutOfPlace;
        default:
            return kStepPutIntoPlace;
    }
}

void Show(int number) {
    CurrentHost().ShowNumberedMessage(number);
}

// Turns the -1 of a piece without a first teacher into 0, which the range test in NameLabel then
// treats as no name.
int BoardFirstTeacher(int piece) {
    int teacher = 0;
    return GetPieceTeacher(1, piece, &teacher) == -1 ? 0 : teacher;
}

// Names the side the grid row does not show: in class mode the row is already a class, so the
// teacher is named, and in teacher mode the class. Rows are 1-based and the tables 0-based, hence
// the range test before the subtraction; a row outside the table gives an empty label.
std::string NameLabel(int piece, int mode) {
    if (mode == SwapBoard::kClassMode) {
        const int teacher = BoardFirstTeacher(piece);
        if (teacher >= 1 && teacher <= g_teacherCount)
            return NameOfCode(g_teachers[teacher - 1].code, false);
        return {};
    }
    const int cls = FirstPieceClass(piece);
    if (cls >= 1 && cls <= g_classCount) return NameOfCode(g_classes[cls - 1].code, false);
    return {};
}

std::string SubjectLabel(int piece) {
    const char* code = PieceSubjectNameCode(piece);
    return code != nullptr ? NameOfCode(code, false) : std::string();
}

std::string TwoBytes(const std::string& label) {
    return ToField(label, 2);
}

}  // namespace

SwapBoard::SwapBoard() : shownWeek_(g_weekMode == 1 ? 2 : 0) {
    WatchRowDeletes(this);
}

SwapBoard::~SwapBoard() {
    StopWatchingRowDeletes(this);
}

// Rewrites each kept piece row through the map, including the snapshot and the blocker list, so
// that a later restore does not bring back old row numbers. The second map passed to the history
// depends on the mode, because the row in a step is a teacher in teacher mode and a class
// otherwise.
void SwapBoard::AfterRowsMoved(const RowMoves& moves) {
    const RowMap& pieces = moves.pieces;
    hand_ = pieces(hand_);
    for (int& piece : places_) piece = pieces(piece);
    for (int& piece : saved_.places) piece = pieces(piece);
    saved_.hand = pieces(saved_.hand);
    for (int i = 0; i < blockerCount_; ++i)
        blockerPieces_[static_cast<std::size_t>(i)] =
            pieces(blockerPieces_[static_cast<std::size_t>(i)]);
    // The history follows the rows; a step whose piece or row is gone can
    // be neither undone nor redone, and the steps around it would then
    // undo a different week: the history starts again.
    const RowMap& rows = mode_ == kTeacherMode ? moves.teachers : moves.classes;
    if (!history_.Follow(pieces, rows)) history_.Clear();
}

int SwapBoard::EntityAfter(const RowMoves& moves, int entity) const {
    return mode_ == kTeacherMode ? moves.teachers(entity) : moves.classes(entity);
}

// The history goes because its rows would be read as the other kind of entity. Hand and holding
// places stay, since they hold piece rows, which mean the same in both modes.
void SwapBoard::SetMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    history_.Clear();
}

void SwapBoard::SetShownWeek(int week) {
    // Compared before shownWeek_ is overwritten. Steps store shown days and GridDay translates
    // them with the current week, so an old step would otherwise act on the same weekday of
    // another week.
    if (week != shownWeek_) history_.Clear();
    shownWeek_ = week;
    places_.fill(0);
    hand_ = 0;
    handFromChooser_ = false;
    choosersEnabled_ = true;
}

bool SwapBoard::ConfirmClearHistory() const {
    if (history_.count() == 0) return true;
    return CurrentHost().AskYesNo(
        "「元に戻す」「やり直し」の保存情報をクリアされますが、処理を続けてよろしいですか。",
        "確認");
}

bool SwapBoard::CanPick(int shownDay, int period) const {
    if (g_weekMode != 2) return true;
    // Day and period are packed as day * 10 + period to compare with the table: day 3, period 4
    // gives 34, and a table entry of 34 keeps that cell from being picked.
    const int value = GridDay(shownDay) * 10 + period;
    for (int p = 0; p < g_periodsPerDay && p < g_periodsLimit; ++p)
        if (g_periodWeekValues[p] == value) return false;
    return true;
}

// Shifts the day in just one case, the second week of week mode 3: with six days in the first
// week, shown day 2 becomes grid day 8. Apply it once to a shown day; a second call on the result
// would shift it again.
int SwapBoard::GridDay(int shownDay) const {
    return g_weekMode == 3 && shownWeek_ == 1 ? shownDay + g_firstWeekDays : shownDay;
}

int SwapBoard::PieceAt(int row, int shownDay, int period) const {
    const int day = GridDay(shownDay);
    const int piece = mode_ == kClassMode ? GetClassCellPiece(row, day, period)
                                          : GetTeacherCellPiece(row, day, period);
    return piece > 0 ? piece : 0;
}

// Walks back to where the unbroken run of the piece begins, then counts whole blocks from there.
// For a piece of length 2 whose run starts at period 3, period 6 gives 3 + 2 * ((6 - 3) / 2) = 5,
// the start of the second copy. Pieces shorter than 2 periods are their own start.
int SwapBoard::BlockStartPeriod(int piece, int row, int gridDay, int period) const {
    const int length = PieceLength(piece);
    if (length < 2) return period;
    auto at = [&](int p) {
        return mode_ == kClassMode ? GetClassCellPiece(row, gridDay, p)
                                   : GetTeacherCellPiece(row, gridDay, p);
    };
    int first = period;
    while (first > 1 && at(first - 1) == piece) --first;
    return first + length * ((period - first) / length);
}

// Looks through the cells of all the piece's classes over its whole length, not just the row the
// user dropped on, since a piece shared by several classes needs them all free. The result stays
// in the blocker arrays for PushOutAndPlace, and the next call overwrites it.
int SwapBoard::CollectBlockers(int piece, int gridDay, int period) {
    blockerCount_ = 0;
    // Clears the arrays as well as the count, so that a refusal leaves no half-filled list behind.
    auto refuse = [&] {
        blockerPieces_.fill(0);
        blockerDays_.fill(0);
        blockerPeriods_.fill(0);
        blockerCount_ = 0;
        Show(kMessageCannotSet);
        return -1;
    };
    const int length = PieceLength(piece) > 1 ? PieceLength(piece) : 1;
    for (int k = 1;; ++k) {
        // -1 ends the class list, while 0 is an empty entry inside it and is skipped, so classes
        // after a gap are still checked.
        const int cls = PieceClassAt(piece, k);
        if (cls == -1) break;
        if (cls == 0) continue;
        // The span is cut at the last period of the day: with 6 periods, a piece of length 2 aimed
        // at period 6 has just period 6 examined here.
        for (int p = period; p < period + length && p <= g_periodsPerDay; ++p) {
            if (GetClassCellState(cls, gridDay, p) < -8) return refuse();
            const int other = GetClassCellPiece(cls, gridDay, p);
            // Other copies of the piece being placed do not count as blockers.
            if (other <= 0 || other == piece) continue;
            bool known = false;
            for (int i = 0; i < blockerCount_; ++i) known = known || blockerPieces_[i] == other;
            // A blocker covering several periods or classes is listed once, at the first cell
            // where it was met. That may be the middle of its block; TakeOffGrid moves it to the
            // block start.
            if (known) continue;
            if (blockerCount_ == kMaxBlockers) return refuse();
            blockerPieces_[blockerCount_] = other;
            blockerDays_[blockerCount_] = gridDay;
            blockerPeriods_[blockerCount_] = p;
            ++blockerCount_;
        }
    }
    return blockerCount_;
}

int SwapBoard::FirstFreePlace() const {
    for (int i = 0; i < kHoldingSlots; ++i)
        if (places_[i] == 0) return i;
    return -1;
}

int SwapBoard::FreePlaceCount() const {
    int free = 0;
    for (int piece : places_) free += piece == 0 ? 1 : 0;
    return free;
}

bool SwapBoard::IsPieceClass(int piece, int cls) const {
    // PieceClassAt can answer 0 for an empty entry, so without this test a row of 0 would match
    // such an entry.
    if (cls < 1) return false;
    for (int k = 1;; ++k) {
        const int at = PieceClassAt(piece, k);
        if (at == -1) return false;
        if (at == cls) return true;
    }
}

bool SwapBoard::IsPieceTeacher(int piece, int teacher) const {
    int at = 0;
    for (int k = 1; GetPieceTeacher(k, piece, &at) != -1; ++k)
        if (at == teacher) return true;
    return false;
}

// Expects a grid day, not a shown day, because the day labels are indexed up to 14, across both
// weeks. Labels are padded to fixed widths so the parts line up, and a day or period out of range
// leaves a blank field instead of reading past the tables.
bool SwapBoard::ConfirmForceOut(int piece, int gridDay, int period, const char* ending) const {
    std::string text = ToField(SubjectLabel(piece), 8) + ToField(NameLabel(piece, mode_), 8);
    text += TwoBytes(gridDay >= 1 && gridDay <= 14 ? g_dayLabels[gridDay] : std::string());
    text += "曜日";
    text += TwoBytes(period >= 1 && period <= 9 ? g_periodLabels[period] : std::string());
    text += "時限\r\n";
    text += ending;
    return CurrentHost().AskYesNo(text, kSwapBoardCaption);
}

// Carries out one step and answers 1, or answers 0 when the step cannot be done. The step is
// passed by reference because a take writes back what it found, and later steps and the history
// rely on those values. Place steps work from step.piece, not from the hand, so the caller need
// not fill the hand first.
int SwapBoard::DoMoveStep(UndoEntryRec& step, StepDirection direction) {
    const int operation =
        direction == StepDirection::kUndo ? Reversed(step.operation) : step.operation;
    switch (operation) {
        case kStepPutOnGrid:
            return PutOnGrid(step, direction);
        case kStepTakeOffGrid:
            return TakeOffGrid(step, direction);
        case kStepPutIntoPlace: {
            // An occupied place is refused rather than overwritten, which would lose the piece in
            // it.
            if (step.place < 0 || step.place >= kHoldingSlots || places_[step.place] != 0 ||
                step.piece <= 0)
                return 0;
            places_[step.place] = step.piece;
            hand_ = 0;
            handFromChooser_ = false;
            choosersEnabled_ = true;
            break;
        }
        default: {
            if (step.place < 0 || step.place >= kHoldingSlots || places_[step.place] == 0) return 0;
            // A step with piece 0 takes whatever is in the place; a step that names a piece must
            // find that one, so a replay against a changed holding area stops here.
            if (step.piece != 0 && places_[step.place] != step.piece) return 0;
            step.piece = places_[step.place];
            places_[step.place] = 0;
            hand_ = step.piece;
            handFromChooser_ = false;
            choosersEnabled_ = false;
            break;
        }
    }
    // Reached by the place steps alone. The grid steps have returned above and record themselves,
    // so nothing is entered twice.
    if (direction == StepDirection::kUser) pending_.push_back(step);
    return 1;
}

// Takes the whole block that covers the step's period, together with its partner. On success the
// step holds the piece, the block start and the earlier cell state, which is what PutOnGrid needs
// to reverse it.
int SwapBoard::TakeOffGrid(UndoEntryRec& step, StepDirection direction) {
    const int day = GridDay(step.day);
    int piece = 0;
    if (mode_ == kClassMode) {
        piece = GetClassCellPiece(step.row, day, step.period);
    } else {
        // A teacher cell shows one piece even when several clash there, so a piece named by the
        // step is preferred to what the cell shows.
        piece = step.piece != 0 ? step.piece : GetTeacherCellPiece(step.row, day, step.period);
    }
    if (piece <= 0 || (step.piece != 0 && piece != step.piece)) return 0;
    if (g_weekMode == 2 && GetSchoolCellAttr(day, step.period) == -90) return 0;
    // The class grid holds every copy of the piece whatever the mode, even
    // where a teacher cell shows another piece of a clash.
    const int cls = FirstPieceClass(piece);
    // The same block arithmetic as BlockStartPeriod, but on the grid of the piece's first class in
    // both modes. With length 3 and a run from period 1, period 5 gives 1 + 3 * (4 / 3) = 4.
    int start = step.period;
    const int length = PieceLength(piece);
    if (length >= 2 && cls > 0) {
        int first = step.period;
        while (first > 1 && GetClassCellPiece(cls, day, first - 1) == piece) --first;
        start = first + length * ((step.period - first) / length);
    }
    // Read before the take, as the cell no longer has this state afterwards.
    const int state = cls > 0 ? GetClassCellState(cls, day, start) : 0;
    // The take answers with the state the cell had, which is -1 for a
    // confirmed piece: whether it went shows on the grid.
    TakePieceWithPartner(piece, day, start, 0);
    if (cls > 0 && GetClassCellPiece(cls, day, start) == piece) return 0;
    // Written back only once the piece is gone. During a redo the step is the history's own entry,
    // so a later undo uses the fresh state.
    step.piece = piece;
    step.period = start;
    step.state = state;
    hand_ = piece;
    handFromChooser_ = false;
    choosersEnabled_ = false;
    if (direction == StepDirection::kUser) pending_.push_back(step);
    return 1;
}

// Places the step's piece with its partner. A user put in teacher mode leaves through
// PutWithPushOut, which may force out other pieces; an undo or redo in teacher mode stops at a
// blocker, and in class mode the occupant has to be gone before this runs.
int SwapBoard::PutOnGrid(UndoEntryRec& step, StepDirection direction) {
    const int piece = step.piece;
    const int day = GridDay(step.day);
    if (piece <= 0) return 0;
    // A put back gives the piece the state it had: a confirmed piece stays
    // confirmed, and one whose evaluation now refuses keeps its old penalty
    // rather than becoming confirmed by the -1.
    const bool restoring = direction == StepDirection::kUndo;
    auto penaltyOf = [&] {
        if (restoring && step.state == -1) return -1;
        const int penalty = EvaluatePlacementWithPartner(piece, day, step.period);
        // Keeps -1 from reaching the grid as a confirmation: after a refusal, a stored state of 12
        // is put back as 12, and a negative one such as -2 as 0.
        if (restoring && penalty == -1) return step.state >= 0 ? step.state : 0;
        return penalty;
    };
    int penalty = 0;
    if (mode_ == kClassMode) {
        if (GetRemainingCopies(piece, day) <= 0) {
            Show(kMessageNoCopy);
            return 0;
        }
        if (!IsPieceClass(piece, step.row)) {
            Show(kMessageWrongClass);
            return 0;
        }
        penalty = penaltyOf();
        // During an undo, -1 is the mark of a confirmed piece and goes through; in the other
        // directions it is a refusal.
        if (penalty == -1 && !restoring) {
            Show(kMessageCannotSet);
            return 0;
        }
    } else {
        if (!IsPieceTeacher(piece, step.row)) return 0;
        // -1 says the piece does not come from a holding place, so no take-out step is added to
        // the run.
        if (direction == StepDirection::kUser) return PutWithPushOut(step, -1);
        const int blockers = CollectBlockers(piece, day, step.period);
        if (blockers < 0) return 0;
        if (blockers > 0) {
            // Undo and redo never record: pieces in the way stop them.
            Show(kMessageCannotSet);
            return 0;
        }
        penalty = penaltyOf();
        if (penalty == -1 && !restoring) return 0;
    }
    if (PutPieceWithPartner(piece, day, step.period, penalty, 0) == -1) {
        Show(kMessageCannotSet);
        return 0;
    }
    hand_ = 0;
    handFromChooser_ = false;
    choosersEnabled_ = true;
    // With no copy left to place, a holding place that still shows the piece would offer one that
    // does not exist. One such place, the first, is emptied; an undo leaves the places alone.
    if (!restoring && GetRemainingCopies(piece, day) <= 0) {
        for (int& held : places_) {
            if (held != piece) continue;
            held = 0;
            break;
        }
    }
    if (direction == StepDirection::kUser) pending_.push_back(step);
    return 1;
}

// Finds the pieces in the way and settles everything that can be refused before moving one of
// them: too few free places ends silently, then the user is asked. The single question names the
// first blocker and covers them all. The source place still holds its piece at this point and does
// not count as free.
int SwapBoard::PutWithPushOut(UndoEntryRec& step, int sourcePlace) {
    const int day = GridDay(step.day);
    const int blockers = CollectBlockers(step.piece, day, step.period);
    if (blockers < 0) return 0;
    if (blockers > 0) {
        if (FreePlaceCount() < blockers) return 0;
        if (!ConfirmForceOut(blockerPieces_[0], blockerDays_[0], blockerPeriods_[0],
                             kPushOutEnding))
            return 0;
    }
    return PushOutAndPlace(step, sourcePlace);
}

int SwapBoard::PushOutAndPlace(UndoEntryRec& step, int sourcePlace) {
    // Marks where this method's own steps begin. A caller such as MoveFromGrid may already have a
    // take in pending_, and that one is left for Finish to roll back.
    const std::size_t mark = pending_.size();
    const int day = GridDay(step.day);
    hand_ = 0;
    auto fail = [&] {
        // Newest first, since each step assumes the board its predecessor left. Undoing does not
        // record, so the list shrinks until the mark is reached.
        while (pending_.size() > mark) {
            UndoEntryRec undo = pending_.back();
            pending_.pop_back();
            DoMoveStep(undo, StepDirection::kUndo);
        }
        Show(kMessageCannotSet);
        return 0;
    };
    for (int i = 0; i < blockerCount_; ++i) {
        const int place = FirstFreePlace();
        if (place < 0) break;
        // Uses the shown day of the step, not blockerDays_, because TakeOffGrid applies GridDay
        // itself. In the second week with six first-week days, shown day 2 is grid day 8, and
        // passing 8 would give 14.
        UndoEntryRec take{kStepTakeOffGrid,
                          blockerPieces_[i],
                          0,
                          step.day,
                          blockerPeriods_[i],
                          BoardFirstTeacher(blockerPieces_[i]),
                          0};
        if (TakeOffGrid(take, StepDirection::kUser) == 0) return fail();
        UndoEntryRec hold{kStepPutIntoPlace, take.piece, place, 0, 0, 0, 0};
        if (DoMoveStep(hold, StepDirection::kUser) == 0) return fail();
    }
    if (sourcePlace >= 0) {
        UndoEntryRec out{kStepTakeOutOfPlace, step.piece, sourcePlace, 0, 0, 0, 0};
        if (DoMoveStep(out, StepDirection::kUser) == 0) return fail();
    }
    // Scored only now, with blockers and source out of the way, so the penalty matches the board
    // the piece will stand on.
    const int penalty = EvaluatePlacementWithPartner(step.piece, day, step.period);
    if (penalty == -1) {
        // With blockers already moved, a refusal is reported with message 26; without them the
        // steps are undone quietly and the caller just gets 0.
        if (blockerCount_ > 0) return fail();
        while (pending_.size() > mark) {
            UndoEntryRec undo = pending_.back();
            pending_.pop_back();
            DoMoveStep(undo, StepDirection::kUndo);
        }
        return 0;
    }
    if (PutPieceWithPartner(step.piece, day, step.period, penalty, 0) == -1) return fail();
    hand_ = 0;
    handFromChooser_ = false;
    choosersEnabled_ = true;
    // Recorded last, so that an undo lifts this piece before the blockers return to their cells.
    pending_.push_back(step);
    return 1;
}

// Must come before the first step of a run and after the questions: anything already in pending_
// is dropped, and the snapshot is what a failure restores.
void SwapBoard::Begin() {
    pending_.clear();
    saved_ = {places_, hand_, choosersEnabled_};
}

// Commits before pending_ is emptied, as the history reads the steps from it. A run that failed is
// taken back entirely, so no half-finished move reaches the history.
int SwapBoard::Finish(int done, HistoryWarning wording) {
    if (done != 0) {
        history_.Commit(pending_, wording);
    } else {
        RollBack();
    }
    pending_.clear();
    return done != 0 ? 1 : 0;
}

void SwapBoard::RollBack() {
    while (!pending_.empty()) {
        UndoEntryRec undo = pending_.back();
        pending_.pop_back();
        DoMoveStep(undo, StepDirection::kUndo);
    }
    // Undoing steps changes hand and choosers on the way, for instance a put back empties the
    // hand. The snapshot therefore has the last word, after the grid has been restored.
    places_ = saved_.places;
    hand_ = saved_.hand;
    choosersEnabled_ = saved_.choosersEnabled;
}

int SwapBoard::DropGridOnPlace(int row, int day, int period, int place) {
    const int piece = PieceAt(row, day, period);
    int done = 0;
    if (piece == 0 || place < 0 || place >= kHoldingSlots) {
        done = 0;
    } else if (places_[place] != 0) {
        CurrentHost().ShowText(kPlaceTaken, kSwapBoardCaption, MessageIcon::kWarning);
    } else {
        Begin();
        UndoEntryRec take{kStepTakeOffGrid, piece, 0, day, period, row, 0};
        UndoEntryRec hold{kStepPutIntoPlace, piece, place, 0, 0, 0, 0};
        // The hold is not tried when the take failed; Finish then rolls back whatever was
        // recorded.
        const bool ok = DoMoveStep(take, StepDirection::kUser) != 0 &&
                        DoMoveStep(hold, StepDirection::kUser) != 0;
        done = Finish(ok ? 1 : 0);
    }
    // Also reached after a refusal, so the marks are scored again whatever the outcome.
    RescoreBoard();
    return done;
}

int SwapBoard::DropGridOnGrid(int row, int day, int period, int targetRow, int targetDay,
                              int targetPeriod) {
    const int piece = PieceAt(row, day, period);
    int done = 0;
    if (piece != 0)
        done = MoveFromGrid(piece, row, day, period, targetRow, targetDay, targetPeriod);
    RescoreBoard();
    return done;
}

int SwapBoard::MoveFromGrid(int piece, int row, int day, int period, int targetRow, int targetDay,
                            int targetPeriod) {
    const int gridDay = GridDay(targetDay);
    const int occupant = PieceAt(targetRow, targetDay, targetPeriod);
    // Dropping a piece on itself, or on another copy of it, changes nothing.
    if (occupant == piece) return 0;
    // The drop snaps to the start of the occupant's block: if a two-period piece stands in periods
    // 3 and 4, a drop on 4 aims at 3.
    const int start =
        occupant != 0 ? BlockStartPeriod(occupant, targetRow, gridDay, targetPeriod) : targetPeriod;
    UndoEntryRec take{kStepTakeOffGrid, piece, 0, day, period, row, 0};
    // No question is asked here, because the put reaches PutWithPushOut, which looks for blockers
    // after the source cell has been emptied.
    if (mode_ == kTeacherMode) {
        Begin();
        UndoEntryRec put{kStepPutOnGrid, piece, 0, targetDay, start, targetRow, 0};
        const bool ok = DoMoveStep(take, StepDirection::kUser) != 0 &&
                        DoMoveStep(put, StepDirection::kUser) != 0;
        return Finish(ok ? 1 : 0);
    }
    // The piece goes into the cells of its own classes: the row it was
    // picked from is one of them.
    UndoEntryRec put{kStepPutOnGrid, piece, 0, targetDay, start, row, 0};
    if (occupant == 0) {
        Begin();
        const bool ok = DoMoveStep(take, StepDirection::kUser) != 0 &&
                        DoMoveStep(put, StepDirection::kUser) != 0;
        return Finish(ok ? 1 : 0);
    }
    if (!ConfirmForceOut(occupant, gridDay, start, kForcedOutEnding)) return 0;
    // The occupant needs a place before anything moves.
    const int place = FirstFreePlace();
    if (place < 0) {
        Show(kMessageCannotSet);
        return 0;
    }
    Begin();
    // The occupant passes through the hand on its way to the holding place, so these two steps
    // must stay together and come before the moved piece is taken up.
    UndoEntryRec out{kStepTakeOffGrid, occupant, 0, targetDay, start, targetRow, 0};
    UndoEntryRec hold{kStepPutIntoPlace, occupant, place, 0, 0, 0, 0};
    // The moved piece leaves its source before it is evaluated at the target.
    const bool ok =
        DoMoveStep(out, StepDirection::kUser) != 0 && DoMoveStep(hold, StepDirection::kUser) != 0 &&
        DoMoveStep(take, StepDirection::kUser) != 0 && DoMoveStep(put, StepDirection::kUser) != 0;
    return Finish(ok ? 1 : 0, HistoryWarning::kForcedOut);
}

int SwapBoard::DropPlaceOnGrid(int place, int targetRow, int targetDay, int targetPeriod) {
    int done = 0;
    const int piece = place >= 0 && place < kHoldingSlots ? places_[place] : 0;
    if (piece != 0) done = MoveFromPlace(piece, place, targetRow, targetDay, targetPeriod);
    RescoreBoard();
    return done;
}

int SwapBoard::MoveFromPlace(int piece, int place, int targetRow, int targetDay, int targetPeriod) {
    const int gridDay = GridDay(targetDay);
    const int occupant = PieceAt(targetRow, targetDay, targetPeriod);
    if (occupant == piece) return 0;
    const int start =
        occupant != 0 ? BlockStartPeriod(occupant, targetRow, gridDay, targetPeriod) : targetPeriod;
    UndoEntryRec put{kStepPutOnGrid, piece, 0, targetDay, start, targetRow, 0};
    UndoEntryRec out{kStepTakeOutOfPlace, piece, place, 0, 0, 0, 0};
    if (mode_ == kTeacherMode) {
        // Tested before anything is collected or asked, so a wrong row does not lead to a question
        // about forcing pieces out.
        if (!IsPieceTeacher(piece, targetRow)) return 0;
        Begin();
        // The place goes along so that the piece is taken out of it after the blockers have moved,
        // within the same run.
        return Finish(PutWithPushOut(put, place));
    }
    if (occupant == 0) {
        Begin();
        const bool ok = DoMoveStep(out, StepDirection::kUser) != 0 &&
                        DoMoveStep(put, StepDirection::kUser) != 0;
        return Finish(ok ? 1 : 0);
    }
    if (!ConfirmForceOut(occupant, gridDay, start, kForcedOutEnding)) return 0;
    if (FirstPieceClass(piece) != targetRow) {
        Show(kMessageWrongClass);
        return 0;
    }
    // The moved piece still fills its own place here, so the occupant needs another one, even
    // though a place becomes free later in the run.
    const int free = FirstFreePlace();
    if (free < 0) {
        Show(kMessageCannotSet);
        return 0;
    }
    Begin();
    UndoEntryRec take{kStepTakeOffGrid, occupant, 0, targetDay, start, targetRow, 0};
    UndoEntryRec hold{kStepPutIntoPlace, occupant, free, 0, 0, 0, 0};
    const bool ok = DoMoveStep(take, StepDirection::kUser) != 0 &&
                    DoMoveStep(hold, StepDirection::kUser) != 0 &&
                    DoMoveStep(out, StepDirection::kUser) != 0 &&
                    DoMoveStep(put, StepDirection::kUser) != 0;
    return Finish(ok ? 1 : 0);
}

// The hand decides the meaning: empty, the piece of the cell is taken up; full, the held piece is
// put into the cell. In class mode the copy and class tests of PutOnGrid are made here first, so
// the user is not asked to force out a piece for a put that would be refused anyway.
int SwapBoard::DoubleClickGrid(int row, int day, int period) {
    if (hand_ == 0) {
        const int piece = PieceAt(row, day, period);
        if (piece == 0) return 0;
        Begin();
        UndoEntryRec take{kStepTakeOffGrid, piece, 0, day, period, row, 0};
        const int done = Finish(DoMoveStep(take, StepDirection::kUser));
        RescoreBoard();
        return done;
    }
    const int piece = hand_;
    UndoEntryRec put{kStepPutOnGrid, piece, 0, day, period, row, 0};
    if (mode_ == kTeacherMode) {
        Begin();
        return Finish(DoMoveStep(put, StepDirection::kUser));
    }
    const int gridDay = GridDay(day);
    if (GetRemainingCopies(piece, gridDay) <= 0) {
        Show(kMessageNoCopy);
        return 0;
    }
    if (!IsPieceClass(piece, row)) {
        Show(kMessageWrongClass);
        return 0;
    }
    const int occupant = PieceAt(row, day, period);
    if (occupant == 0) {
        Begin();
        return Finish(DoMoveStep(put, StepDirection::kUser));
    }
    // The start of the occupant's block becomes the period for the question, the take and the put
    // alike.
    put.period = BlockStartPeriod(occupant, row, gridDay, period);
    if (!ConfirmForceOut(occupant, gridDay, put.period, kForcedOutEnding)) return 0;
    const int place = FirstFreePlace();
    if (place < 0) {
        Show(kMessageCannotSet);
        return 0;
    }
    Begin();
    UndoEntryRec take{kStepTakeOffGrid, occupant, 0, day, put.period, row, 0};
    UndoEntryRec hold{kStepPutIntoPlace, occupant, place, 0, 0, 0, 0};
    // The take overwrites the hand with the occupant and the hold empties it. The put still finds
    // its piece in the step, and after a failure RollBack returns the held piece to the hand from
    // the snapshot.
    const bool ok = DoMoveStep(take, StepDirection::kUser) != 0 &&
                    DoMoveStep(hold, StepDirection::kUser) != 0 &&
                    DoMoveStep(put, StepDirection::kUser) != 0;
    if (ok) hand_ = 0;
    return Finish(ok ? 1 : 0, HistoryWarning::kForcedOut);
}

// A full hand is laid into the place if it is empty; an empty hand takes up what the place holds.
int SwapBoard::DoubleClickPlace(int place) {
    if (place < 0 || place >= kHoldingSlots) return 0;
    if (hand_ != 0) {
        if (places_[place] != 0) {
            Show(kMessageCannotSet);
            return 0;
        }
        Begin();
        UndoEntryRec hold{kStepPutIntoPlace, hand_, place, 0, 0, 0, 0};
        return Finish(DoMoveStep(hold, StepDirection::kUser));
    }
    if (places_[place] == 0) return 0;
    Begin();
    UndoEntryRec out{kStepTakeOutOfPlace, places_[place], place, 0, 0, 0, 0};
    return Finish(DoMoveStep(out, StepDirection::kUser));
}

// Pieces in holding places are off the grid and so still count as remaining. With 2 copies
// remaining and 1 held the piece goes into the hand; with 2 held the hand is left empty and the
// answer is 0. A piece that came from the grid or a place is not replaced, as it would be lost.
int SwapBoard::ChoosePiece(int piece) {
    const int remaining = GetRemainingCopies(piece, GridDay(1));
    if (remaining <= 0) {
        Show(kMessageNoCopy);
        return 0;
    }
    if (hand_ == 0 || handFromChooser_) {
        int held = 0;
        for (int in : places_) held += in == piece ? 1 : 0;
        hand_ = remaining > held ? piece : 0;
        handFromChooser_ = true;
    }
    return hand_ != 0 ? 1 : 0;
}

void SwapBoard::RepairHoldingArea(int piece) {
    // With 1 copy remaining and the piece in places 2 and 5, place 2 uses up the copy and place 5
    // is emptied.
    int left = GetRemainingCopies(piece, GridDay(1));
    for (int& held : places_) {
        if (held != piece) continue;
        if (left > 0) {
            --left;
        } else {
            held = 0;
        }
    }
}

// Week modes below 2 show the full cycle. From mode 3 on the shown week decides: 0 gives the first
// week, 2 the full cycle, and the remaining week a fixed 5 days.
int SwapBoard::DaysShown() const {
    if (g_weekMode < 2) return g_daysPerCycle;
    if (g_weekMode == 2 || shownWeek_ == 0) return g_firstWeekDays;
    return shownWeek_ == 2 ? g_daysPerCycle : 5;
}

std::vector<int> SwapBoard::PickAdvice(int row, int day, int period) const {
    const int piece = PieceAt(row, day, period);
    if (piece == 0) return {};
    return AdviceColoursForPick(piece, GridDay(day), period, mode_ == kTeacherMode, GridDay(1),
                                DaysShown());
}

std::string SwapBoard::ReasonText(int row, int day, int period, bool dragging, int pickedRow,
                                  int pickedDay, int pickedPeriod) const {
    std::string text;
    const int gridDay = GridDay(day);
    if (dragging) {
        if (row != pickedRow) return {};
        const int piece = PieceAt(pickedRow, pickedDay, pickedPeriod);
        if (piece == 0) return {};
        // The row is passed as a class in class mode alone; in teacher mode it is a teacher row,
        // and 0 is passed instead.
        ListMoveAdvice(piece, GridDay(pickedDay), pickedPeriod, mode_ == kClassMode ? row : 0,
                       gridDay, period, &text);
        return FirstLines(text, 5);
    }
    if (mode_ == kClassMode) {
        const int piece = GetClassCellPiece(row, gridDay, period);
        if (piece > 0) ListViolationReasons(kBoardScreenKind, piece, gridDay, period, &text);
        return FirstLines(text, 5);
    }
    // Every piece that has the teacher in the cell, in class order.
    std::vector<int> pieces;
    // Scans the class grid because a teacher cell shows just one piece of a clash. A piece shared
    // by several classes turns up repeatedly and is kept once.
    for (int c = 1; c <= g_classCount; ++c) {
        const int piece = GetClassCellPiece(c, gridDay, period);
        if (piece <= 0 || !IsPieceTeacher(piece, row)) continue;
        bool known = false;
        for (int q : pieces) known = known || q == piece;
        if (!known) pieces.push_back(piece);
    }
    for (int piece : pieces) {
        std::string reasons;
        // Pieces without reasons are skipped before joining, so they leave no blank lines to use
        // up the five that are shown.
        if (ListViolationReasons(kBoardScreenKind, piece, gridDay, period, &reasons) <= 0) continue;
        text += (text.empty() ? "" : "\r\n") + reasons;
    }
    return FirstLines(text, 5);
}

// Reverses a single elementary step, so a move that forced out a piece takes several calls. The
// work is done on a copy, which leaves the stored entry as it was for a redo.
int SwapBoard::Undo() {
    const UndoEntryRec* entry = history_.ToUndo();
    if (entry == nullptr) return 0;
    UndoEntryRec step = *entry;
    const int before = hand_;
    const bool enabled = choosersEnabled_;
    // Sets the hand as it stood just after the step: empty after a put on the grid. A failed step
    // returns hand and choosers to their earlier values and leaves the history position alone.
    hand_ = step.operation == kStepPutOnGrid ? 0 : step.piece;
    if (DoMoveStep(step, StepDirection::kUndo) == 0) {
        hand_ = before;
        choosersEnabled_ = enabled;
        return 0;
    }
    history_.StepBack();
    // The marks of the pieces around follow the board as the user's own
    // move left them: the step's own put keeps its state, the others are
    // scored again, as after the step it undoes.
    RescoreBoard();
    return 1;
}

int SwapBoard::Redo() {
    // The entry itself is changed, not a copy: a repeated take stores the block start and cell
    // state it finds now, which the next undo needs.
    UndoEntryRec* entry = history_.MutableToRedo();
    if (entry == nullptr) return 0;
    const int before = hand_;
    const bool enabled = choosersEnabled_;
    // Sets the hand as it should be before the step: a put on the grid starts from a held piece,
    // the other cases from an empty hand.
    hand_ = entry->operation == kStepPutOnGrid ? entry->piece : 0;
    if (DoMoveStep(*entry, StepDirection::kRedo) == 0) {
        hand_ = before;
        choosersEnabled_ = enabled;
        return 0;
    }
    history_.StepForward();
    RescoreBoard();
    return 1;
}

// The first label follows the mode and the third names the opposite side. From the second label
// on, each left edge is the previous left plus width, 16 + 20 = 36 and 36 + 10 = 46, so a changed
// width means shifting the labels after it.
std::vector<SwapBoardLabel> SwapBoardLabels(bool teacherMode) {
    return {
        {teacherMode ? "先生" : "クラス", 2, 12},
        {"科目名", 16, 20},
        {teacherMode ? "ｸﾗｽ名" : "先生名", 36, 10},
        {"教室名", 46, 10},
        {"連続", 56, 6},
        {"単位", 62, 6},
        {"残数", 68, 6},
    };
}

}  // namespace kvr
