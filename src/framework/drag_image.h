// The picture of a cell carried under the mouse: copied from the window when
// the drag starts, drawn at each move over what it hid, which is kept in a
// save-under bitmap and put back before the next move and at the end, so
// the window need not repaint while a drag runs. The cell it would land in
// can be marked in dark grey underneath, kept and put back the same way. The
// system may still have the window repaint itself (a window uncovered, the
// display's own late exposure): its owner then paints both over again.
#pragma once

#include <windows.h>

namespace kvr::fw {

class DragImage {
  public:
    DragImage() = default;
    ~DragImage();
    DragImage(const DragImage&) = delete;
    DragImage& operator=(const DragImage&) = delete;

    // Copies the cell's picture from the window's client area.
    bool Begin(HWND window, const RECT& cell);
    // Puts back what the picture hid and draws it moved by (dx, dy) from
    // where it started.
    void MoveTo(int dx, int dy);
    // The same over target, which is filled dark grey inside a 2-pixel
    // edge first (nothing marked when target is empty).
    void MoveTo(int dx, int dy, const RECT& target);
    // Puts back what the picture hid and forgets both bitmaps.
    void End();
    // Before the window paints itself during a drag: the picture's and the
    // mark's places join what it repaints, so that nothing of them is left
    // half painted over.
    void InvalidateShown() const;
    // After that paint: what they hid is the window's fresh picture now, and
    // both are drawn again where they stood.
    void Repainted();

    bool IsActive() const { return window_ != nullptr; }
    // Where the picture stands now (empty before the first move).
    RECT Shown() const { return shown_; }
    // The grey mark under it (empty when none).
    RECT Marked() const { return marked_; }

  private:
    void Restore(HDC dc);
    void Mark(HDC dc, const RECT& target);
    void Draw(HDC dc);

    HWND window_ = nullptr;
    RECT start_{};
    RECT shown_{};
    HBITMAP picture_ = nullptr;
    HBITMAP saved_ = nullptr;
    bool drawn_ = false;
    RECT marked_{};
    HBITMAP markSaved_ = nullptr;
};

}  // namespace kvr::fw
