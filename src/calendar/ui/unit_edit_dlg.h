// 単元入力 (dialog 262): a unit's name, abbreviation and hours. In new mode
// each 登 録 adds a unit and the dialog stays for the next; in change mode
// 登 録 closes it. The screen decides whether the typed values are taken.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "framework/dialog.h"

namespace kvr::calendar_ui {

class CUnitEditDlg : public fw::Dialog {
  public:
    // register: true when the values were taken.
    using Register = std::function<bool(const std::string& name, const std::string& abbrev,
                                        const std::string& hours)>;
    CUnitEditDlg(bool newMode, Register registerUnit);

    std::string name, abbrev, hours = "  1";

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    void RegisterUnit();
    bool newMode_;
    Register register_;
};

}  // namespace kvr::calendar_ui
