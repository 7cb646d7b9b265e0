/*
 * Follows one mouse drag from press to drop. Press stores the owner and the starting point, Move
 * turns the press into a drag, and Release or Cancel finishes it, both through End. A non-null
 * owner_ means pressed, and dragging_ is set only while that holds.
 */
#include "framework/drag_tracker.h"

#include <cstdlib>

namespace kvr::fw {

void DragTracker::Press(HWND owner, POINT client) {
    End();
    owner_ = owner;
    origin_ = client;
}

bool DragTracker::Move(POINT client, HCURSOR cursor) {
    if (owner_ == nullptr) return false;
    if (!dragging_) {
        const int dx = std::abs(client.x - origin_.x);
        const int dy = std::abs(client.y - origin_.y);
        // Reaching the distance on either axis is enough: with a limit of 4, a move of 3 and 3 is
        // still a click, 4 and 0 a drag.
        if (dx < GetSystemMetrics(SM_CXDRAG) && dy < GetSystemMetrics(SM_CYDRAG)) return false;
        dragging_ = true;
        SetCapture(owner_);
        previousCursor_ = GetCursor();
    }
    if (cursor != nullptr) SetCursor(cursor);
    return true;
}

std::optional<DropPlace> DragTracker::Release(POINT client) {
    if (!dragging_) {
        End();
        return std::nullopt;
    }
    // Looked up before End, which clears the owner that PlaceAt needs to convert the point.
    const DropPlace place = PlaceAt(client);
    End();
    return place;
}

bool DragTracker::Cancel() {
    const bool wasDragging = dragging_;
    End();
    return wasDragging;
}

DropPlace DragTracker::PlaceAt(POINT client) const {
    DropPlace place;
    if (owner_ == nullptr) return place;
    POINT screen = client;
    ClientToScreen(owner_, &screen);
    place.window = WindowFromPoint(screen);
    place.point = screen;
    if (place.window != nullptr) ScreenToClient(place.window, &place.point);
    return place;
}

void DragTracker::End() {
    // Cleared first: releasing the capture tells the owner, which cancels.
    const bool wasDragging = dragging_;
    HWND owner = owner_;
    dragging_ = false;
    owner_ = nullptr;
    if (wasDragging) {
        // A capture that another window has taken meanwhile is left alone.
        if (GetCapture() == owner) ReleaseCapture();
        if (previousCursor_ != nullptr) SetCursor(previousCursor_);
    }
    previousCursor_ = nullptr;
}

}  // namespace kvr::fw
