// The first page: what the program is about to do.
#pragma once

#include "setup/setup_page.h"

namespace kvr::setup {

class WelcomePage : public SetupPage {
  public:
    explicit WelcomePage(SetupSettings& values);

  protected:
    bool OnInitDialog() override;
};

}  // namespace kvr::setup
