// A print job's paper chosen after its context was made: the context is
// reset with the application printer's device mode and the choice.
#pragma once

#include <windows.h>

#include "framework/printer.h"

namespace kvr::fw {

// False when there is no printer or the context would not take it.
bool ResetPaper(HDC dc, const PaperChoice& choice);

}  // namespace kvr::fw
