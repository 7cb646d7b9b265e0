// The screen opener: one window per screen type or group, the refusals
// between related screens, the manual boards, the screen toolbars, and the
// rectangles and maximised state handed from one frame to the next.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/open_rules.h"
#include "framework/screen_template.h"

namespace kvr::app {

class CChildFrame;
class CScreenView;

// 1 while the basic data are entered in several copies (the navigation pane's switch).
extern int g_sharedEntryMode;
// 1 while the main frame closes its children: nothing opens meanwhile.
extern int g_frameClosing;

// The view a screen type shows in every screen opener made from now on; the
// program's list of views (screen_views.h) is its one caller.
void RegisterScreenView(int type, std::function<std::unique_ptr<CScreenView>(int type)> factory);

class ScreenOpener {
  public:
    using ViewFactory = std::function<std::unique_ptr<CScreenView>(int type)>;

    // One template per slot; every type starts with the empty form.
    void RegisterTemplates();
    // The view a type's screen shows from now on.
    void SetViewFactory(int type, ViewFactory factory);

    // The screen of a command (a screen's own command or "new" for one more
    // manual board); false when the command names no screen.
    bool OpenByCommand(int command);
    // Opens or shows the screen of the type; the frame, or nullptr when
    // nothing was made.
    CChildFrame* OpenScreen(int type, bool force = false, bool addToManualList = false);

    // Closes every frame of the type's template through their close paths;
    // false when one stayed open.
    bool CloseScreensOfType(int type);

    // Called by a frame that is going.
    void FrameDestroyed(CChildFrame& frame);
    // The display and calendar screens show their own toolbar when activated.
    void SyncScreenToolbar();

    bool IsAnyScreenOpen() const { return state_.IsAnyScreenOpen(); }
    const ScreenOpenState& State() const { return state_; }
    ScreenPlacementMemory& Placement() { return placement_; }
    int CurrentScreenToolbar() const { return currentToolbar_; }
    HWND WindowOf(int type) const;
    CChildFrame* LastFrame() const { return lastFrame_; }
    const std::vector<HWND>& ManualBoards() const { return manualBoards_; }

  private:
    void SwitchToolbar(int toolbar);
    void HideCurrentToolbar();

    fw::ScreenTemplateRegistry templates_;
    std::map<int, ViewFactory> factories_;
    ScreenOpenState state_;
    ScreenPlacementMemory placement_;
    std::map<int, HWND> windowSlots_;  // reusable screens
    std::vector<HWND> manualBoards_;
    CChildFrame* lastFrame_ = nullptr;
    int currentToolbar_ = 0;
    HWND lastSyncedChild_ = nullptr;
};

}  // namespace kvr::app
