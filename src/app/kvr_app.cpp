#include "app/kvr_app.h"

#include "app/splash_wnd.h"
#include "framework/message_pump.h"

namespace kvr::app {

bool CKvrv8App::PreTranslateMessage(MSG& message) {
    if (CSplashWnd::PreTranslateAppMessage(message) == 0) return false;
    return fw::PreTranslateThroughParents(message);
}

}  // namespace kvr::app
