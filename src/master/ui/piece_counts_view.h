// The piece counts screens 302 (teachers), 303 (classes) and 304 (rooms):
// every entity with its quota and its pieces; a double click opens the
// entity's detail screen in place of this one, and printing gives every
// entity its piece list on pages of its own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"
#include "master/ui/piece_count_list_table.h"
#include "master/ui/piece_list_printer.h"
#include "master/ui/printed_screen_view.h"

namespace kvr::master_ui {

class CKvw210v : public CPrintedScreenView {
  public:
    explicit CKvw210v(int screenType);

    void OnInitialUpdate() override;
    const CPieceCountListTable& List() const { return list_; }
    PieceListPrinter& Printer() override { return printer_; }

  protected:
    std::string DocumentTitle() const override;
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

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
