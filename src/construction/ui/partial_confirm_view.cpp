/*
 * Runs the shared sheet board on one static layout record, so every board of this class works from
 * the same record. The starting week comes from g_confirmWeek, and clicks go to the confirmation
 * toggle.
 */
#include "construction/ui/partial_confirm_view.h"

#include <memory>

#include "app/screen_opener.h"
#include "base/screen_types.h"
#include "construction/console_operations.h"
#include "construction/partial_confirm.h"
#include "construction_ids.h"
#include "framework/window_ops.h"

namespace kvr::ui {

namespace {

// Shared by every partial confirmation board.
SheetLayoutRec g_confirmLayout{};

}  // namespace

PartialConfirmView::PartialConfirmView()
    : CSheetBoardView(IDD_PARTIAL_CONFIRM_BOARD, SCREEN_PARTIAL_CONFIRM, g_confirmLayout, 1) {}

// A value outside 0 to 2, such as -1 or 3, opens week 0.
int PartialConfirmView::InitialWeek() const {
    return g_confirmWeek >= 0 && g_confirmWeek <= 2 ? g_confirmWeek : 0;
}

void PartialConfirmView::AfterLayOut() {
    // No user action reaches the form's own buttons.
    for (int id : {IDC_BOARD_SHOW, IDC_BOARD_EXIT}) fw::WindowRef(Item(id)).Hide();
}

void PartialConfirmView::OnCellClick(const BoardCell& cell) {
    if (ToggleConfirmedOnBoard(cell.row, ShownWeek(), cell.day, cell.period) != 0) Refresh();
}

}  // namespace kvr::ui
