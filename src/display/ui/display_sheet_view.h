// The all-entities timetable screens (全クラス時間割 and the others) and the
// comparison screens: one sheet of every class, teacher, room or student
// painted in the window with its two scroll bars; the commands, preview and
// printing are the sheet screens' own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"
#include "data/row_delete_watch.h"
#include "display/display_sheet.h"
#include "display/ui/sheet_screen_view.h"

namespace kvr::display {

class DisplaySheetView final : public SheetScreenView {
  public:
    explicit DisplaySheetView(int kind);

    void OnInitialUpdate() override;
    bool PreTranslateMessage(MSG& message) override;

    const DisplaySheet& Sheet() const { return sheet_; }
    const fw::AreaToolTips& CellTips() const { return tips_; }
    DisplaySheet& Sheet() { return sheet_; }

  protected:
    SheetLayoutRec& Layout() override { return sheet_.Layout(); }
    PageSetupRec& Page() override { return sheet_.Page(); }
    std::string TemplateFile() const override { return sheet_.TemplateFile(); }
    void SetTemplateFile(std::string file) override { sheet_.SetTemplateFile(std::move(file)); }
    int EntityKind() const override { return sheet_.EntityKind(); }
    bool IsComparison() const override { return sheet_.Row().comparison; }
    const char* Caption() const override { return sheet_.Row().caption; }
    const char* LayoutFile() const override { return sheet_.Row().layoutFile; }
    int Week() const override { return sheet_.Week(); }
    void ChangeWeek(int week) override;
    int SelectionArray() const override;
    int RuleLineDialogMode() const override { return sheet_.RuleLineDialogMode(); }
    int WriteLayoutFile() const override;
    int WriteSelection() const override;
    void LayOut() override;
    bool CheckPrintable(bool printing) override;
    std::string ExportRefusal() const override;
    int CountPages(HDC dc, const SheetLayoutRec& layout) override;
    SheetLayoutRec PrintedLayout(const SheetLayoutRec& layout) const;
    void DrawPage(HDC dc, const SheetLayoutRec& layout, int page) override;

    std::string FrameCaption() const override;
    void PaintSheet(Canvas& canvas) override;
    fw::AreaToolTips* CellToolTips() override { return &tips_; }
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    // The sheet holds the keyboard focus itself, never one of its bars: a
    // bar with the focus blinks its thumb. The arrow and page keys scroll
    // the sheet through its bars.
    bool OnInitDialog() override { return false; }
    bool OnSetFocus(HWND previous) override;
    bool OnGetDlgCode(const MSG* key, LRESULT& result) override;
    bool OnKeyDown(UINT key, LPARAM flags) override;

  private:
    void Scroll(bool vertical, int code, int position, HWND control);
    // Prinalto sheets: the print-content editor of the cell under (x, y).
    bool EditCellAt(int x, int y);

    DisplaySheet sheet_;
    controls::ListScrollBar vertical_;
    controls::ListScrollBar horizontal_;
    fw::AreaToolTips tips_;
    // A change of order on another screen may change the rows of the sheet: its bars
    // and cells are laid out and painted again.
    void FollowRows(const RowMoves&) override {
        if (!Started()) return;
        LayOut();
        Invalidate();
    }
};

}  // namespace kvr::display
