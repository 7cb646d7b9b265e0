// The undo history of the swap board: every change to the timetable, the
// holding area or the hand is a run of elementary steps, kept so that undo
// walks back one step and redo forward again.
#pragma once

#include <vector>

#include "data/row_delete_watch.h"

namespace kvr {

enum SwapOperation {
    kStepPutOnGrid = 1,
    kStepTakeOffGrid = 2,
    kStepPutIntoPlace = 3,
    kStepTakeOutOfPlace = 4,
};

struct UndoEntryRec {
    int operation = 0;
    int piece = 0;
    int place = 0;   // 0-based holding place (operations 3 and 4)
    int day = 0;     // shown day; the second-week offset is added on use
    int period = 0;  // first period of the piece's block
    int row = 0;     // class (class mode) or teacher (teacher mode)
    // The state the piece had in its cell when it was taken off: a put back
    // gives it the same, so an undo never unconfirms a confirmed piece.
    int state = 0;
};

// Which texts the limit warning uses: the occupant forced out by a class
// mode drag from the grid or by a double click words it slightly apart.
enum class HistoryWarning { kPlain, kForcedOut };

class SwapHistory {
  public:
    static constexpr int kLimit = 500;

    int count() const { return static_cast<int>(entries_.size()); }
    int cursor() const { return cursor_; }
    const std::vector<UndoEntryRec>& entries() const { return entries_; }
    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ < count(); }

    // Writes a finished action's steps at the cursor: whatever could have
    // been redone is dropped, and the oldest entries make room beyond the
    // limit (with one warning per board).
    void Commit(const std::vector<UndoEntryRec>& run, HistoryWarning wording);
    void Clear();
    // Every step names its piece and row by where a delete moved them:
    // false, nothing changed, when a step's piece or row is gone.
    bool Follow(const RowMap& pieces, const RowMap& rows);

    // The entry an undo reverses, an redo repeats; nullptr when none.
    const UndoEntryRec* ToUndo() const;
    const UndoEntryRec* ToRedo() const;
    // A redo takes the piece off anew: its entry keeps the state it had then.
    UndoEntryRec* MutableToRedo();
    void StepBack() { --cursor_; }
    void StepForward() { ++cursor_; }

  private:
    std::vector<UndoEntryRec> entries_;
    int cursor_ = 0;
    bool limitWarned_ = false;
};

}  // namespace kvr
