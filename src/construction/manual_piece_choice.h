// The piece chosen in the manual board's list, which a click on a cell puts
// in, and what clicks, right clicks and drags of the list's rows do to it.
// The list's own selection follows the choice, never the other way round:
// the control selects whatever row the mouse touched.
#pragma once

namespace kvr {

class RowMap;

class ManualPieceChoice {
  public:
    // The chosen piece; 0 for none.
    int Chosen() const { return chosen_; }

    // A click on the row of piece: the chosen row again clears the choice,
    // any other row becomes the chosen one. Gives the piece whose row is
    // to stand selected (0 none).
    int Click(int piece);
    // A right click on a row keeps the choice: the row to stand selected.
    int RightClick() const { return chosen_; }
    // A row of piece starts to be dragged: the piece carried is the chosen
    // one while a row is chosen, else the dragged row's, which is carried
    // without being chosen.
    int BeginDrag(int piece) const { return chosen_ > 0 ? chosen_ : piece; }
    // A piece taken out of the grid is chosen, as by a click.
    void Choose(int piece) { chosen_ = piece > 0 ? piece : 0; }
    // After a delete of piece rows elsewhere: the chosen piece follows its
    // row, nothing chosen when it was deleted.
    void Follow(const RowMap& pieces);
    // Another entity, week or mode: nothing chosen.
    void Clear() { chosen_ = 0; }

  private:
    int chosen_ = 0;
};

}  // namespace kvr
