#include "construction/ui/console_return.h"

#include "app/screen_opener.h"
#include "app/wizard_dlg.h"

namespace kvr::ui {

namespace {

// The command of the creation console's screen.
constexpr int kOpenCreationConsoleCommand = 32788;

}  // namespace

void ReturnToConsoleWhenGone(app::CScreenView& board) {
    if (app::g_frameClosing == 0 && app::g_wizardShown == 0)
        board.SetReturnCommand(kOpenCreationConsoleCommand);
}

}  // namespace kvr::ui
