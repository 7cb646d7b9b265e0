// A construction board that is one all-classes sheet and nothing more (the
// assignment and the partial confirmation boards): the sheet fitted to the
// window with its scroll bars, a layout the boards of its kind share, the
// display-mode, rule-line and font commands, and the closing that keeps the
// working timetable and hands back to the creation console. What a click
// on a cell does is the board's own.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "base/sheet_layout_rec.h"
#include "construction/ui/board_scroll.h"
#include "construction/ui/board_sheet.h"
#include "sheet/rule_style_rows.h"

namespace kvr::ui {

class CSheetBoardView : public app::CScreenView {
  public:
    // sharedLayout: the layout every board of the kind draws with (kept
    // while no board is open); displayMode: the display dialog's mode.
    CSheetBoardView(int formId, int screenType, SheetLayoutRec& sharedLayout, int displayMode);

    void OnInitialUpdate() override;

    const BoardSheet& Sheet() const { return sheet_; }
    int ShownWeek() const { return week_; }
    // The centre of a shown cell in client coordinates.
    POINT CellCentre(const BoardCell& cell) const;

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

    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void Scroll(bool vertical, int code, int position, HWND control);
    void BindCommands();
    void LayOut();
    void OnDisplayMode();
    void OnRuleLines();
    void ApplyRuleLines(const RuleLineStyles& styles);

    SheetLayoutRec& shared_;
    int displayMode_;
    BoardSheet sheet_;
    BoardScrollBars scroll_;
    int week_ = 0;
    bool initialised_ = false;
    // The styles the open rule-line dialog edits.
    RuleLineStyles* ruleStyles_ = nullptr;
};

}  // namespace kvr::ui
