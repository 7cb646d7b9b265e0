// The common part of the piece checks' list dialogs: a painted list one
// text row down and two characters in, with its scroll bar, no cursor, a
// click redrawing the rows, and "終 了(&X)" in the bottom row.
#pragma once

#include <windows.h>

#include <string>

#include "app_rules/list_table.h"
#include "base/canvas.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CCheckListDlg : public fw::Dialog {
  public:
    // bottomRows: text rows left free under the list for the buttons.
    CCheckListDlg(int templateId, int exitId, int bottomRows);

    int RowCount() const { return Rows(); }
    std::string CellText(int row, int column) const;
    Colour CellColour(int row, int column) const;
    const CListTable& List() const { return list_; }

  protected:
    // The columns and heading of the list.
    virtual void SetUpColumns(CListTable& list) = 0;
    virtual int Rows() const = 0;
    virtual void Cell(int row, int column, std::string* text, Colour* colour) const = 0;
    // The buttons of the bottom row from the right, "終 了(&X)" first.
    virtual void PlaceButtons();
    // The rows changed: back to the first and repainted.
    void Reload();

    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}

    int exitId_;

  private:
    void LayOut();

    int bottomRows_;
    CPlainListTable list_;
    controls::ListScrollBar bar_;
};

}  // namespace kvr::ui
