// Screen 210, 行事情報設定: a month of the school year as a calendar with
// the days that have events marked, and the panel of one event. Everything
// but the month's up-down control and the three push buttons is painted;
// the name and date boxes are edited through the one shared edit.
#pragma once

#include <windows.h>

#include <memory>

#include "app/screen_view.h"
#include "calendar/event_editor.h"
#include "calendar/event_pages.h"
#include "calendar/event_print_format.h"
#include "calendar/event_screen_layout.h"
#include "calendar/ui/event_pages_printer.h"
#include "controls/shared_edit.h"
#include "framework/print_preview.h"

namespace kvr::calendar_ui {

class CEventView final : public app::CScreenView, private fw::PrintQuestion {
  public:
    CEventView();

    void OnInitialUpdate() override;
    const EventEditor& Editor() const { return editor_; }
    const EventPrintFormatRec& AnnualFormat() const { return annual_; }
    const EventPrintFormatRec& MonthlyFormat() const { return monthly_; }
    fw::PrintPreview& Preview() { return preview_; }
    EventScreenLayout Layout() const;

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnMouseButton(UINT message, int x, int y) override;

  private:
    void Paint(Canvas& canvas);
    void PlaceButtons();
    // After every change: buttons shown for the mode, the edit placed, all drawn.
    void Refresh();
    void BeginBoxEdit();
    void EndBoxEdit();
    // A list of events to choose one from, loaded when chosen.
    void ChooseFrom(const std::vector<int>& events, bool clearOnNone);
    void OpenTargets(int target);
    void NewEvent();
    void Register();
    void Refer();
    // 年間/月別印刷書式設定: the format dialog on the form's record, written on OK.
    void EditFormat(bool annual);
    // 印刷 and 印刷ﾌﾟﾚﾋﾞｭｰ: the form chosen and, for the annual form, 印 字's
    // checks; false when nothing is to be printed.
    bool PreparePrint(bool preview);
    // The question of 印刷, from the menu and from the preview alike.
    bool AskToPrint() override;
    void OnFilePrint();
    void OnFilePrintPreview();

    EventEditor editor_;
    controls::SharedEdit edit_;
    int editingBox_ = kNoBox;
    EventPrintFormatRec annual_;
    EventPrintFormatRec monthly_;
    int printKind_ = 0;
    std::unique_ptr<EventPagesPrinter> printer_;
    fw::PrintPreview preview_;
    bool initialised_ = false;
};

}  // namespace kvr::calendar_ui
