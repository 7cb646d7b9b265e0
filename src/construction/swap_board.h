// The swap board without its window: the placed pieces are moved cell to
// cell, through a one-piece hand and a holding area of twenty places, and
// occupants in the way are forced out into the holding area. Every change
// is a run of elementary steps kept for undo and redo; an action's run is
// written once the action succeeded, and an action that fails part-way
// puts back everything it moved. Questions and messages go to the host.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "construction/swap_history.h"
#include "data/row_delete_watch.h"

namespace kvr {

enum class StepDirection { kUser, kRedo, kUndo };

// The board names pieces, classes and teachers by their rows in its hand,
// holding area and history: it follows every delete of rows while it
// exists, so that a delete made elsewhere while it is open loses none of
// the pieces the teacher holds aside.
class SwapBoard : private RowDeleteWatcher {
  public:
    static constexpr int kHoldingSlots = 20;
    static constexpr int kMaxBlockers = 18;
    static constexpr int kClassMode = 1;
    static constexpr int kTeacherMode = 2;

    // A fresh board: class mode, empty holding area, hand and history, the
    // whole cycle shown in week mode 1, else the first week.
    SwapBoard();
    ~SwapBoard() override;
    SwapBoard(const SwapBoard&) = delete;
    SwapBoard& operator=(const SwapBoard&) = delete;

    int mode() const { return mode_; }
    // A change of mode empties the history.
    void SetMode(int mode);
    // Before a change of mode by the mode buttons: with steps in the
    // history the user is asked whether they may go; false keeps the mode.
    bool ConfirmClearHistory() const;
    // The entity chosen for the piece chooser (1-based, a class or a teacher
    // by the mode) after a delete of rows elsewhere; 0 when it was deleted.
    int EntityAfter(const RowMoves& moves, int entity) const;
    int shownWeek() const { return shownWeek_; }
    // A change of week empties the history; the holding area and the hand
    // are emptied in any case.
    void SetShownWeek(int week);
    // The grid day of a shown day (the second week's days follow the first's).
    int GridDay(int shownDay) const;

    int place(int index) const { return places_[index]; }
    int hand() const { return hand_; }
    // Whether the entity and piece choosers take input: a piece taken off
    // the grid or out of a holding place disables them until it is put
    // somewhere; a change of the shown week enables them.
    bool choosersEnabled() const { return choosersEnabled_; }
    // Whether a press may pick the piece of a shown cell: in week mode 2
    // the cells that the basic settings pair across the weeks stay put.
    bool CanPick(int shownDay, int period) const;
    const SwapHistory& history() const { return history_; }

    // The piece of the class cell (class mode) or teacher cell (teacher
    // mode) at a shown cell, 0 none.
    int PieceAt(int row, int shownDay, int period) const;
    // The first period of the block of the piece that contains period, when
    // several copies of a consecutive piece stand back to back in the row.
    int BlockStartPeriod(int piece, int row, int gridDay, int period) const;
    // The pieces in the class cells that the piece would take at the target:
    // their number, or -1 after message 26 when a cell is blocked or more
    // than 18 pieces are in the way.
    int CollectBlockers(int piece, int gridDay, int period);
    int blockerCount() const { return blockerCount_; }
    int blocker(int i) const { return blockerPieces_[i]; }

    // The user's actions; each returns 1 when it changed the board.
    int DropGridOnPlace(int row, int day, int period, int place);
    int DropGridOnGrid(int row, int day, int period, int targetRow, int targetDay,
                       int targetPeriod);
    int DropPlaceOnGrid(int place, int targetRow, int targetDay, int targetPeriod);
    int DoubleClickGrid(int row, int day, int period);
    int DoubleClickPlace(int place);
    // A piece chosen in the chooser goes into the hand, recording nothing.
    int ChoosePiece(int piece);

    // Refilling the chooser with a piece: the holding places that hold it
    // beyond its remaining copies (in place order) are emptied.
    void RepairHoldingArea(int piece);

    // The advice colours of the shown week for the piece a press picks at
    // the cell, which stays standing as it was; empty when none is there.
    std::vector<int> PickAdvice(int row, int day, int period) const;
    // The text of the reason box for the cell under the mouse: while a
    // piece picked at (pickedRow, pickedDay, pickedPeriod) is dragged, the
    // advice for it over its own row (nothing over another row); otherwise
    // the violations of the cell's piece or pieces. At most five lines.
    std::string ReasonText(int row, int day, int period, bool dragging, int pickedRow,
                           int pickedDay, int pickedPeriod) const;
    // The days of the shown week.
    int DaysShown() const;

    int Undo();
    int Redo();

    // One step: user actions and redo carry it out forward, undo in reverse.
    // A user step taken off the grid fills in the piece, block start and
    // state; user steps are kept for the action's run.
    int DoMoveStep(UndoEntryRec& step, StepDirection direction);

  private:
    void AfterRowsMoved(const RowMoves& moves) override;

    struct Saved {
        std::array<int, kHoldingSlots> places;
        int hand;
        bool choosersEnabled;
    };
    int FirstFreePlace() const;
    int FreePlaceCount() const;
    bool IsPieceClass(int piece, int cls) const;
    bool IsPieceTeacher(int piece, int teacher) const;
    int MoveFromGrid(int piece, int row, int day, int period, int targetRow, int targetDay,
                     int targetPeriod);
    int MoveFromPlace(int piece, int place, int targetRow, int targetDay, int targetPeriod);
    int PutOnGrid(UndoEntryRec& step, StepDirection direction);
    int TakeOffGrid(UndoEntryRec& step, StepDirection direction);
    int PutWithPushOut(UndoEntryRec& step, int sourcePlace);
    int PushOutAndPlace(UndoEntryRec& step, int sourcePlace);
    bool ConfirmForceOut(int piece, int day, int period, const char* ending) const;
    // An action's run: started empty, then committed or rolled back.
    void Begin();
    int Finish(int done, HistoryWarning wording = HistoryWarning::kPlain);
    void RollBack();

    int mode_ = kClassMode;
    int shownWeek_ = 0;
    std::array<int, kHoldingSlots> places_{};
    int hand_ = 0;
    bool handFromChooser_ = false;
    bool choosersEnabled_ = true;
    std::array<int, kMaxBlockers> blockerPieces_{};
    std::array<int, kMaxBlockers> blockerDays_{};
    std::array<int, kMaxBlockers> blockerPeriods_{};
    int blockerCount_ = 0;
    SwapHistory history_;
    std::vector<UndoEntryRec> pending_;
    Saved saved_{};
};

// A painted cell above the board's choosers: its text, and its left edge and
// width in character widths. All stand on one row, 7 line heights down and
// 1.25 line heights tall.
struct SwapBoardLabel {
    const char* text;
    int left;
    int width;
};
// The entity label over the entity chooser, then the six headings over the
// piece chooser, for the class or the teacher mode.
std::vector<SwapBoardLabel> SwapBoardLabels(bool teacherMode);

}  // namespace kvr
