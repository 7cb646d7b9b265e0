// The MDI child frame of a screen: its type, its caption, its minimum size,
// the questions it asks before it closes and what it leaves behind for the
// next frame of its type.
#pragma once

#include <windows.h>

#include "framework/mdi_child.h"

namespace kvr::app {

class CScreenView;

class CChildFrame : public fw::MdiChild {
  public:
    explicit CChildFrame(int screenType) : screenType_(screenType) {}

    int ScreenType() const { return screenType_; }
    CScreenView* ScreenView() const;
    // The normal rectangle and maximised state it leaves to the next frame.
    const WINDOWPLACEMENT& LastPlacement() const { return placement_; }
    bool WasMaximized() const { return maximized_; }

  protected:
    const wchar_t* ClassName() const override { return L"KvrScreenFrame"; }
    HICON Icon(HINSTANCE instance) const override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnClose() override;
    void OnDestroy() override;
    bool OnGetMinMaxInfo(MINMAXINFO& limits) override;
    void OnActivateChild(bool active) override;

  private:
    // How the frame stood when it was asked to close: the MDI client restores
    // a maximised child while it destroys it.
    void KeepPlacement();

    int screenType_;
    bool firstSize_ = true;
    bool placementKept_ = false;
    WINDOWPLACEMENT placement_{};
    bool maximized_ = false;
};

}  // namespace kvr::app
