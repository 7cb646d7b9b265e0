// "割当" (dialog 217): the teachers or rooms for a clicked lesson. The
// headings name the lesson and how many to choose; every click on a row
// marks or unmarks it, a teacher busy in the cell (a room full there)
// shows in red. 登録 ends the dialog when exactly as many are marked as
// the subject has rows; the choice stays in row-flag array 0.
#pragma once

#include <windows.h>

#include <string>

#include "app_rules/code_list_table.h"
#include "base/painted_widgets.h"
#include "controls/list_scroll_bar.h"
#include "framework/dialog.h"

namespace kvr::ui {

class CAssignDlg final : public fw::Dialog {
  public:
    // mode 0 teachers, 1 rooms; the clicked cell, its piece and how many
    // teachers or rooms its subject needs.
    CAssignDlg(int mode, int cls, int day, int period, int piece, int required);

    // After IDOK: 1 the whole piece, 2 only the clicked lesson.
    int Scope() const { return scope_; }
    const CCodeListTable& List() const { return list_; }
    // The three heading lines as shown.
    std::string Heading(int line) const;
    // Whether the row (0-based) is drawn in red.
    bool RowBusy(int row) const;

  protected:
    bool OnInitDialog() override;
    bool OnPaint() override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnVScroll(int code, int position, HWND control) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnOK() override {}
    void OnCancel() override { EndDialog(IDCANCEL); }

  private:
    void Register();
    int ChosenCount() const;

    int mode_;
    int cls_;
    int day_;
    int period_;
    int piece_;
    int required_;
    int scope_ = 0;
    CCodeListTable list_;
    controls::ListScrollBar bar_;
    CPaintedButton headings_[3];
};

}  // namespace kvr::ui
