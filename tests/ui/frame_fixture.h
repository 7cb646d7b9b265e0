// The program's application object and main frame made inside the test
// process, so tests drive them through real window messages and look at
// the windows they make.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/child_frame.h"
#include "app/display_fonts.h"
#include "app/kvr_app.h"
#include "app/main_frame.h"
#include "app/screen_view.h"
#include "kvr2014_ids.h"

namespace kvr::uitest {

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Sends a menu command to the frame as a menu item would.
    void Command(int id);
    // Runs the idle pass that sets menus and toolbars.
    void Idle();
    std::vector<app::CChildFrame*> Screens() const;
    app::CChildFrame* Active() const;
    std::string Caption(app::CChildFrame* frame) const;

    std::unique_ptr<app::CKvrv8App> app;
    std::unique_ptr<app::CMainFrame> frame;
};

// A view that records the commands it receives (and, negated, the selection
// changes of controls with those ids).
class RecordingView : public app::CScreenView {
  public:
    RecordingView(int type, std::vector<int>* seen, std::vector<int> ids);
    bool QueryClose() override { return allowClose; }
    bool allowClose = true;
};

}  // namespace kvr::uitest
