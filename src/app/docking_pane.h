// A resizable pane docked at the frame's left edge that hosts one dialog:
// a gripper band with a close box and a float button, a sizing edge on its
// inner side, and a floating form resized by its own frame.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "framework/dialog.h"
#include "framework/window.h"

namespace kvr::app {

class CDockPaneBar : public fw::Window {
  public:
    static constexpr int kGripperHeight = 20;
    static constexpr int kSizingEdge = 6;
    static constexpr int kBorder = 3;
    static constexpr int kMinimumSize = 32;

    // frame: the window docked in; hiddenMessage is posted to it (word
    // parameter 0) when the user hides the pane with its close box;
    // relayout is called whenever the docked width or the docked state changes.
    bool Create(HWND frame, int id, std::string_view caption, UINT hiddenMessage,
                std::function<void()> relayout);
    // Makes the dialog a child of the pane and sizes the pane to it.
    bool Host(fw::Dialog& dialog);

    bool IsDocked() const { return docked_; }
    bool IsShown() const;
    int DockedWidth() const { return dockedWidth_; }
    SIZE FloatingSize() const { return floatingSize_; }

    // Places the docked pane at the left of area; the area left over.
    RECT Layout(RECT area);
    void Float();
    void Dock();
    // Hidden by the close box (or the frame's button); shown docked again.
    void HidePane(bool tellFrame);
    void ShowDocked();

    // The rectangles of the gripper's buttons and of the sizing edge.
    RECT CloseBoxRect() const;
    RECT FloatButtonRect() const;
    RECT SizingEdgeRect() const;

  protected:
    bool OnPaint() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnMouseButton(UINT message, int x, int y) override;
    bool OnSetCursor(HWND window, UINT hitTest, UINT message) override;
    bool OnClose() override;
    bool OnMouseMove(UINT keys, int x, int y) override;
    bool OnCaptureChanged(HWND newCapture) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    RECT DialogRect() const;
    void FitDialog();
    void DrawTracker(int x);
    void EndTracking(bool apply);

    HWND frame_ = nullptr;
    int id_ = 0;
    fw::Dialog* dialog_ = nullptr;
    UINT hiddenMessage_ = 0;
    std::function<void()> relayout_;
    std::string caption_;
    bool docked_ = true;
    int dockedWidth_ = 200;
    SIZE floatingSize_{200, 200};
    RECT dockedRect_{};
    bool tracking_ = false;
    int trackX_ = 0;
    int trackStart_ = 0;
};

}  // namespace kvr::app
