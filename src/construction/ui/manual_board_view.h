// Screen 410, 手動: the manual placement board (up to 32 at once), one grid of the
// week beside the pieces of one class or teacher with the copies each has
// left. A chosen row goes in with a click on a cell; a placed piece is
// dragged to another cell, or taken out by a right click or a drag onto the
// list. Every change repaints every open manual board.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "construction/manual_board.h"
#include "construction/manual_piece_choice.h"
#include "construction/ui/board_view.h"
#include "construction/ui/piece_attribute_dlg.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"
#include "framework/drag_tracker.h"
#include "framework/report_list.h"

namespace kvr::ui {

class ManualBoardView final : public BoardView {
  public:
    ManualBoardView();
    ~ManualBoardView() override;

    void OnInitialUpdate() override;

    const ManualBoard& Board() const { return board_; }
    // The list's rectangle in the view's client coordinates.
    RECT ListRect() const;
    fw::ReportList& List() { return list_; }
    int ChosenPiece() const;
    // The class or teacher chosen, on the board and in its chooser, the
    // piece chosen and the pieces listed.
    ScreenRows ShownRows() const override;
    // Every manual board open now, in the order they opened.
    static const std::vector<ManualBoardView*>& OpenBoards();
    CPieceAttributeDlg* AttributePopup() const { return popup_.get(); }

  protected:
    void LayOut() override;
    void PaintBoard(Canvas& canvas) override;
    // A click on a cell puts the chosen piece there, else picks up the
    // placed one; a right click takes it out.
    bool OnPress(int x, int y) override;
    bool OnRelease(int x, int y) override;
    bool OnRightPress(int x, int y) override;
    void OnDisplayMode() override;
    void OnBoardFontChanged() override { RelayAll(); }
    // 罫線変更: the styles change on the board and in its template with
    // every click of the dialog.
    int RuleLineMode() const override { return board_.mode() != 0 ? 1 : 0; }
    bool ApplyRuleLines(const RuleLineStyles& styles) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMouseMove(UINT keys, int x, int y) override;
    bool OnCaptureChanged(HWND newCapture) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void BindCommands();
    void SetMode(int mode);
    void SetWeek(int week);
    void ChooseEntity();
    void RefillList();
    // The classes or teachers of the mode into the chooser.
    void FillEntities();
    // A change of order made on another screen: the entity and the piece chosen, the
    // chooser and the list follow.
    void FollowRows(const RowMoves& moves) override;
    // Every open manual board laid out again with the board font.
    void RelayAll();
    void EndPick();
    // The list's selection shows the chosen piece's row (none for 0).
    void ShowChoice(int piece);
    void ToggleAttributes();
    // Tells an open popup the cell (0 for none).
    void TellPopup(const BoardCell& cell);
    // Refills every board's list and repaints it.
    static void RefreshAll();
    int SheetKindOfMode() const;

    ManualBoard board_;
    fw::ReportList list_;
    fw::ComboBox entity_;
    fw::DragTracker drag_;
    // A placed piece picked on the grid, or a row of the list carried to
    // the grid (listPiece_ its piece).
    bool picking_ = false;
    BoardCell pressed_;
    int listPiece_ = 0;
    ManualPieceChoice choice_;
    std::unique_ptr<CPieceAttributeDlg> popup_;
};

}  // namespace kvr::ui
