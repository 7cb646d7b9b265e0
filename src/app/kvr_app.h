// The program's application object.
#pragma once

#include <windows.h>

#include "framework/application.h"

namespace kvr::app {

class CKvrv8App : public fw::Application {
  public:
    // The splash sees every message first; a message that closed it is
    // dispatched without further pre-translation.
    bool PreTranslateMessage(MSG& message) override;
};

}  // namespace kvr::app
