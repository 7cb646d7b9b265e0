// The extra space a context puts after each character, for text stretched
// to a grid on a context without a page mapping (a bitmap drawn pixel for
// pixel).
#pragma once

#include <windows.h>

namespace kvr::fw {

// Returns the previous spacing.
int SetTextSpacing(HDC dc, int extra);

}  // namespace kvr::fw
