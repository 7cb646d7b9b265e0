#include <gtest/gtest.h>

#include "frame_fixture.h"

#include "app/splash_wnd.h"
#include "construction/timetable_files.h"
#include "data/master_data_files.h"
#include "framework/message_pump.h"
#include "ui_driver.h"

namespace kvr::uitest {

namespace {

// Edits a test left unsaved are not the next test's to save: with the
// program's message boxes in charge, a save into a folder that is gone would
// wait for an answer.
void ForgetUnsavedEdits() {
    for (int n = 2; n <= 20; ++n) {
        if (int* flag = MasterDataModifiedFlag(n)) *flag = 0;
    }
    // Nor work a board of another test handed on to a work copy.
    g_timetableUnsaved = 0;
}

}  // namespace

void FrameTest::SetUp() {
    ForgetUnsavedEdits();
    app::CSplashWnd::EnableSplash(false);
    app = std::make_unique<app::CKvrv8App>();
    frame = std::make_unique<app::CMainFrame>(GetModuleHandleW(nullptr));
    ASSERT_TRUE(frame->Create());
    // What start-up leaves once the data set is chosen: the print font.
    app::DescribePrintFont(frame->hwnd());
}

void FrameTest::TearDown() {
    ForgetUnsavedEdits();
    if (frame != nullptr && frame->IsAlive()) {
        // Whatever a test left open must not ask anything on the way out.
        for (app::CChildFrame* screen : Screens()) {
            if (auto* view = dynamic_cast<RecordingView*>(screen->View())) view->allowClose = true;
        }
        SendMessageW(frame->hwnd(), WM_CLOSE, 0, 0);
        if (frame->IsAlive()) frame->DestroyWindow();
    }
    frame.reset();
    app.reset();
    // The frame's destruction asked the loop to end; this thread's next test
    // needs a clean queue.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    app::CSplashWnd::EnableSplash(true);
}

void FrameTest::Command(int id) {
    SendMessageW(frame->hwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void FrameTest::Idle() {
    app->OnIdle(0);
}

std::vector<app::CChildFrame*> FrameTest::Screens() const {
    std::vector<app::CChildFrame*> screens;
    for (fw::MdiChild* child : frame->Children())
        if (auto* screen = dynamic_cast<app::CChildFrame*>(child)) screens.push_back(screen);
    return screens;
}

app::CChildFrame* FrameTest::Active() const {
    return dynamic_cast<app::CChildFrame*>(frame->ActiveChild());
}

std::string FrameTest::Caption(app::CChildFrame* screen) const {
    return screen != nullptr ? GetText(screen->hwnd()) : std::string();
}

RecordingView::RecordingView(int type, std::vector<int>* seen, std::vector<int> ids)
    : app::CScreenView(IDD_EMPTY_SCREEN, type) {
    for (int id : ids) {
        OnCommandId(id, [seen, id] { seen->push_back(id); });
        // A list's selection change is told apart from a click by its sign.
        OnControlCode(id, CBN_SELCHANGE, [seen, id] { seen->push_back(-id); });
    }
}

}  // namespace kvr::uitest
