// The printed piece lists: from a counts screen every teacher, class or
// room on pages of its own, from a detail screen the chosen one's pieces.
#pragma once

#include <windows.h>

#include <vector>

#include "base/screen_types.h"
#include "display/ui/printer_list_font.h"
#include "framework/print_protocol.h"

namespace kvr::master_ui {

class PieceListPrinter final : public fw::Printable {
  public:
    // 302-304 or 308-310.
    explicit PieceListPrinter(int screenType) : screenType_(screenType) {}
    PieceListPrinter(const PieceListPrinter&) = delete;
    PieceListPrinter& operator=(const PieceListPrinter&) = delete;

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    void OnEndPrinting(HDC dc, fw::PrintInfo& info) override;

    // The entity of each page of the last counts run.
    const std::vector<int>& PageTable() const { return pageTable_; }

  private:
    bool IsCountsScreen() const { return screenType_ < SCREEN_PIECES_BY_TEACHER_DETAIL; }

    int screenType_;
    display::PrinterListFont font_;
    std::vector<int> pageTable_;
};

}  // namespace kvr::master_ui
