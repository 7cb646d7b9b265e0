// "コマ属性" (dialog 177): what stands in one cell of the timetable, beside
// the board that shows it. Modeless; the board writes the cell, then asks it
// to show it again, and destroys it when it asks to be closed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "construction/piece_attribute_texts.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CPieceAttributeDlg final : public fw::Dialog {
  public:
    explicit CPieceAttributeDlg(HWND owner);

    // The cell: class (1-based), teacher in teacher mode (else 0), grid day,
    // period and the board's mode; all 0 for no cell.
    void ShowCell(int cls, int teacher, int day, int period, int mode);
    // The lines it shows now.
    const std::vector<std::string>& Lines() const { return lines_; }

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;
    void OnCancel() override;

  private:
    HWND owner_;
    PieceAttributeTexts texts_;
    std::vector<std::string> lines_;
};

// What the popup shows of a cell: the heading names the teacher in teacher
// mode (teacher > 0), else the class.
PieceAttributeTexts PieceAttributeCell(int cls, int teacher, int day, int period);
// Its lines: the heading, then the violation labels row by row; none for no
// cell.
std::vector<std::string> PieceAttributeLines(int cls, int teacher, int day, int period);

}  // namespace kvr::ui
