// Our modal loop: dialogs from templates, keyboard endings, pre-translation
// order and the idle pass.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "frame_test_ids.h"
#include "framework/application.h"
#include "framework/dialog.h"
#include "framework/window_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Shared log of who saw which key, in order.
std::vector<std::string> g_log;

// Subclassed onto the dialog's own edit control, it logs the key-downs that are dispatched to it.
// TestDialog writes to the same log, so the order of the entries shows who saw a key first.
class KeyRecordingEdit : public fw::Window {
  protected:
    bool OnKeyDown(UINT key, LPARAM) override {
        g_log.push_back("edit " + std::to_string(key));
        return false;
    }
};

// Logs each key-down as it comes out of the queue, before the base class can act on it, so a key
// that ends the dialog is logged as well. Returning true for swallowKey keeps that key from being
// dispatched to the control; the default 0 is no real key, so nothing is swallowed.
class TestDialog : public fw::Dialog {
  public:
    TestDialog() : fw::Dialog(IDD_TEST_DIALOG) {}
    UINT swallowKey = 0;

    bool PreTranslateMessage(MSG& message) override {
        if (message.message == WM_KEYDOWN) {
            g_log.push_back("dialog " + std::to_string(message.wParam));
            if (message.wParam == swallowKey) return true;
        }
        return fw::Dialog::PreTranslateMessage(message);
    }
};

class CountingApp : public fw::Application {
  public:
    // Asks for another pass at counts below 2 and then stops, so the loop can go back to waiting
    // for messages.
    bool OnIdle(long count) override {
        ++idleCalls;
        return count < 2;
    }
    int idleCalls = 0;
};

// A visible top-level window that lives as long as the object, so an owner is destroyed even when
// a test leaves early on a failed assertion.
class DialogOwner {
  public:
    DialogOwner() {
        window_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~DialogOwner() { DestroyWindow(window_); }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

TEST(ModalDialog, KeysEndItWithTheirResults) {
    struct Case {
        UINT key;
        INT_PTR result;
    } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
    for (const Case& c : cases) {
        DialogOwner owner;
        TestDialog dialog;
        HWND seen = nullptr;
        bool ownerDisabledMeanwhile = false;
        ModalScript script({[&]() {
            // Returning false has the step tried again later, until the dialog is up.
            seen = FindDialog(kTestDialogCaption, owner.get());
            if (seen == nullptr) return false;
            // This has to be read while the dialog stands, since the owner is enabled again by the
            // time DoModal returns.
            ownerDisabledMeanwhile = !IsWindowEnabled(owner.get());
            PostKey(GetDlgItem(seen, IDC_TEST_EDIT), c.key);
            return true;
        }});
        EXPECT_EQ(dialog.DoModal(owner.get()), c.result) << "key " << c.key;
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_NE(seen, nullptr) << "found by its Japanese caption";
        EXPECT_TRUE(ownerDisabledMeanwhile);
        EXPECT_TRUE(IsWindowEnabled(owner.get()));
        EXPECT_FALSE(IsWindow(seen));
    }
}

// A screen inside the main window given as the owner: the whole main
// window waits, as it does for a dialog it owns itself.
TEST(ModalDialog, AScreenAsOwnerHoldsTheWholeWindowItStandsIn) {
    DialogOwner main;
    // A child window, so disabling it alone would leave the main window around it taking input.
    HWND screen = CreateWindowExW(0, L"STATIC", L"screen", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100,
                                  main.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(screen, nullptr);
    TestDialog dialog;
    bool mainDisabledMeanwhile = false;
    ModalScript script({[&]() {
        HWND seen = FindDialog(kTestDialogCaption);
        if (seen == nullptr) return false;
        mainDisabledMeanwhile = !IsWindowEnabled(main.get());
        PostKey(GetDlgItem(seen, IDC_TEST_EDIT), VK_ESCAPE);
        return true;
    }});
    EXPECT_EQ(dialog.DoModal(screen), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(mainDisabledMeanwhile) << "the main window took input while the dialog stood";
    EXPECT_TRUE(IsWindowEnabled(main.get()));
    // A child keeps an enabled state of its own, apart from its parent's, so both are checked.
    EXPECT_TRUE(IsWindowEnabled(screen));
}

TEST(ModalDialog, PreTranslationSeesAKeyBeforeTheFocusedControl) {
    // The log is shared by the whole file, and earlier dialogs leave their Enter and Escape in it.
    g_log.clear();
    DialogOwner owner;
    TestDialog dialog;
    dialog.swallowKey = 'Q';
    KeyRecordingEdit edit;
    std::string editText;
    ModalScript script({[&]() {
                            HWND box = FindDialog(kTestDialogCaption);
                            if (box == nullptr) return false;
                            HWND control = GetDlgItem(box, IDC_TEST_EDIT);
                            // The control exists only once DoModal has created the dialog, so it
                            // is subclassed from inside the script.
                            edit.Subclass(control);
                            SetFocus(control);
                            // Posted keys pass through the modal loop and so through
                            // PreTranslateMessage; a key sent straight to the control would skip
                            // it.
                            PostKey(control, 'A');
                            PostKey(control, 'Q');
                            return true;
                        },
                        [&]() {
                            // Read in a step of its own: after the two posted keys have gone
                            // through the loop, but before Enter ends the dialog and the control
                            // with it.
                            editText = GetText(edit.hwnd());
                            PostKey(edit.hwnd(), VK_RETURN);
                            return true;
                        }});
    EXPECT_EQ(dialog.DoModal(owner.get()), IDOK);
    // 65 is A, 81 is Q and 13 is Enter; only A has an entry from the edit.
    const std::vector<std::string> expected = {"dialog 65", "edit 65", "dialog 81", "dialog 13"};
    EXPECT_EQ(g_log, expected) << "Q is swallowed; Enter ends the dialog before the edit sees it";
    // Only the length is compared, because the case of the typed letter depends on the keyboard
    // state.
    EXPECT_EQ(editText.size(), 1u);
    EXPECT_EQ(editText.find_first_of("qQ"), std::string::npos);
}

TEST(ModalDialog, IdlePassRunsInsideTheModalLoop) {
    CountingApp app;
    TestDialog dialog;
    int idleWhileShown = -1;
    // Bounds the wait: the step gives up at its 20th try and closes the dialog, so a loop without
    // idle passes fails the last check instead of hanging.
    int ticks = 0;
    ModalScript script({[&]() {
        HWND box = FindDialog(kTestDialogCaption);
        if (box == nullptr) return false;
        // The queue runs empty between two ticks at the latest.
        if (app.idleCalls == 0 && ++ticks < 20) return false;
        idleWhileShown = app.idleCalls;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }});
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_GT(idleWhileShown, 0);
}

TEST(ModalDialog, MissingTemplateFailsWithoutShowingAnything) {
    fw::Dialog dialog(4242);
    // The failure value differs from IDOK and IDCANCEL, so a caller can tell it from an answer.
    EXPECT_EQ(dialog.DoModal(nullptr), -1);
    EXPECT_EQ(dialog.hwnd(), nullptr);
}

TEST(ModelessDialog, ItemsTakeAndGiveShiftJis) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless(nullptr));
    EXPECT_EQ(fw::Window::FromHandle(dialog.hwnd()), &dialog);
    const std::string text = "表示ソフト";  // trail bytes 0x5C
    EXPECT_TRUE(dialog.SetItemText(IDC_TEST_EDIT, text));
    EXPECT_EQ(dialog.ItemText(IDC_TEST_EDIT), text);
    EXPECT_EQ(GetText(GetDlgItem(dialog.hwnd(), IDC_TEST_EDIT)), text);
    // Enter in a modeless dialog hides it; the window stays.
    PostKey(GetDlgItem(dialog.hwnd(), IDC_TEST_EDIT), VK_RETURN);
    MSG message;
    // No modal loop runs for a modeless dialog, so the test pumps the queue itself until it is
    // empty. PreTranslateMessage comes first, and a message it takes must not be dispatched as
    // well.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!dialog.PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    EXPECT_TRUE(IsWindow(dialog.hwnd()));
    EXPECT_FALSE(IsWindowVisible(dialog.hwnd()));
}

}  // namespace
}  // namespace kvr::uitest
