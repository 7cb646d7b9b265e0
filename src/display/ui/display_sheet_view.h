// The all-entities timetable screens (全クラス時間割 and the others) and the
// comparison screens: one sheet of every class, teacher, room or student
// painted in the window with its two scroll bars, the week bar, the font
// and rule-line commands, preview and printing page by page, the format
// commands and, on a comparison, 比較 with another saved timetable.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "controls/list_scroll_bar.h"
#include "display/display_sheet.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"
#include "sheet/rule_style_rows.h"

namespace kvr::display {

class DisplaySheetView final : public app::CScreenView,
                               public fw::Printable,
                               private fw::PrintQuestion {
  public:
    explicit DisplaySheetView(int kind);

    void OnInitialUpdate() override;

    const DisplaySheet& Sheet() const { return sheet_; }
    DisplaySheet& Sheet() { return sheet_; }
    fw::PrintPreview& Preview() { return preview_; }
    // The sheet laid out again and repainted at once.
    void Refresh();

    void OnPreviewCommand();
    void OnPrintCommand();
    void OnCompare();
    void OnEnd();

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    void OnEndPrinting(HDC dc, fw::PrintInfo& info) override;

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnDestroy() override;

  private:
    void BindCommands();
    void LayOut();
    void Scroll(bool vertical, int code, int position, HWND control);
    void SetWeek(int week);
    void OnFormat(int command);
    void OnRuleLines();
    void OnOrder();
    // The checks before a preview or print; false after telling why not.
    bool CheckPrintable(bool printing);
    // The preview's 印刷 asks what the menu's asks: a comparison only.
    bool AskToPrint() override;

    DisplaySheet sheet_;
    controls::ListScrollBar vertical_;
    controls::ListScrollBar horizontal_;
    fw::PrintPreview preview_;
    RuleLineStyles* ruleStyles_ = nullptr;
    // While printing: the layout as the screen had it, the pages' week.
    SheetLayoutRec screenLayout_{};
    bool initialised_ = false;
};

}  // namespace kvr::display
