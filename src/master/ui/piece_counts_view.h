// Screen 302, 先生別コマ設定 (with screen 303, クラス別コマ設定, and screen 304,
// 教室別コマ一覧): every teacher, class or room with its quota and its pieces;
// a double click opens the entity's detail screen in place of this one, and
// printing gives every entity its piece list on pages of its own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"
#include "master/ui/piece_count_list_table.h"
#include "master/ui/piece_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CPieceCountsView : public CPrintedScreenView {
  public:
    explicit CPieceCountsView(int screenType);

    void OnInitialUpdate() override;
    const CPieceCountListTable& List() const { return list_; }
    PieceListPrinter& Printer() override { return printer_; }

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void LayoutList();
    void OpenDetail(int row);

    CPieceCountListTable list_;
    controls::ListScrollBar bar_;
    PieceListPrinter printer_;
};

// The detail screen's command of a counts screen's type (308, 309, 310).
int DetailCommandOf(int countsType);

}  // namespace kvr::master_ui
