// Screen 702, 試験時間割: the exam timetable as a painted grid of slots by
// classes or teachers, with its two scroll bars. The board decides; the
// view hit-tests, opens the dialogs and paints.
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "exam/exam_board.h"
#include "exam/exam_grid_layout.h"
#include "exam/ui/exam_pages_printer.h"
#include "framework/print_preview.h"

namespace kvr::exam_ui {

class CExamView final : public app::CScreenView {
  public:
    CExamView();

    void OnInitialUpdate() override;
    exam::ExamBoard& Board() { return board_; }
    exam::ExamGeometry Geometry() const;
    fw::PrintPreview& Preview() { return preview_; }

  protected:
    bool OnPaint() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnVScroll(int code, int position, HWND control) override;

  private:
    void Refresh();
    void DoubleClick(const exam::ExamHit& hit);
    void OnInsertSlot();
    void OnLoad();
    void OnSave();
    void OnDeleteFile();
    void OnConditions();
    void OnDisplayOptions();
    void OnCopy();
    void OnPrint();
    void OnPrintPreview();
    void SetRows(exam::ExamRows rows);

    exam::ExamBoard board_;
    ExamPagesPrinter printer_{board_};
    fw::PrintPreview preview_;
    bool initialised_ = false;
};

}  // namespace kvr::exam_ui
