/*
 * Copies the steps into UDACCEL entries and sends them in one message, which replaces the
 * control's former acceleration table.
 */
#include "framework/spin_acceleration.h"

#include <commctrl.h>

#include <vector>

namespace kvr::fw {

void SetSpinAcceleration(HWND spin, std::initializer_list<SpinStep> steps) {
    std::vector<UDACCEL> table;
    for (const SpinStep& step : steps)
        table.push_back(UDACCEL{step.seconds, static_cast<UINT>(step.increment)});
    SendMessageW(spin, UDM_SETACCEL, table.size(), reinterpret_cast<LPARAM>(table.data()));
}

}  // namespace kvr::fw
