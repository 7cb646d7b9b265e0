// The program's MDI main window: caption of the edition and span, the main
// menu and accelerators, the main toolbar, the dialog bars and the screen
// toolbars, and the save that follows every closed screen.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "app/docking_pane.h"
#include "app/navigation_pane.h"
#include "framework/dialog_bar.h"
#include "framework/gdi.h"
#include "framework/mdi_frame.h"
#include "framework/tool_bar.h"

namespace kvr::app {

class CMainFrame : public fw::MdiFrame {
  public:
    explicit CMainFrame(HINSTANCE instance);
    ~CMainFrame() override;

    // Creates the frame maximised; false when it or one of its bars cannot be made.
    bool Create();

    fw::ToolBar* MainToolBar() { return &mainToolBar_; }
    fw::ToolBar* ScreenToolBar(int id);
    fw::DialogBar* DialogBarById(int id);
    bool IsNavigationBarShown() const { return navigationBarShown_; }
    CDockPaneBar& NavigationBar() { return navigationBar_; }
    CNavigationPaneDlg& NavigationPane() { return navigationPane_; }

  protected:
    bool OnCreate(const CREATESTRUCTW& create) override;
    bool OnClose() override;
    void OnDestroy() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    RECT LayoutPanes(RECT area) override { return navigationBar_.Layout(area); }

  private:
    void OnScreenClosed(int screenType);
    // Leaving with work that only the work copy holds: says so and offers
    // the timetable file manager's save.
    void OfferWorkCopySave();
    void OnEnvironment();
    void OnToggleNavigationBar();

    HINSTANCE instance_;
    fw::ToolBar mainToolBar_;
    std::map<int, std::unique_ptr<fw::ToolBar>> screenToolBars_;
    std::map<int, std::unique_ptr<fw::DialogBar>> dialogBars_;
    CDockPaneBar navigationBar_;
    CNavigationPaneDlg navigationPane_;
    bool navigationBarShown_ = true;
    bool createFailed_ = false;
};

// The frame while it exists.
extern CMainFrame* g_mainFrame;
// A brush of the system's button face, made with the frame.
extern fw::Brush g_btnFaceBrush;

// "Kavelo中学校 Ver.17 通年" and the like: the edition's name and the span.
std::string FrameCaption();
// Sets the frame's caption to the edition and the current span.
void UpdateMainWindowTitle();
// Runs a menu command of the frame from its queue, once the caller (a screen
// closing itself, say) has finished; nothing when the frame is gone.
void PostFrameCommand(int command);

}  // namespace kvr::app
