/*
 * Passes each setting to the bar's window as a message; the control keeps range, step and
 * position, and the class only the window handle.
 */
#include "framework/progress_bar.h"

#include <commctrl.h>

namespace kvr::fw {

void ProgressBar::SetRange(int lower, int upper) const {
    ::SendMessageW(bar_, PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void ProgressBar::SetStep(int step) const {
    ::SendMessageW(bar_, PBM_SETSTEP, static_cast<WPARAM>(step), 0);
}

void ProgressBar::SetPosition(int position) const {
    ::SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

}  // namespace kvr::fw
