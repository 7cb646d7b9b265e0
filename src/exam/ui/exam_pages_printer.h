// The exam timetable on paper: the grid in blocks of slots and rows, one
// block a page, under the list printer's stamp line, in screen units
// scaled to the printer.
#pragma once

#include <windows.h>

#include "app/display_fonts.h"
#include "exam/exam_board.h"
#include "exam/exam_grid_layout.h"
#include "framework/print_protocol.h"

namespace kvr::exam_ui {

class ExamPagesPrinter final : public fw::Printable {
  public:
    explicit ExamPagesPrinter(exam::ExamBoard& board) : board_(board) {}

    bool OnPreparePrinting(fw::PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, fw::PrintInfo& info) override;
    void OnPrint(HDC dc, fw::PrintInfo& info) override;

  private:
    // The grid's geometry and pages with the print font in the context.
    void PlanPages(HDC dc);

    exam::ExamBoard& board_;
    exam::ExamGeometry geometry_;
    exam::ExamPagePlan plan_;
    int screenDpiX_ = 96;
    int screenDpiY_ = 96;
    app::PrinterFont font_;
};

}  // namespace kvr::exam_ui
