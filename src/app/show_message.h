// The program-wide numbered message box: string n + 4 of the string table,
// captioned with the edition's name.
#pragma once

#include <windows.h>

namespace kvr::app {

// Numbers in use (message texts in the string table).
enum MessageNumber : int {
    kMsgCannotWriteFile = 2,
    kMsgPrinterUnavailable = 106,
    kMsgFontNotCreated = 111,
};

// Task-modal, information icon, over the active window; the box's result.
int ShowMessage(int n);

}  // namespace kvr::app
