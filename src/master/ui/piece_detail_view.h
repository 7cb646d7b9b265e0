// Screen 308, 詳細 (with screen 309 and screen 310, 詳細 of a class and of a
// room): the piece detail of one teacher, class or room, its pieces under a
// summary of its quota and hours; pieces are added and deleted on the teacher
// and class screens; closing reopens the counts screen of the same kind at the
// same entity.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/painted_list_view.h"
#include "base/painted_widgets.h"
#include "master/shown_detail_rows.h"
#include "master/ui/piece_list_printer.h"
#include "master/ui/piece_list_table.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CPieceDetailView : public app::PaintedListView<CPrintedScreenView> {
  public:
    explicit CPieceDetailView(int screenType);

    void OnInitialUpdate() override;
    PieceListPrinter& Printer() override { return printer_; }
    const CPieceListTable& List() const { return list_; }
    // The panel's label and value cells as drawn last.
    const std::vector<CPaintedButton>& PanelLabels() const { return labels_; }
    const std::vector<CPaintedButton>& PanelValues() const { return values_; }

    void OnCompactView();
    void OnDetailedView();
    void OnAdd(int regularSpecialOrSplit);
    void OnDeletePiece();
    void OnDeleteAllPieces();
    bool CanDelete() const;
    // The teacher, class or room shown and its pieces listed.
    ScreenRows ShownRows() const override;

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;
    void OnDestroy() override;

  private:
    int BaseMode() const;
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    // A press only moves the cursor: the commands act on the current row.
    ListActs RowActs() const override { return ListActs::kOnPress; }
    void LayoutPanel();
    void Refresh();
    // The entity and its pieces followed in the core: the list is made
    // again from them (empty when the entity went).
    void FollowRows(const RowMoves& moves) override;
    // The piece under the cursor, noted before a change elsewhere.
    void BeforeRowsMove() override;

    CPieceListTable list_;
    CPaintedButton frame_;
    std::vector<CPaintedButton> labels_;
    std::vector<CPaintedButton> values_;
    PieceListPrinter printer_;
    int cursorPiece_ = 0;
};

// The detail screen's title of its type.
const char* PieceDetailTitle(int screenType);

}  // namespace kvr::master_ui
