// What a mouse button on a painted list asks of the screen that shows it.
// The row under the point becomes the current one whichever button it was.
// A screen acts on a row either on a double click (opening, renaming,
// cycling a level) or on the press itself (ticking, flipping, a column's
// command); a list that acts on the press takes no double click of its own,
// so the second press of one leaves the cursor where the first put it.
#pragma once

#include "app_rules/list_table.h"

namespace kvr {

enum class ListButton { kPress, kDoubleClick };
enum class ListActs { kOnDoubleClick, kOnPress };

struct ListClick {
    // The screen answers the button; false leaves it to the window.
    bool taken = false;
    // The row under the point, now the current one; -1 for none.
    int row = -1;
    // The screen acts on the row.
    bool act = false;
};

ListClick ClickList(CListTable& table, ListButton button, ListActs acts, int x, int y);

// While a row is dragged with the pointer at y, the first row the list
// shows: over the first or the last row in view it moves by one towards
// the pointer, as far as the list goes.
int FirstRowWhileDragging(const CListTable& table, int y);

}  // namespace kvr
