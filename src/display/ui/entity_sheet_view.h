// The one-entity timetable screens (クラス別時間割, 先生別時間割, 教室別時間割,
// 生徒別時間割, their Prinalto twins) and their comparisons: the week of the
// class, teacher, room or student chosen in the drop-down list, days across
// and periods down, with a scroll bar each; the commands, preview and
// printing are the sheet screens' own.
#pragma once

#include <windows.h>

#include "controls/list_scroll_bar.h"
#include "data/row_delete_watch.h"
#include "display/entity_sheet.h"
#include "display/ui/sheet_screen_view.h"
#include "framework/combo_box.h"

namespace kvr::display {

class EntitySheetView final : public SheetScreenView {
  public:
    explicit EntitySheetView(int kind);

    void OnInitialUpdate() override;

    const EntitySheet& Sheet() const { return sheet_; }
    EntitySheet& Sheet() { return sheet_; }
    fw::ComboBox& List() { return list_; }
    // The entity shown and the one its list stands on.
    ScreenRows ShownRows() const override;

  protected:
    SheetLayoutRec& Layout() override { return sheet_.Layout(); }
    PageSetupRec& Page() override { return sheet_.Page(); }
    std::string TemplateFile() const override { return sheet_.TemplateFile(); }
    void SetTemplateFile(std::string file) override { sheet_.SetTemplateFile(std::move(file)); }
    int EntityKind() const override { return sheet_.EntityKind(); }
    bool IsComparison() const override { return sheet_.Comparison(); }
    const char* Caption() const override { return sheet_.Row().caption; }
    const char* LayoutFile() const override { return sheet_.Row().layoutFile; }
    int Week() const override { return sheet_.Week(); }
    void ChangeWeek(int week) override { sheet_.SetWeek(week); }
    int SelectionArray() const override;
    int RuleLineDialogMode() const override { return sheet_.RuleLineDialogMode(); }
    int WriteLayoutFile() const override;
    int WriteSelection() const override;
    void LayOut() override;
    void AfterDialog() override;
    bool CheckPrintable(bool printing) override;
    std::string ExportRefusal() const override { return sheet_.ExportRefusal(); }
    bool ExportsNothing() const override;
    int ExportedEntity() const override { return sheet_.Shown(); }
    int CountPages(HDC dc, const SheetLayoutRec& layout) override;
    void DrawPage(HDC dc, const SheetLayoutRec& layout, int page) override;

    std::string FrameCaption() const override;
    void PaintSheet(Canvas& canvas) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnMouseButton(UINT message, int x, int y) override;

  private:
    void FillList();
    void Choose();
    void Scroll(bool periods, int code, int position);
    // A change of order made on another screen: the list and the entity shown follow.
    void FollowRows(const RowMoves& moves) override;

    EntitySheet sheet_;
    fw::ComboBox list_;
    controls::ListScrollBar periods_;
    controls::ListScrollBar days_;
};

}  // namespace kvr::display
