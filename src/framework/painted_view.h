// The host of everything that draws itself: the boards and the self-drawn
// controls. It paints through OnDraw in content coordinates (scrolled by its
// own scroll bars when the content is larger than the window), turns mouse,
// keyboard and focus messages into typed hooks, drags with DragTracker, and
// inside a form it keeps the arrow keys and Enter for itself while Tab still
// moves on to the next control.
#pragma once

#include <windows.h>

#include <string>

#include "framework/drag_tracker.h"
#include "framework/scroll_bars.h"
#include "framework/window.h"

namespace kvr::fw {

class PaintedView : public Window {
  public:
    enum class Button { kLeft, kRight };

    // A child window of parent with this id at rect (parent's client coordinates).
    bool Create(HWND parent, int id, const RECT& rect);
    // Takes the place, id and tab position of a dialog's placeholder control
    // (a static of the template), which goes.
    bool CreateInPlaceOf(HWND dialog, int placeholderId);

    // Content larger than the window scrolls; {0, 0} for none.
    void SetContentSize(SIZE content, SIZE line) { scroll_.SetContent(content, line); }
    POINT ScrollPosition() const { return scroll_.Position(); }
    bool ScrollTo(POINT position) { return scroll_.ScrollTo(position); }
    // A point of the client area as a point of the content, and back.
    POINT ContentPoint(POINT client) const;
    POINT ClientPoint(POINT content) const;
    // Repaints a rectangle of the content.
    void InvalidateContent(const RECT& content);

    // Takes the mouse until the button is up or ReleaseMouse; OnCaptureLost
    // tells when something else took it.
    void CaptureMouse();
    void ReleaseMouse();
    bool IsDragging() const { return drag_.IsDragging(); }

  protected:
    // Every point given to a hook is in content coordinates.
    virtual void OnDraw(HDC /*dc*/, const RECT& /*dirty*/) {}
    virtual void OnMouseMove(POINT /*at*/, UINT /*keys*/) {}
    virtual void OnButtonDown(Button, POINT /*at*/) {}
    virtual void OnButtonUp(Button, POINT /*at*/) {}
    virtual void OnDoubleClick(Button, POINT /*at*/) {}
    // A wheel turn; false lets the view scroll.
    virtual bool OnWheel(int /*delta*/, POINT /*at*/) { return false; }
    virtual void OnCaptureLost() {}
    // A typed character as Shift-JIS (one or two bytes).
    virtual void OnChar(const std::string& /*sjis*/) {}
    // A key pressed while the view has the focus; true when handled.
    virtual bool OnKey(UINT /*key*/) { return false; }
    virtual void OnFocusChange(bool /*gained*/) {}
    // The keys the view keeps from the form's navigation: arrows and Enter,
    // and Esc while a drag runs. Tab always moves on.
    virtual bool KeepsKey(UINT key) const;

    // Dragging: a press at a point that can start a drag arms it; a drop
    // gives the press point and where it ended (in content coordinates when
    // the view itself is the target); Esc or a lost capture cancels it.
    virtual bool CanDragFrom(POINT /*at*/) { return false; }
    virtual void OnDragOver(const DropPlace& /*place*/) {}
    virtual void OnDrop(POINT /*from*/, const DropPlace& /*place*/) {}
    virtual void OnDragCancelled(POINT /*from*/) {}
    // The cursor shown while a drag runs.
    virtual HCURSOR DragCursor() const;

    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnKeyDown(UINT key, LPARAM) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSetCursor(HWND, UINT hitTest, UINT mouseMessage) override;
    bool OnKillFocus(HWND) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    UINT DialogCode(const MSG* message) const;
    void CancelDrag();

    ScrollBars scroll_;
    DragTracker drag_;
    bool captured_ = false;  // CaptureMouse holds the mouse
};

}  // namespace kvr::fw
