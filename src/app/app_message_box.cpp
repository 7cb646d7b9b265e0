/*
 * Shows a message box over the active window, captioned from the title resource, or with a
 * built-in title when that loads empty.
 */
#include "app/app_message_box.h"

#include "framework/message_box.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

int AppMessageBox(std::string_view text, UINT flags) {
    std::string caption = fw::LoadStringSjis(GetModuleHandleW(nullptr), IDS_APP_TITLE);
    if (caption.empty()) caption = "時間割作成システム";
    return fw::MessageBoxSjis(GetActiveWindow(), text, caption, flags);
}

}  // namespace kvr::app
