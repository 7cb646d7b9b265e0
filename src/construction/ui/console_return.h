// The boards the creation console gives way to bring it back when they go.
#pragma once

#include "app/screen_view.h"

namespace kvr::ui {

// Called as an opened board goes, before its base's OnDestroy: the console
// comes back once the board is gone, unless the program is closing or the
// wizard leads the way.
void ReturnToConsoleWhenGone(app::CScreenView& board);

}  // namespace kvr::ui
