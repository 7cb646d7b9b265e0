// Screen 409, 手差替: the swap board, the whole timetable of all classes
// or all teachers, whose placed pieces are dragged to other cells, through
// a one-piece hand (double clicks) and a holding area of twenty places
// where occupants forced out of a target wait. Every step can be undone and
// redone. The model decides; the view hit-tests, paints and forwards.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "construction/swap_board.h"
#include "construction/ui/board_view.h"
#include "construction/ui/piece_attribute_dlg.h"
#include "construction/ui/piece_moves_dlg.h"
#include "controls/list_scroll_bar.h"
#include "data/row_delete_watch.h"
#include "framework/combo_box.h"
#include "framework/drag_image.h"
#include "framework/drag_tracker.h"

namespace kvr::ui {

class SwapBoardView final : public BoardView {
  public:
    SwapBoardView();
    ~SwapBoardView() override;

    void OnInitialUpdate() override;

    const SwapBoard& Board() const { return board_; }
    // The class or teacher chosen and the pieces of its chooser.
    ScreenRows ShownRows() const override;
    // The hand cell and holding place i (0-based), in client coordinates;
    // the places before the first shown one lie left of the first cell.
    CanvasRect HandRect() const;
    CanvasRect PlaceRect(int place) const;
    int ShownPlaces() const;
    // The holding place shown first (0-based), moved by the bar under them.
    int FirstShownPlace() const { return firstPlace_; }
    // What a holding place shows: its piece's label, or its number.
    std::string PlaceText(int place) const;
    std::string ReasonText() const;
    // The painted label over the entity chooser (0) and the headings over
    // the piece chooser (1-6), in client coordinates.
    CanvasRect LabelRect(int k) const;
    // The cell the last right click chose (the context menu's commands).
    const BoardCell& CurrentCell() const { return current_; }
    // The advice colours the headings show now (empty without advice).
    const std::vector<int>& AdviceColours() const { return adviceColours_; }
    // The attribute popup and the moves dialog while they are open.
    CPieceAttributeDlg* AttributePopup() const { return popup_.get(); }
    CPieceMovesDlg* MovesDialog() const { return moves_.get(); }

  protected:
    void LayOut() override;
    bool OnPaint() override;
    void PaintBoard(Canvas& canvas) override;
    bool OnPress(int x, int y) override;
    bool OnRelease(int x, int y) override;
    bool OnDoubleClick(int x, int y) override;
    bool OnRightPress(int x, int y) override;
    void OnDisplayMode() override;
    void OnBoardFontChanged() override { Relay(); }
    // 罫線変更: the styles change on the board and in its template with
    // every click of the dialog.
    bool ApplyRuleLines(const RuleLineStyles& styles) override;
    bool OnMouseMove(UINT keys, int x, int y) override;
    // The holding places' bar, else the sheet's.
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnCaptureChanged(HWND newCapture) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void BindCommands();
    void SetMode(int mode);
    // The mode buttons ask before the history goes; No keeps the mode.
    void OnModeButton(int mode);
    void CheckModeButtons();
    void SyncChoosers();
    void PlacePlacesBar();
    void OnPlacesScroll(int code, int position);
    // The board laid out again with the board font.
    void Relay();
    void SetWeek(int week);
    void ChooseEntity();
    void ChoosePiece();
    void RefillChooser();
    // The classes or teachers of the mode into the entity chooser.
    void FillEntities();
    // A change of order made on another screen: the choosers, the advice and the
    // grid follow (the board's own state followed it already).
    void FollowRows(const RowMoves& moves) override;
    int PlaceAt(int x, int y) const;
    void OnMove(int x, int y);
    void EndPick();
    void AfterChange();
    void PaintHolding(Canvas& canvas);
    void PaintLabels(Canvas& canvas);
    void ShowReasons(int x, int y);
    void ShowAttributes(bool open);
    // The headings' colours for the piece in hand, repainted at once.
    void AdviseForHand();
    void PaintAdvice();
    void ShowMoves(bool outgoing);
    void ClosePopup();
    void CloseMoves();

    SwapBoard board_;
    fw::ComboBox entity_;
    fw::ComboBox pieces_;
    controls::ListScrollBar placesBar_;
    int firstPlace_ = 0;
    fw::DragTracker drag_;
    fw::DragImage image_;
    bool advice_ = false;
    // The source of the drag: a grid cell, or a holding place (pickedPlace_ >= 0).
    bool picking_ = false;
    BoardCell picked_;
    int pickedPlace_ = -1;
    BoardCell current_;
    std::vector<int> adviceColours_;
    std::unique_ptr<CPieceAttributeDlg> popup_;
    std::unique_ptr<CPieceMovesDlg> moves_;
};

}  // namespace kvr::ui
