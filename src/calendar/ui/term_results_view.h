// Screen 805, 学期実績表示: per class the lessons held in each term and the
// year beside their difference from the plan the results screen handed
// over; twelve rows in view, printed and previewed page by page.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/screen_view.h"
#include "calendar/result_input.h"
#include "calendar/term_results_sheet.h"
#include "controls/list_scroll_bar.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"

namespace kvr::calendar_ui {

class TermResultsPrinter final : public fw::Printable {
  public:
    explicit TermResultsPrinter(const TermResultsHandOver& handOver) : handOver_(handOver) {}
    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;
    int RowsPerPage() const { return rowsPerPage_; }

  private:
    const TermResultsHandOver& handOver_;
    TermSheetGeometry geometry_;
    int fontHeight_ = 0;
    std::string face_;
    int rowsPerPage_ = 1;
};

class CTermResultsView final : public app::CScreenView {
  public:
    static constexpr int kVisibleRows = 12;

    CTermResultsView();

    void OnInitialUpdate() override;
    const TermResultsHandOver& HandOver() const { return handOver_; }
    int FirstRow() const { return first_; }
    TermSheetGeometry Geometry() const;
    void OnFilePrint();
    void OnFilePrintPreview();
    fw::PrintPreview& Preview() { return preview_; }

  protected:
    bool OnPaint() override;
    bool OnVScroll(int code, int position, HWND control) override;
    void OnDestroy() override;

  private:
    TermResultsHandOver handOver_;
    controls::ListScrollBar bar_;
    int first_ = 0;
    TermResultsPrinter printer_{handOver_};
    fw::PrintPreview preview_;
    bool initialised_ = false;
};

}  // namespace kvr::calendar_ui
