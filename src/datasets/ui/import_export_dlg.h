// 読込/書込: the shareable kinds chosen by their check boxes are written into
// a folder (書出し) or read from one into the data set (読込).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "datasets/shared_export.h"
#include "framework/dialog.h"

namespace kvr::datasets {

class CImportExportDlg : public fw::Dialog {
  public:
    // folder: the folder shown at first ("" until one is browsed for);
    // screensOpen tells whether a screen is open (none when not given).
    explicit CImportExportDlg(std::string folder = {}, std::function<bool()> screensOpen = {});

  protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    bool OnCommand(int id, int code, HWND control) override;

  private:
    SharedKindChoice Chosen() const;
    bool ScreensClosed() const;
    std::string folder_;
    std::function<bool()> screensOpen_;
};

// The dialog over owner with the program's messages.
void RunImportExport(HWND owner, std::function<bool()> screensOpen);

}  // namespace kvr::datasets
