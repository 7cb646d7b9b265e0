// A page of the installer: a modal dialog that works on the values the
// pages share and ends with the result that picks the next page.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/dialog.h"
#include "setup/setup_settings.h"

namespace kvr::setup {

class SetupPage : public fw::Dialog {
  public:
    SetupPage(int templateId, SetupSettings& values) : fw::Dialog(templateId), values_(values) {}

    // 1 next, -1 back, 0 cancel or end.
    int Run();

  protected:
    bool OnInitDialog() override;
    void Finish(int result);
    void OnOK() override { Finish(1); }
    void OnCancel() override { Finish(0); }
    void EnableItem(int id, bool on) const;
    void SetDefaultButton(int id) const;
    int Message(std::string_view text, UINT flags) const;

    SetupSettings& values_;

  private:
    int result_ = 0;
};

}  // namespace kvr::setup
