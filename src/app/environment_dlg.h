// The environment settings dialog: print font and size, print colour, the
// display length of subject names and the default sex of new students.
#pragma once

#include "framework/buttons.h"
#include "framework/combo_box.h"
#include "framework/dialog.h"
#include "framework/edit_box.h"
#include "framework/up_down.h"

namespace kvr::app {

// Set when the display length of names changed under an open screen that shows them.
extern int g_nameLengthChanged;

class CEnvironmentDlg : public fw::Dialog {
  public:
    CEnvironmentDlg();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  private:
    fw::ComboBox face_;
    fw::ComboBox size_;
    fw::EditBox nameLength_;
    fw::UpDown nameLengthSpin_;
};

}  // namespace kvr::app
