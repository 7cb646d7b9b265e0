// The licence: going on needs the user's agreement.
#pragma once

#include "setup/setup_page.h"

namespace kvr::setup {

class LicencePage : public SetupPage {
  public:
    explicit LicencePage(SetupSettings& values);

  protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    // Enter goes to the default button, which is はい only once agreed.
    void OnOK() override;

  private:
    void ShowAgreement(bool agreed);
};

}  // namespace kvr::setup
