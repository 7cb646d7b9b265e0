// The free teachers against the free classes of every cell of the cycle
// (dialog 195): days across, periods down, at most a week's days at a time
// with a horizontal scroll bar over the rest.
#pragma once

#include <windows.h>

#include <string>

#include "base/canvas.h"
#include "base/sheet_layout_rec.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CPeriodTeacherCountCheckDlg final : public fw::Dialog {
  public:
    CPeriodTeacherCountCheckDlg();

    int ShownDays() const;
    int FirstDay() const { return firstDay_; }
    // The scroll bar's range (0 to the days not shown).
    int ScrollMaximum() const;
    // The two lines of the cell at a shown column (from 0) and period, as
    // painted, and their colour.
    std::string TeacherLine(int column, int period) const;
    std::string ClassLine(int column, int period) const;
    Colour CellColour(int column, int period) const;
    // Where the grid's white ground begins, its day headings at the top:
    // the explanation line stands above it.
    int GridTop() const;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnHScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}

  private:
    SheetLayoutRec Layout() const;
    // The grid's width: its shown days' columns and the period headings.
    int GridWidth(const SheetLayoutRec& layout) const;
    void ScrollTo(int first);

    int firstDay_ = 0;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::ui
