// その他名称 (screen 102): the reserved names of the dictionary one a row;
// a double click renames one in "その他名称設定".
#pragma once

#include <windows.h>

#include "app/screen_view.h"
#include "framework/report_list.h"

namespace kvr::master_ui {

class CKvw610v final : public app::CScreenView {
  public:
    CKvw610v();

    void OnInitialUpdate() override;
    fw::ReportList& List() { return list_; }
    // What a double click on a row does (the dialog runs modally).
    void OnDoubleClickRow(int row);

  protected:
    bool OnSize(UINT type, int width, int height) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;

  private:
    void FillRows();

    fw::ReportList list_;
};

void RegisterOtherNamesScreen();

}  // namespace kvr::master_ui
