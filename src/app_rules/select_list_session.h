// What the select list decides while it is open: which buttons it shows,
// what a click on a row does in and out of a move, when the sheet's edits
// are put aside and when the sheet is rebuilt in the new order.
#pragma once

#include <string>

namespace kvr {

struct SelectListButtons {
    bool close = false;
    bool clearAll = false;
    bool selectAll = false;
    bool sort = false;
    bool move = false;
    bool endMove = false;
};

class SelectListSession {
  public:
    // kind: 0 classes, 1 teachers, 2 rooms, 3 students, 6 grades, 99 months.
    int kind = 0;
    int flagKind = 5;
    int toggleAllowed = 0;
    int noGroupList = 0;
    // Of the active sheet screen (0 none); savedName: its saved change set.
    int sheetIndex = 0;
    std::string savedName;

    int moveState = 0;  // 0 off, 1 waiting for the row to move, 2 for its target
    int source = 0;     // 1-based
    int target = 0;
    int orderChanged = 0;
    int reloads = 0;  // sheet rebuilds run

    SelectListButtons Buttons() const;
    // "移 動(&M)": the move starts and the sheet's edits are put aside.
    void BeginMove();
    // A click on main-list row a (0-based). 1 when the list must be redrawn.
    int ClickRow(int a);
    // "移動終了(&E)": the sheet is rebuilt once when the order changed.
    void EndMove();
    // "終 了(&X)" and Esc alike: a changed order rebuilds the sheet, so that
    // its edits follow their entities.
    void Close();
    // A sort by key (classes, teachers; -1 none) or, for rooms, by code when
    // confirmed; the sheet is rebuilt after a sort. 1 when sorted.
    int Sort(int key, bool roomsConfirmed);

  private:
    void PutAside();
    void Rebuild();
};

}  // namespace kvr
