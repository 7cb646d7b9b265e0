// A construction board that is one all-classes sheet and nothing more (the
// assignment and the partial confirmation boards): the sheet fitted to the
// window with its scroll bars, a layout the boards of its kind share, the
// display-mode, rule-line and font commands, and the closing that keeps the
// working timetable and hands back to the creation console. What a click
// on a cell does is the board's own.
#pragma once

#include "base/sheet_layout_rec.h"
#include "construction/ui/board_view.h"

namespace kvr::ui {

class CSheetBoardView : public BoardView {
  public:
    // sharedLayout: the layout every board of the kind draws with (kept
    // while no board is open); displayMode: the display dialog's mode.
    CSheetBoardView(int formId, int screenType, SheetLayoutRec& sharedLayout, int displayMode);

    void OnInitialUpdate() override;

    int ShownWeek() const { return week_; }

  protected:
    // The shown week when the board opens: 0 first, 1 second, 2 the cycle.
    virtual int InitialWeek() const = 0;
    // A click on a cell of the sheet.
    virtual void OnCellClick(const BoardCell& cell) = 0;
    // The board's controls after the sheet was laid out (the confirmation
    // board hides its buttons each time).
    virtual void AfterLayOut() {}

    // The sheet laid out again, repainted at once.
    void Refresh();

    void LayOut() override;
    void PaintBoard(Canvas& canvas) override;
    bool OnPress(int x, int y) override;
    void OnSheetScrolled() override;
    void OnDisplayMode() override;
    void OnBoardFontChanged() override { Refresh(); }
    bool ApplyRuleLines(const RuleLineStyles& styles) override;
    void OnDestroy() override;

  private:
    SheetLayoutRec& shared_;
    int displayMode_;
    int week_ = 0;
};

}  // namespace kvr::ui
