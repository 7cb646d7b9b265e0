// Dragging with the mouse inside a window and out of it onto another (a board
// onto a list): a press arms it, a move past the system's drag distance
// starts it (the mouse is captured and the drag cursor shown), the release
// drops it where the mouse is, Esc or a lost capture cancels it. The owner
// feeds it its mouse messages and decides what a drop means.
#pragma once

#include <windows.h>

#include <optional>

namespace kvr::fw {

// Where a drag ends: the window under the mouse and the point in its client
// coordinates (nullptr when the mouse is over no window of this program's).
struct DropPlace {
    HWND window = nullptr;
    POINT point{};
};

class DragTracker {
  public:
    // The button went down at a point of owner's client area.
    void Press(HWND owner, POINT client);
    // The mouse moved; true while a drag runs (it starts here once the mouse
    // has left the press point by the drag distance).
    bool Move(POINT client, HCURSOR cursor);
    // The button came up: the place of the drop when a drag ran, nothing
    // for a plain click.
    std::optional<DropPlace> Release(POINT client);
    // Esc, or the capture taken away: true when a drag was running.
    bool Cancel();

    bool IsPressed() const { return owner_ != nullptr; }
    bool IsDragging() const { return dragging_; }
    POINT Origin() const { return origin_; }
    // The window under a point of the owner's client area and the point in it.
    DropPlace PlaceAt(POINT client) const;

  private:
    void End();

    HWND owner_ = nullptr;
    POINT origin_{};
    bool dragging_ = false;
    HCURSOR previousCursor_ = nullptr;
};

}  // namespace kvr::fw
