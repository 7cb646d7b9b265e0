/*
 * Carries a cell's picture over a window by drawing straight onto its client area and keeping the
 * pixels it covers. Begin copies the cell, each MoveTo goes through Restore, Mark and Draw in that
 * order, and End restores the window and frees the bitmaps. When the window paints during a drag,
 * InvalidateShown belongs before the paint and Repainted after it. A non-null window_ means a drag
 * is running; drawn_ and markSaved_ tell whether the picture and the mark are on screen.
 */
#include "framework/drag_image.h"

namespace kvr::fw {

namespace {

int ImageWidth(const RECT& r) {
    return r.right - r.left;
}
int ImageHeight(const RECT& r) {
    return r.bottom - r.top;
}

// Copies one area of a device context to another through a memory context.
void Blit(HDC to, int toX, int toY, HDC from, int fromX, int fromY, int width, int height) {
    BitBlt(to, toX, toY, width, height, from, fromX, fromY, SRCCOPY);
}

}  // namespace

DragImage::~DragImage() {
    End();
}

bool DragImage::Begin(HWND window, const RECT& cell) {
    End();
    if (window == nullptr || ImageWidth(cell) <= 0 || ImageHeight(cell) <= 0) return false;
    HDC dc = GetDC(window);
    if (dc == nullptr) return false;
    picture_ = CreateCompatibleBitmap(dc, ImageWidth(cell), ImageHeight(cell));
    saved_ = CreateCompatibleBitmap(dc, ImageWidth(cell), ImageHeight(cell));
    HDC memory = CreateCompatibleDC(dc);
    if (picture_ != nullptr && saved_ != nullptr && memory != nullptr) {
        HGDIOBJ old = SelectObject(memory, picture_);
        Blit(memory, 0, 0, dc, cell.left, cell.top, ImageWidth(cell), ImageHeight(cell));
        SelectObject(memory, old);
        // Set only when both bitmaps and the memory context exist. Otherwise window_ is still null
        // from the End above, and the End below frees whatever was made without drawing.
        window_ = window;
        start_ = cell;
        shown_ = RECT{};
        drawn_ = false;
    }
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(window, dc);
    if (window_ == nullptr) End();
    return window_ != nullptr;
}

// The picture first, then the mark under it: the reverse of their drawing.
void DragImage::Restore(HDC dc) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, saved_);
    // saved_ was copied with the mark already on screen, so it may hold grey pixels. Put back
    // after the mark's own pixels, it would bring that grey back.
    if (drawn_)
        Blit(dc, shown_.left, shown_.top, memory, 0, 0, ImageWidth(shown_), ImageHeight(shown_));
    drawn_ = false;
    if (markSaved_ != nullptr) {
        SelectObject(memory, markSaved_);
        Blit(dc, marked_.left, marked_.top, memory, 0, 0, ImageWidth(marked_),
             ImageHeight(marked_));
    }
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back in
    // before markSaved_ is freed.
    SelectObject(memory, old);
    DeleteDC(memory);
    if (markSaved_ != nullptr) DeleteObject(markSaved_);
    markSaved_ = nullptr;
    marked_ = RECT{};
}

// Expects markSaved_ to be null, which both Restore and Repainted see to; an older bitmap would be
// lost here.
void DragImage::Mark(HDC dc, const RECT& target) {
    // The edge takes 2 pixels from each side: a 20 by 10 target is filled 16 by 6, and one 4 wide
    // would have nothing left to fill. An empty target stops here too.
    if (ImageWidth(target) <= 4 || ImageHeight(target) <= 4) return;
    markSaved_ = CreateCompatibleBitmap(dc, ImageWidth(target), ImageHeight(target));
    // Without a copy of what lies beneath, the mark could not be removed again, so none is drawn.
    if (markSaved_ == nullptr) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, markSaved_);
    Blit(memory, 0, 0, dc, target.left, target.top, ImageWidth(target), ImageHeight(target));
    SelectObject(memory, old);
    DeleteDC(memory);
    marked_ = target;
    RECT inner = target;
    InflateRect(&inner, -2, -2);
    FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
}

void DragImage::MoveTo(int dx, int dy) {
    MoveTo(dx, dy, RECT{});
}

void DragImage::MoveTo(int dx, int dy, const RECT& target) {
    if (window_ == nullptr) return;
    HDC dc = GetDC(window_);
    Restore(dc);
    Mark(dc, target);
    // The offset counts from the start, not from the last place: a cell at 10, moved by 5 and then
    // by 8, stands at 18.
    shown_ = start_;
    OffsetRect(&shown_, dx, dy);
    Draw(dc);
    ReleaseDC(window_, dc);
}

// Keeps what lies under shown_ and draws the picture over it.
void DragImage::Draw(HDC dc) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, saved_);
    Blit(memory, 0, 0, dc, shown_.left, shown_.top, ImageWidth(shown_), ImageHeight(shown_));
    SelectObject(memory, picture_);
    Blit(dc, shown_.left, shown_.top, memory, 0, 0, ImageWidth(shown_), ImageHeight(shown_));
    SelectObject(memory, old);
    DeleteDC(memory);
    drawn_ = true;
}

void DragImage::InvalidateShown() const {
    if (window_ == nullptr) return;
    if (drawn_) InvalidateRect(window_, &shown_, FALSE);
    if (markSaved_ != nullptr) InvalidateRect(window_, &marked_, FALSE);
}

void DragImage::Repainted() {
    if (window_ == nullptr) return;
    // Both are noted before the fields are cleared, since Mark and Draw set them anew. Restore is
    // not used here, as it would paint the stale pixels over the fresh ones.
    const bool drawn = drawn_;
    const RECT target = marked_;
    // What the bitmaps kept is stale: the paint has put the window's own
    // picture back under both.
    if (markSaved_ != nullptr) DeleteObject(markSaved_);
    markSaved_ = nullptr;
    marked_ = RECT{};
    drawn_ = false;
    HDC dc = GetDC(window_);
    Mark(dc, target);
    if (drawn) Draw(dc);
    ReleaseDC(window_, dc);
}

void DragImage::End() {
    // The pixels go back while the bitmaps still exist. With no drag running this part is skipped,
    // so End can be called again at no cost.
    if (window_ != nullptr) {
        HDC dc = GetDC(window_);
        Restore(dc);
        ReleaseDC(window_, dc);
    }
    if (markSaved_ != nullptr) DeleteObject(markSaved_);
    markSaved_ = nullptr;
    marked_ = RECT{};
    if (picture_ != nullptr) DeleteObject(picture_);
    if (saved_ != nullptr) DeleteObject(saved_);
    picture_ = saved_ = nullptr;
    window_ = nullptr;
    drawn_ = false;
}

}  // namespace kvr::fw
