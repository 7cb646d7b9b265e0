// The display-font dialog: the font mode, face and size it starts with and
// stores, and the piece colours it restores.
#include "app/display_font_dlg.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "app/display_fonts.h"
#include "app_rules/environment_file.h"
#include "base/mark_colours.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Runs the display-font dialog over the frame and checks what passes between it and the global
// font mode, face, size and mark colours. A test sets the globals, Run finds the dialog and hands
// it to the test's action, and the results are compared once DoModal has returned. The action must
// end the dialog by posting IDOK or IDCANCEL, or Run does not come back. TearDown sets the globals
// to fixed values, so one test's choice does not reach the next.
class DisplayFontDialog : public FrameTest {
  protected:
    void TearDown() override {
        g_dispFontMode = 0;
        g_fontNameChg.clear();
        g_fontSizeChg = 0;
        ResetMarkColours(g_markColors);
        FrameTest::TearDown();
    }

    // Runs the dialog; action acts on it and ends it.
    void Run(const std::function<void(HWND)>& action) {
        HWND dialog = nullptr;
        ModalScript script({[&] { return (dialog = FindDialog("表示フォント設定")) != nullptr; },
                            [&] {
                                action(dialog);
                                return true;
                            }});
        app::CDisplayFontDlg box;
        box.DoModal(frame->hwnd());
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    static int Selection(HWND dialog, int id) {
        return static_cast<int>(SendMessageW(FindControl(dialog, id), CB_GETCURSEL, 0, 0));
    }
};

TEST_F(DisplayFontDialog, StartsFromTheChosenFontAndStoresTheStandardOne) {
    g_dispFontMode = 1;
    g_fontNameChg = "ＭＳ ゴシック";
    g_fontSizeChg = 11;
    // -1 is also what a combo box reports without a selection, so neither a skipped action nor an
    // empty choice can pass for entry 0.
    int face = -1, size = -1;
    bool enabledBefore = false, enabledAfter = true;
    Run([&](HWND dialog) {
        face = Selection(dialog, IDC_FONT_FACE);
        size = Selection(dialog, IDC_FONT_SIZE);
        enabledBefore = IsWindowEnabled(FindControl(dialog, IDC_FONT_SIZE)) != FALSE;
        // BM_CLICK is sent, so the dialog has already reacted when the size list's state is read
        // below.
        SendMessageW(FindControl(dialog, IDC_FONT_STANDARD), BM_CLICK, 0, 0);
        enabledAfter = IsWindowEnabled(FindControl(dialog, IDC_FONT_SIZE)) != FALSE;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(face, 0);
    // The size list starts at 4, so size 11 is entry 7.
    EXPECT_EQ(size, 11 - 4);
    EXPECT_TRUE(enabledBefore);
    EXPECT_FALSE(enabledAfter);
    EXPECT_EQ(g_dispFontMode, 0);
    // The standard font brings its own size 9, whatever was chosen before.
    EXPECT_EQ(g_fontSizeChg, 9);
}

TEST_F(DisplayFontDialog, StoresAChosenFaceAndSize) {
    HFONT before = app::g_displayFont;
    int startFace = -1;
    Run([&](HWND dialog) {
        startFace = Selection(dialog, IDC_FONT_FACE);
        SendMessageW(FindControl(dialog, IDC_FONT_CHOSEN), BM_CLICK, 0, 0);
        SendMessageW(FindControl(dialog, IDC_FONT_FACE), CB_SETCURSEL, 1, 0);
        // Entry 8 of the list, which is size 12.
        SendMessageW(FindControl(dialog, IDC_FONT_SIZE), CB_SETCURSEL, 12 - 4, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(startFace, 0);  // the standard mode shows the first entries
    EXPECT_EQ(g_dispFontMode, 1);
    EXPECT_EQ(g_fontNameChg, "ＭＳ 明朝");
    EXPECT_EQ(g_fontSizeChg, 12);
    // OK also replaces the shared font handle, not just the stored settings.
    EXPECT_NE(app::g_displayFont, before);
    EXPECT_NE(app::g_displayFont, nullptr);
}

TEST_F(DisplayFontDialog, DefaultColoursOnlyWhenConfirmed) {
    // A colour unlike the default red, so that a restore can be noticed.
    SetMarkColour(g_markColors, kMarkRed, 0x00123456u);
    Run([](HWND dialog) {
        SendMessageW(FindControl(dialog, IDC_COLOUR_DEFAULTS), BM_CLICK, 0, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    // The defaults button changes nothing outside the dialog by itself; after a cancel the old
    // colour still stands.
    EXPECT_EQ(MarkColour(g_markColors, kMarkRed), 0x00123456u);
    Run([](HWND dialog) {
        SendMessageW(FindControl(dialog, IDC_COLOUR_DEFAULTS), BM_CLICK, 0, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // The colours are stored as 0x00BBGGRR, so red is in the lowest byte; the default for yellow,
    // 0x000080FF, is red 255 with green 128.
    EXPECT_EQ(MarkColour(g_markColors, kMarkRed), 0x000000FFu);
    EXPECT_EQ(MarkColour(g_markColors, kMarkBlue), 0x00FF0000u);
    EXPECT_EQ(MarkColour(g_markColors, kMarkYellow), 0x000080FFu);
}

}  // namespace
}  // namespace kvr::uitest
