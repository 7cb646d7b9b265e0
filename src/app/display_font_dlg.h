// The display-font dialog of the timetable screens: the standard font or a
// chosen face and size, and the three colours pieces are marked with. It
// changes the values in memory; its callers write the environment file.
#pragma once

#include <windows.h>

#include "framework/buttons.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"

namespace kvr::app {

class CDisplayFontDlg : public fw::Dialog {
  public:
    CDisplayFontDlg();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnPaint() override;

  private:
    void EnableChoice(bool chosen);
    void ChooseColour(int mark);
    RECT SampleRect(int buttonId) const;

    int colours_[3][3] = {};
    fw::ComboBox face_;
    fw::ComboBox size_;
    fw::CheckBox chosen_;
    fw::CheckBox standard_;
};

}  // namespace kvr::app
