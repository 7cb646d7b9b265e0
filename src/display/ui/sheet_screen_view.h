// What every timetable sheet screen shares, the all-entities ones and the
// one-entity ones with their comparisons: the font, week, format, template,
// rule-line, order, compare and export commands, preview and printing page
// by page, and the files written as the screen closes. A screen gives its
// sheet's records, its layout on the window and its printed pages.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "base/canvas.h"
#include "display/ui/sheet_format_commands.h"
#include "framework/area_tool_tips.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"
#include "framework/print_question.h"

namespace kvr::display {

class SheetScreenView : public app::CScreenView, public fw::Printable, private fw::PrintQuestion {
  public:
    SheetScreenView(int templateId, int kind);

    fw::PrintPreview& Preview() { return preview_; }
    // The sheet laid out again and repainted at once.
    void Refresh();

    void OnPreviewCommand();
    void OnPrintCommand();
    void OnCompare();
    void OnEnd();
    void OnExport();

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    void OnEndPrinting(HDC dc, fw::PrintInfo& info) override;

  protected:
    // The screen's sheet.
    virtual SheetLayoutRec& Layout() = 0;
    virtual PageSetupRec& Page() = 0;
    virtual std::string TemplateFile() const = 0;
    virtual void SetTemplateFile(std::string file) = 0;
    virtual int EntityKind() const = 0;
    virtual bool IsComparison() const = 0;
    virtual const char* Caption() const = 0;  // the kind's, for the print job
    // The comparison's own layout file, without ".DAT".
    virtual const char* LayoutFile() const = 0;
    virtual int Week() const = 0;
    virtual void ChangeWeek(int week) = 0;
    virtual int SelectionArray() const = 0;
    // The rule-line dialog's set of lines: 0 all, 1 without the item
    // lines, 2 without the item-kind line.
    virtual int RuleLineDialogMode() const = 0;
    virtual int WriteLayoutFile() const = 0;
    virtual int WriteSelection() const = 0;
    // Bars and controls placed for the window's size.
    virtual void LayOut() = 0;
    // After a dialog that may have changed the tables or the template.
    virtual void AfterDialog() {}
    // The checks before a preview or print; false after telling why not.
    virtual bool CheckPrintable(bool printing) = 0;
    // Why an export is refused (empty: it runs); nothing at all happens
    // when the kind has no entities.
    virtual std::string ExportRefusal() const = 0;
    virtual bool ExportsNothing() const { return false; }
    // The entity an export narrows the print selection to; 0 keeps it.
    virtual int ExportedEntity() const { return 0; }
    // The frame's caption, and the sheet painted on the window.
    virtual std::string FrameCaption() const = 0;
    virtual void PaintSheet(Canvas& canvas) = 0;
    // The tooltips the cells painted on the window add to, emptied before
    // each paint; nullptr for a screen whose cells have none.
    virtual fw::AreaToolTips* CellToolTips() { return nullptr; }
    // The printed pages, with the layout as it was when printing began.
    virtual int CountPages(HDC dc, const SheetLayoutRec& layout) = 0;
    virtual void DrawPage(HDC dc, const SheetLayoutRec& layout, int page) = 0;

    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    void OnDestroy() override;
    // The sheet's character grid from the display font, and the font the
    // boards draw with chosen; the subclass opens its sheet after.
    void StartSheet();
    bool Started() const { return started_; }
    // The sheet is open: from now on its paints draw it.
    void SetStarted();
    // A printed (Prinalto) sheet edits what its cells print: its changes
    // are read as it opens, and put aside in the work set as it closes and
    // after its rule lines changed. False for a comparison or another mode.
    bool EditsCells() const;
    void OpenSheetChanges();
    // The print-content editor of a cell (entity 1-based, day, period); the
    // sheet is redrawn after a change.
    void EditCellContent(int entity, int day, int period);

    // The question before a print run, the preview's 印刷 too: only a
    // comparison asks.
    bool AskToPrint() override;

  private:
    void BindCommands();
    void SetWeek(int week);
    SheetFormatOutcome OnFormat(SheetFormatCommand command);
    void PutSheetChangesAside();
    void OnRuleLines();
    void OnOrder();

    fw::PrintPreview preview_;
    // While printing: the layout as the screen had it.
    SheetLayoutRec printLayout_{};
    bool started_ = false;
};

inline constexpr const char* kDisplayCaption = "時間割表示";
inline constexpr const char* kCompareCaption = "時間割比較表示";

// The sheet's character grid is the display font's.
void MeasureSheetGrid(HWND view);
// The standard print font a sheet without a template prints with: its face
// and its height in screen pixels.
std::string StandardPrintFace();
int StandardPrintHeight();
// The compared timetable's name as the frame's caption shows it.
std::string ComparedTimetableName();
// "クラス情報が登録されていません。" and the others, by entity kind.
const char* MissingEntitiesText(int entityKind);

}  // namespace kvr::display
