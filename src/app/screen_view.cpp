/*
 * Links a screen's life to the main frame and to its own child frame. First showing enters the
 * screen's type; destruction reports that type to a main frame that is still alive, and closing
 * asks the parent frame through a posted WM_CLOSE.
 */
#include "app/screen_view.h"

#include "app/main_frame.h"
#include "app_rules/screen_entry.h"
#include "base/help_topics.h"
#include "base/window_messages.h"
#include "kvr2014_ids.h"

namespace kvr::app {

CScreenView::CScreenView(int templateId, int screenType)
    : fw::FormView(templateId), screenType_(screenType) {
    OnCommandId(ID_CLOSE_SCREEN, [this] { CloseScreenFrame(hwnd()); });
}

void CScreenView::OnInitialUpdate() {
    EnterScreenType(screenType_);
}

int CScreenView::HelpTopic() const {
    return ScreenHelpTopic(screenType_);
}

void CScreenView::OnDestroy() {
    // The frame saves what this screen changed, for this screen's own type.
    if (g_mainFrame != nullptr && g_mainFrame->IsAlive())
        g_mainFrame->Send(WM_USER_SCREEN_CLOSED, static_cast<WPARAM>(screenType_));
    // The report above is sent and waited for, so the frame has handled the closing before this
    // command is queued.
    if (returnCommand_ != 0) PostFrameCommand(returnCommand_);
}

CEmptyScreenView::CEmptyScreenView(int screenType) : CScreenView(IDD_EMPTY_SCREEN, screenType) {}

void CloseScreenFrame(HWND view) {
    const fw::WindowRef frame = fw::WindowRef(view).Parent();
    if (frame) frame.Post(WM_CLOSE);
}

void ReplaceScreen(HWND view, int openCommand) {
    CloseScreenFrame(view);
    PostFrameCommand(openCommand);
}

}  // namespace kvr::app
