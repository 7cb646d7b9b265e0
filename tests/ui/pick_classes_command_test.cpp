// The application's pick command: with no screen to take it, the pick list
// of the classes opens.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "frame_fixture.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

class PickClassesCommand : public FrameTest {};

TEST_F(PickClassesCommand, WithNoScreenOpenShowsTheClassPickList) {
    ASSERT_TRUE(Screens().empty());
    bool shown = false;
    ModalScript script({
        [&] {
            HWND dialog = FindDialog("クラス一覧");
            if (dialog == nullptr) return false;
            shown = true;
            ClickButton(FindControl(dialog, IDOK));
            return true;
        },
    });
    Command(32909);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(script.WaitUntilFinished());
}

}  // namespace
}  // namespace kvr::uitest
