// The manual placement board without its window: one grid of the week (all
// classes, one class or one teacher) on which the chosen piece is put a copy
// at a time, a placed piece moved to another cell or taken out. Refusals
// are the host's numbered messages; the timetable is as it was after one.
#pragma once

namespace kvr {

struct RowMoves;

class ManualBoard {
  public:
    static constexpr int kAllClasses = 0;
    static constexpr int kOneClass = 1;
    static constexpr int kOneTeacher = 2;

    // One-class mode, no entity, the whole cycle shown in week mode 1.
    ManualBoard();

    int mode() const { return mode_; }
    // The mode with no entity chosen.
    void SetMode(int mode);
    int entity() const { return entity_; }
    void SetEntity(int entity) { entity_ = entity; }
    // After a delete of rows elsewhere: the chosen class or teacher follows
    // its row, none when it was deleted.
    void Follow(const RowMoves& moves);
    int shownWeek() const { return shownWeek_; }
    void SetShownWeek(int week) { shownWeek_ = week; }

    // Days of the shown week, and the grid day of a shown day.
    int DaysShown() const;
    int GridDay(int shownDay) const;
    bool IsShownCell(int shownDay, int period) const;

    // The placed piece a press on the cell picks: the class's (one class),
    // the teacher's (one teacher) or the row's class piece when the chosen
    // teacher teaches it (all classes); 0 none. row is the class row in
    // all-classes mode, ignored otherwise.
    int PieceAt(int row, int shownDay, int period) const;

    // Puts a copy of the piece at the cell: 1, or 0 after message 29 (not a
    // class of the piece, all-classes mode), 20 (no copy left for the week)
    // or 73 (the cell cannot take it).
    int Place(int piece, int row, int shownDay, int period);
    // Takes the piece of the cell off, confirmed or not, and rescores the
    // board: the piece, 0 for an empty or closed cell.
    int TakeOut(int row, int shownDay, int period);
    // Moves the piece of one cell to another: 1 moved, 0 when nothing moved
    // (the same piece, or a refusal after which the piece stands where it
    // stood with the state it had).
    int Move(int row, int shownDay, int period, int toRow, int toDay, int toPeriod);

  private:
    int PlaceChecked(int piece, int row, int shownDay, int period, bool moving);

    int mode_ = kOneClass;
    int entity_ = 0;
    int shownWeek_ = 0;
};

}  // namespace kvr
