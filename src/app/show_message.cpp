/*
 * Adds a fixed base to the message number to get a string-table id, then shows that text in a
 * task-modal box with an OK button.
 */
#include "app/show_message.h"

#include "app/edition.h"
#include "framework/message_box.h"
#include "framework/window_text.h"
#include "kvr2014_ids.h"

namespace kvr::app {

int ShowMessage(int n) {
    const std::string text =
        fw::LoadStringSjis(GetModuleHandleW(nullptr), static_cast<UINT>(n + IDS_MESSAGE_BASE));
    return fw::MessageBoxSjis(GetActiveWindow(), text, EditionMessageCaption(),
                              MB_TASKMODAL | MB_ICONINFORMATION);
}

}  // namespace kvr::app
