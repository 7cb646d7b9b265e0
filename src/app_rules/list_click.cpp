/*
 * Turns a mouse button at a point into the row hit and the decision to act on it, and works out
 * the scrolling of a list during a drag.
 */
#include "app_rules/list_click.h"

namespace kvr {

ListClick ClickList(CListTable& table, ListButton button, ListActs acts, int x, int y) {
    ListClick click;
    if (button == ListButton::kDoubleClick && acts == ListActs::kOnPress) return click;
    click.taken = true;
    click.row = table.HitTest(x, y);
    const bool acting =
        button == (acts == ListActs::kOnPress ? ListButton::kPress : ListButton::kDoubleClick);
    click.act = click.row >= 0 && acting;
    return click;
}

int FirstRowWhileDragging(const CListTable& table, int y) {
    // The heading takes two lines. A pointer above or below the body scrolls just like one over
    // its edge rows.
    const int bodyTop = table.top + 2 * table.lineHeight;
    const int bodyBottom = bodyTop + table.visibleRows * table.lineHeight;
    int first = table.firstRow;
    if (y < bodyTop + table.lineHeight && first > 0) --first;
    if (y >= bodyBottom - table.lineHeight && first + table.visibleRows < table.rowCount) ++first;
    return first;
}

}  // namespace kvr
