// Screen 410, 手動: the manual placement board (up to 32 at once), one grid of the
// week beside the pieces of one class or teacher with the copies each has
// left. A chosen row goes in with a click on a cell; a placed piece is
// dragged to another cell, or taken out by a right click or a drag onto the
// list. Every change repaints every open manual board.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "app/screen_view.h"
#include "base/canvas.h"
#include "construction/manual_board.h"
#include "construction/manual_piece_choice.h"
#include "construction/ui/board_scroll.h"
#include "construction/ui/board_sheet.h"
#include "construction/ui/piece_attribute_dlg.h"
#include "framework/combo_box.h"
#include "framework/drag_tracker.h"
#include "framework/report_list.h"
#include "sheet/rule_style_rows.h"

namespace kvr::ui {

class ManualBoardView final : public app::CScreenView {
  public:
    ManualBoardView();
    ~ManualBoardView() override;

    void OnInitialUpdate() override;

    const ManualBoard& Board() const { return board_; }
    const BoardSheet& Sheet() const { return sheet_; }
    // The centre of a shown cell in client coordinates.
    POINT CellCentre(const BoardCell& cell) const;
    // The list's rectangle in the view's client coordinates.
    RECT ListRect() const;
    fw::ReportList& List() { return list_; }
    int ChosenPiece() const;
    // Every manual board open now, in the order they opened.
    static const std::vector<ManualBoardView*>& OpenBoards();
    CPieceAttributeDlg* AttributePopup() const { return popup_.get(); }

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMouseMove(UINT keys, int x, int y) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCaptureChanged(HWND newCapture) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void BindCommands();
    void SetMode(int mode);
    void SetWeek(int week);
    void ChooseEntity();
    void RefillList();
    void LayOut();
    void OnPress(int x, int y);
    void OnRelease(int x, int y);
    void OnRightPress(int x, int y);
    void OnDisplayMode();
    // 罫線変更: the styles change on the board and in its template with
    // every click of the dialog.
    void OnRuleLines();
    bool ApplyRuleLines(const RuleLineStyles& styles);
    // 拡大 and 縮小: the board font one point larger or smaller.
    void StepFont(bool enlarge);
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
    BoardSheet sheet_;
    BoardScrollBars scroll_;
    fw::ReportList list_;
    fw::ComboBox entity_;
    fw::DragTracker drag_;
    bool initialised_ = false;
    // The styles the open rule-line dialog edits.
    RuleLineStyles* ruleStyles_ = nullptr;
    // A placed piece picked on the grid, or a row of the list carried to
    // the grid (listPiece_ its piece).
    bool picking_ = false;
    BoardCell pressed_;
    int listPiece_ = 0;
    ManualPieceChoice choice_;
    std::unique_ptr<CPieceAttributeDlg> popup_;
};

}  // namespace kvr::ui
