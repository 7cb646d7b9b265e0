// A bar the frame lays out along its top edge: a toolbar or a dialog bar.
#pragma once

#include <windows.h>

namespace kvr::fw {

class ControlBar {
  public:
    virtual ~ControlBar() = default;
    virtual HWND BarWindow() const = 0;
    // The size the bar wants in its row.
    virtual SIZE DesiredSize() const = 0;
    // The state of the bar's commands along the frame's route, at idle.
    virtual void UpdateCommands(class MdiFrame& frame) = 0;
    bool IsBarVisible() const {
        return BarWindow() != nullptr && (GetWindowLongPtrW(BarWindow(), GWL_STYLE) & WS_VISIBLE);
    }
};

}  // namespace kvr::fw
