// What a one-entity timetable screen (クラス別時間割 and the others) or its
// comparison holds and decides: its kind's row, its layout and page, the
// list of entities and the one shown, the week, the table fitted to the
// window with its two scroll bars, the painting, the files written as it
// closes, and the print selection an export narrows to the shown entity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "display/entity_list.h"
#include "display/entity_sheet_kinds.h"
#include "display/sheet_records.h"
#include "sheet/sheet_draw_context.h"

namespace kvr {

struct RowMoves;

class EntitySheet : public SheetRecords {
  public:
    // The kind's built-in layout and page, then its template (the one the
    // selection file names, the standard one, or a comparison's own layout
    // file) read from folder; the list filled, nothing shown.
    void Open(int kind, std::string_view folder, std::string_view face, int fontHeight);

    const EntitySheetKind& Row() const { return *row_; }
    int Kind() const { return row_->kind; }
    // The sheet drawn in its own screen's window.
    SheetDrawContext DrawContext() const { return ScreenSheetContext(row_->kind); }
    int EntityKind() const { return row_->entityKind; }
    bool Comparison() const { return row_->comparison; }
    std::string Caption(std::string_view comparedName) const;

    // The list and the entity shown (1-based; students the n-th; 0 none).
    const std::vector<EntityListEntry>& List() const { return list_; }
    void FillList();
    int Shown() const { return shown_; }
    int ListPosition() const { return position_; }
    // The list closed at position (-1 nothing chosen).
    void Choose(int position);
    // After a dialog: the shown entity from the position last chosen, the
    // list refilled first (the dialog may have changed the tables).
    void Rederive();
    // After a delete of rows elsewhere: the list refilled, the entity shown
    // followed to its row and its place in the list; nothing shown when it
    // was deleted.
    void Follow(const RowMoves& moves);

    // The table fitted to the client area; the day bar scrolls sx, the
    // period bar sy; each bar's largest position.
    void Fit(double clientWidth, double clientHeight);
    int DayScrollLimit() const;
    int PeriodScrollLimit() const;
    bool Scroll(bool periods, int code, int thumb);
    double Left() const;
    double Top() const;
    CanvasRect Area() const;
    void Paint(Canvas& canvas);
    // The cell under a point of the painted table: its day (the second
    // week's counted on from the first week's days) and period; false
    // outside the cells or while no entity is shown.
    bool CellAt(int x, int y, int* day, int* period) const;
    // The rule-line dialog of a one-entity table leaves out the item lines.
    int RuleLineDialogMode() const { return 1; }

    // 終了: the layout into the kind's close file; closing: the chosen
    // template into the selection file (a comparison has none). 0 written.
    int WriteLayoutFile(std::string_view folder) const;
    int WriteSelection(std::string_view folder) const;

    // 書き出し: nothing at all without entities of the kind; otherwise why
    // it is refused (empty when it exports).
    bool HasEntities() const;
    std::string ExportRefusal() const;

  private:
    const EntitySheetKind* row_ = nullptr;
    std::vector<EntityListEntry> list_;
    int shown_ = 0;
    int position_ = -1;
};

// The print selection of a kind narrowed to one entity while it lives,
// then put back as it was.
class SoleEntitySelection {
  public:
    SoleEntitySelection(int entityKind, int entity);
    ~SoleEntitySelection();
    SoleEntitySelection(const SoleEntitySelection&) = delete;
    SoleEntitySelection& operator=(const SoleEntitySelection&) = delete;

  private:
    int array_;
    std::vector<int> saved_;
};

}  // namespace kvr
