// A set-up screen whose File menu prints what it lists: 印刷 asks first and
// then runs the print dialog, 印刷ﾌﾟﾚﾋﾞｭｰ shows the same pages over the main
// frame. Each screen brings its own page printer and titles.
#pragma once

#include <windows.h>

#include <string>

#include "app/screen_view.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"

namespace kvr::master_ui {

class CPrintedScreenView : public app::CScreenView, private fw::PrintQuestion {
  public:
    CPrintedScreenView(int templateId, int screenType);

    virtual fw::Printable& Printer() = 0;
    fw::PrintPreview& Preview() { return preview_; }

    void OnFilePrint();
    void OnFilePrintPreview();

  protected:
    // The name of the print job and of the preview.
    virtual std::string DocumentTitle() const = 0;

  private:
    // The question of 印刷, from the menu and from the preview alike.
    bool AskToPrint() override;

    fw::PrintPreview preview_;
};

}  // namespace kvr::master_ui
