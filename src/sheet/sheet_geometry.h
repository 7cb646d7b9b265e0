// Where an all-entities sheet's lines and cells lie on the canvas, for
// both orientations (time across: slot columns and entity rows; time down:
// entity columns and slot rows), with room rows that grow to sub-rows and
// entities left out by the selection. The rules on screen and paper, the
// hit test, the screen's area and scroll bars and the grown room rows ask
// this one type, so a line and the cell it bounds never disagree.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/sheet_layout_rec.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

// A cell of the sheet: the entity's table position, the day and period.
struct SheetCell {
    int entity = 0;
    int day = 0;
    int period = 0;
};

class SheetGeometry {
  public:
    // The sheet drawn at (top, left) where the context draws it, as the
    // drawing routines take them, with the current grid (g_sheetCharWidth,
    // the line step) and week.
    SheetGeometry(const SheetDrawContext& ctx, const SheetLayoutRec& layout, double top,
                  double left, int week);

    bool TimeAcross() const { return layout_.ty == 1; }
    int Week() const { return week_; }

    // The outer left rule and the top rule.
    int Left() const;
    int Top() const;
    // The boundary before cell column c (time across: slot columns, 0 the
    // name column's right edge; time down: entity columns, 0 the headings'
    // right edge).
    int ColumnX(int c) const;
    // The boundary above cell row r, r counted in rows of ksu lines below
    // the headings (time across: entity rows or room sub-rows; time down:
    // slot rows or their sub-rows).
    int RowY(int r) const;
    // The heading line k below the top rule (0 the top rule itself).
    int LineY(int k) const;
    // Time down: the line between the day and the period headings.
    int Divider() const;

    // The visible range: the slots shown from sx (a hidden slot left out;
    // a printed page tests the first week's attributes) ...
    const std::vector<int>& Slots() const { return slots_; }
    // ... the entities the sheet shows, in table order ...
    const std::vector<int>& Selected() const { return selected_; }
    // ... and those of them in the window: time across the selected ones
    // from the sy-th on; time down those after table position sy; at most
    // yy.
    const std::vector<int>& Entities() const { return entities_; }
    // The number of selected entities before the first one in the window.
    int FirstSelected() const { return firstSelected_; }

    // Room rows grown to sub-rows (where the room rows grow, the geometry
    // counts them itself): the sub-rows each entity row (time across) or
    // each slot row (time down) takes, in order. Without them every row is
    // one.
    void SetRowHeights(std::vector<int> heights) { heights_ = std::move(heights); }
    // The rows: entity rows time across, shown slot rows time down.
    int RowCount() const;
    // The sub-rows row i takes, and the sub-row where it starts; i = the
    // row count gives the end.
    int RowHeight(int i) const;
    int RowStart(int i) const;
    // A grown room row: the room's own sub-row that its first sub-row
    // shows (a page that goes on with a room starts past the ones printed
    // before), and the sub-rows the room has in all.
    int RowFirstSubRow(int i) const;
    int RowSubRowCount(int i) const;
    // Where the text of a sub-row stands: its rows' top line, computed
    // from the sheet's top as its rule is, so that no rounding gathers
    // from row to row.
    int TextY(int subRow) const;

    // The cell under a point; none outside the cells.
    std::optional<SheetCell> CellAt(int x, int y) const;

  private:
    void GrowRoomRows(const SheetDrawContext& ctx);

    SheetLayoutRec layout_;
    double top_;
    double left_;
    int week_;
    double cw_;
    double lineH_;
    int off_;
    std::vector<int> slots_;
    std::vector<int> selected_;
    std::vector<int> entities_;
    int firstSelected_ = 0;
    std::vector<int> heights_;
    std::vector<int> subRowCounts_;
    int continued_ = 0;
};

// The x of a vertical line after ml's inset.
int SheetRuleInset(const SheetLayoutRec& layout);
// In characters from the sheet's left edge, before the inset: the boundary
// before slot column c time across (0 the name column's right edge) or
// before entity column c time down (0 the slot headings' right edge). A
// page's width in characters is taken from here.
int SheetColumnEdge(const SheetLayoutRec& layout, int c);

// The slot columns a sheet shows from sx, for the rules: on a printed page
// the first week's attributes decide which are hidden.
std::vector<int> SheetShownSlots(const SheetDrawContext& ctx, const SheetLayoutRec& layout,
                                 int week);
// The entities a sheet's selection shows, in table order.
std::vector<int> SheetSelectedEntities(const SheetDrawContext& ctx, const SheetLayoutRec& layout);

}  // namespace kvr
