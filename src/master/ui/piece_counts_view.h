// Screen 302, 先生別コマ設定 (with screen 303, クラス別コマ設定, and screen 304,
// 教室別コマ一覧): every teacher, class or room with its quota and its pieces;
// a double click opens the entity's detail screen in place of this one, and
// printing gives every entity its piece list on pages of its own.
#pragma once

#include <windows.h>

#include "app/painted_list_view.h"
#include "master/ui/piece_count_list_table.h"
#include "master/ui/piece_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CPieceCountsView : public app::PaintedListView<CPrintedScreenView> {
  public:
    explicit CPieceCountsView(int screenType);

    void OnInitialUpdate() override;
    const CPieceCountListTable& List() const { return list_; }
    PieceListPrinter& Printer() override { return printer_; }

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;

  private:
    CListTable& ShownList() override { return list_; }
    void LayoutList() override;
    void FollowRows(const RowMoves&) override {
        LayoutList();
        Invalidate();
    }
    // A double click opens the row's detail screen.
    void OnListRow(int row) override;

    CPieceCountListTable list_;
    PieceListPrinter printer_;
};

// The detail screen's command of a counts screen's type (308, 309, 310).
int DetailCommandOf(int countsType);

}  // namespace kvr::master_ui
