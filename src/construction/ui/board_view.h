// What every construction board shares: the sheet of cells with its two
// scroll bars, painted in the display font and answering the mouse once the
// board has opened, and the display-mode, rule-line and board-font
// commands. Each board lays itself out, paints what it shows beside the
// sheet and decides what a click does.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "base/canvas.h"
#include "construction/ui/board_scroll.h"
#include "construction/ui/board_sheet.h"
#include "sheet/rule_style_rows.h"

namespace kvr::ui {

class BoardView : public app::CScreenView {
  public:
    BoardView(int templateId, int screenType);

    void OnInitialUpdate() override;

    const BoardSheet& Sheet() const { return sheet_; }
    // The centre of a shown cell in client coordinates.
    POINT CellCentre(const BoardCell& cell) const;

  protected:
    // The board's controls and sheet placed for the window's size.
    virtual void LayOut() = 0;
    // Paints the opened board: the sheet and whatever the board shows beside it.
    virtual void PaintBoard(Canvas& canvas) = 0;
    // The mouse over the opened board: true when the board took the button.
    virtual bool OnPress(int /*x*/, int /*y*/) { return false; }
    virtual bool OnRelease(int /*x*/, int /*y*/) { return false; }
    virtual bool OnDoubleClick(int /*x*/, int /*y*/) { return false; }
    virtual bool OnRightPress(int /*x*/, int /*y*/) { return false; }
    // The sheet moved by one of its scroll bars.
    virtual void OnSheetScrolled() { Invalidate(); }
    // 表示モード.
    virtual void OnDisplayMode() = 0;
    // The board font was chosen or stepped: the board lays itself out again.
    virtual void OnBoardFontChanged() = 0;
    // The rule-line dialog's set of lines (0 all nine, 1 without the item lines).
    virtual int RuleLineMode() const { return 0; }
    // The dialog's styles on the board: false when its template could not
    // be written.
    virtual bool ApplyRuleLines(const RuleLineStyles& styles) = 0;

    // The sheet from two characters in and top pixels down, as wide as the
    // client area less the vertical bar's room, as high as it less
    // reservedRows rows (what stands above and below the sheet) and the
    // horizontal bar; the bars placed beside it.
    void PlaceSheet(int top, int reservedRows, int week);
    // The display-mode dialog over the sheet's layout: true when it was
    // confirmed and the sheet took its layout.
    bool ChooseDisplayMode(int mode, int skipped);

    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;

    BoardSheet sheet_;
    BoardScrollBars scroll_;
    // Set once the board has opened, cleared as it goes.
    bool initialised_ = false;

  private:
    void BindCommands();
    // 罫線変更: each click of the dialog reaches the board at once.
    void OnRuleLines();
};

}  // namespace kvr::ui
