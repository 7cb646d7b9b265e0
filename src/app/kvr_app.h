// The program's application object: the splash sees messages first, the
// screen commands open their screens, and the idle pass keeps menus and
// toolbars in step with the commands' handlers.
#pragma once

#include <windows.h>

#include "app/screen_opener.h"
#include "framework/application.h"
#include "framework/command_target.h"

namespace kvr::app {

class CKvrv8App : public fw::Application, public fw::CommandTarget {
  public:
    CKvrv8App();

    static CKvrv8App* Instance();

    ScreenOpener& Opener() { return opener_; }
    int IsAnyScreenOpen() const { return opener_.IsAnyScreenOpen() ? 1 : 0; }

    // The splash sees every message first; a message that closed it is
    // dispatched without further pre-translation.
    bool PreTranslateMessage(MSG& message) override;
    bool OnIdle(long count) override;

    // Makes these handles the application's printer (owned from now on);
    // the print-layout and curriculum screens hand their choice over here.
    void UsePrinter(HGLOBAL names, HGLOBAL mode);

  private:
    // The wizard, the on-demand save and the span list (app_commands.cpp).
    void RegisterAppCommands();
    // The printer set-up (printer_commands.cpp).
    void RegisterPrinterCommands();
    void OnToggleDetailMode();
    void OnVersionInfo();

    ScreenOpener opener_;
};

}  // namespace kvr::app
