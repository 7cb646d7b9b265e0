/*
 * A click on the class grid becomes a new assignment here: the cell yields a piece, the piece
 * yields the number to choose, and the dialog collects the marks in row-flag array 0. AssignCell
 * clears that array before the dialog, copies it afterwards and hands the copy to AssignChosen
 * with the scope.
 */
#include "construction/ui/assign_board_view.h"

#include <memory>
#include <vector>

#include "app/screen_opener.h"
#include "app_rules/row_flags.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "construction/assign_cell.h"
#include "construction/ui/assign_dlg.h"
#include "construction_ids.h"
#include "data/tables.h"
#include "data/work_areas.h"

namespace kvr::ui {

namespace {

// Shared by every assignment board; the default all-classes layout until
// the first board opens.
SheetLayoutRec g_assignLayout{};

}  // namespace

AssignBoardView::AssignBoardView()
    : CSheetBoardView(IDD_ASSIGN_BOARD, SCREEN_ASSIGN, g_assignLayout, 0) {
    // The check is worked out from mode_ whenever the command state is asked for, so SetMode needs
    // no menu update.
    auto mode = [this](int m) {
        return [this, m](fw::CommandState& state) { state.SetCheck(mode_ == m); };
    };
    OnCommandId(
        ID_BOARD_TEACHERS, [this] { SetMode(kAssignTeachers); }, mode(kAssignTeachers));
    OnCommandId(
        ID_BOARD_ROOMS, [this] { SetMode(kAssignRooms); }, mode(kAssignRooms));
}

void AssignBoardView::SetMode(int mode) {
    mode_ = mode;
    Refresh();
}

void AssignBoardView::OnCellClick(const BoardCell& cell) {
    AssignCell(cell.row, cell.day, cell.period, mode_);
}

int AssignBoardView::AssignCell(int cls, int day, int period, int mode) {
    const int piece = AssignablePiece(cls, day, period);
    if (piece == 0) return 0;
    const int required = AssignRequiredCount(piece);
    // Marks left from an earlier dialog would otherwise appear chosen and count toward the
    // required number.
    ClearRowFlags(0);
    CAssignDlg dialog(mode, cls, day, period, piece, required);
    if (dialog.DoModal(hwnd()) != IDOK) return 0;
    const int entities = mode == kAssignRooms ? g_roomCount : g_teacherCount;
    // Index n stands for teacher or room n + 1; entries beyond the flag array's length stay 0.
    std::vector<int> chosen(static_cast<std::size_t>(entities > 0 ? entities : 0), 0);
    for (int n = 0; n < entities && n < g_rowFlagLengths[0]; ++n)
        chosen[static_cast<std::size_t>(n)] = g_rowFlagArrays[0][n] == 1 ? 1 : 0;
    AssignChosen(cls, day, period, mode, dialog.Scope(), chosen);
    Refresh();
    return 1;
}

}  // namespace kvr::ui
