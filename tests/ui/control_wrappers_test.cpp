// The small control wrappers on a real dialog: Shift-JIS in and out, the
// edit's byte limit for typed, pasted and set text, numbers kept with items,
// and the state of check boxes, radio buttons, up-downs and status bars.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls_dialog.h"
#include "framework/buttons.h"
#include "framework/clipboard.h"
#include "framework/combo_box.h"
#include "framework/edit_box.h"
#include "framework/input_method.h"
#include "framework/list_box.h"
#include "framework/sjis_text.h"
#include "framework/status_bar.h"
#include "framework/tab_control.h"
#include "framework/tree_view.h"
#include "framework/up_down.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// "ソ" and "表" end in 0x5C; "ｱ" is a single byte.
TEST(EditBox, TypedTextStopsAtTheByteLimitOnACharacterBoundary) {
    // Limits count Shift-JIS bytes, not characters. In the fourth case a, ソ and ｱ use 1 + 2 + 1 =
    // 4 of 5 bytes; 表 would reach 6 and is refused, while b brings the text to exactly 5. A
    // refused character does not stop the ones after it.
    struct Case {
        std::size_t limit;
        const char* typed;
        const char* shown;
    } cases[] = {
        {6, "ソ表ab", "ソ表ab"},  // exactly the limit
        {5, "ソ表ソ", "ソ表"},    // the third character would need bytes 5 and 6
        {5, "aソ表ｱ", "aソ表"},   // full
        {5, "aソｱ表b", "aソｱb"},  // a two-byte character refused, a one-byte one still fits
        {0, "ソ表ソ表ソ表", "ソ表ソ表ソ表"},  // no limit
    };
    for (const Case& c : cases) {
        ControlsDialog dialog;
        fw::EditBox edit;
        ASSERT_TRUE(edit.Attach(dialog.hwnd(), IDC_CT_EDIT));
        edit.SetByteLimit(c.limit);
        // The characters are only queued here; the edit receives them when the queue is drained on
        // the next line.
        PostTyping(edit.hwnd(), c.typed);
        DrainThroughFramework();
        EXPECT_EQ(edit.Text(), c.shown) << c.typed;
        // Read a second time from the window itself, so a wrapper that merely reported a shortened
        // text would fail.
        EXPECT_EQ(GetText(edit.hwnd()), c.shown) << c.typed;
    }
}

TEST(EditBox, SetAndPastedTextIsCutWhereTheSelectionLeavesRoom) {
    ControlsDialog dialog;
    fw::EditBox edit;
    ASSERT_TRUE(edit.Attach(dialog.hwnd(), IDC_CT_EDIT));
    edit.SetByteLimit(6);
    // Set from outside, through the window's own message.
    SetText(edit.hwnd(), "aソ表ソ表");
    // One byte and two characters make 5; the next ソ would end at byte 7, so the sixth byte stays
    // unused.
    EXPECT_EQ(edit.Text(), "aソ表");
    // False tells the caller that something was cut: eight bytes were offered, and three
    // characters, six bytes, are kept.
    EXPECT_FALSE(edit.SetTextCut("表表表表"));
    EXPECT_EQ(edit.Text(), "表表表");
    // Pasting over the middle character: two bytes free, "ソ表" gives one character.
    ASSERT_TRUE(fw::SetClipboardText(dialog.hwnd(), "ソ表"));
    // The selection counts characters, not bytes: 1 to 2 covers the second 表, and the two
    // characters that stay take 4 of the 6 bytes.
    SendMessageW(edit.hwnd(), EM_SETSEL, 1, 2);
    SendMessageW(edit.hwnd(), WM_PASTE, 0, 0);
    EXPECT_EQ(edit.Text(), "表ソ表");
    // Text that arrives past the keyboard and the clipboard (an input
    // method's result) is cut once the edit reports the change.
    SendMessageW(edit.hwnd(), EM_SETSEL, 0, -1);
    // With everything selected the whole limit is free, so three of the four characters remain.
    SendMessageW(edit.hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"ソ表ソ表"));
    EXPECT_EQ(edit.Text(), "ソ表ソ");
    // A shorter limit cuts what is there.
    edit.SetByteLimit(3);
    // One two-byte character fits into three bytes; the odd byte is not filled with half of the
    // next character.
    EXPECT_EQ(edit.Text(), "ソ");
    // Backspace still works when the field is full.
    edit.SetByteLimit(2);
    // The field holds a single character, so position 2 lies past its end and the caret lands
    // behind that character, where Backspace removes it.
    SendMessageW(edit.hwnd(), EM_SETSEL, 2, 2);
    SendMessageW(edit.hwnd(), WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(edit.Text(), "");
}

TEST(ItemLists, ComboAndListKeepTextsAndNumbersInOrder) {
    ControlsDialog dialog;
    fw::ComboBox combo;
    fw::ListBox list;
    ASSERT_TRUE(combo.Attach(dialog.hwnd(), IDC_CT_COMBO));
    ASSERT_TRUE(list.Attach(dialog.hwnd(), IDC_CT_LIST));
    // Both controls are driven through their common base class, so one set of expectations has to
    // hold for each.
    for (fw::ItemListControl* control :
         {static_cast<fw::ItemListControl*>(&combo), static_cast<fw::ItemListControl*>(&list)}) {
        const std::vector<std::string> names = {"ソ表", "国語", "ソ", "能"};
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(control->AddItem(names[i], 100 + static_cast<std::intptr_t>(i)),
                      static_cast<int>(i));
        // Inserting at 1 moves the later items down together with their numbers: 国語 goes to 2, ソ
        // to 3 with 102, and 能 to 4 with 103.
        EXPECT_EQ(control->InsertItem(1, "数学", 7), 1);
        ASSERT_EQ(control->Count(), 5);
        EXPECT_EQ(control->ItemText(0), "ソ表");
        EXPECT_EQ(control->ItemText(1), "数学");
        EXPECT_EQ(control->ItemData(1), 7);
        EXPECT_EQ(control->ItemData(4), 103);
        // Exact bytes: "ソ" is not found as the start of "ソ表".
        EXPECT_EQ(control->FindText("ソ"), 3);
        EXPECT_EQ(control->FindText("ソ表ソ"), fw::ItemListControl::kNone);
        EXPECT_EQ(control->FindData(102), 3);
        // Neither adding nor finding items may select one.
        EXPECT_EQ(control->Selected(), fw::ItemListControl::kNone);
        EXPECT_TRUE(control->Select(2));
        EXPECT_EQ(control->Selected(), 2);
        EXPECT_TRUE(control->DeleteItem(0));
        EXPECT_EQ(control->ItemText(0), "数学");
        // Four items are left, so 9 is out of range and reads as an empty text.
        EXPECT_EQ(control->ItemText(9), "");
        control->Clear();
        EXPECT_EQ(control->Count(), 0);
    }
    // A combo box has a text of its own besides its items; it must be empty as well after Clear.
    EXPECT_EQ(GetText(combo.hwnd()), "");
}

TEST(TreeAndTabs, ItemsKeepTheirTextsNumbersAndPlaces) {
    ControlsDialog dialog;
    fw::TreeView tree;
    fw::TabControl tabs;
    ASSERT_TRUE(tree.Attach(dialog.hwnd(), IDC_CT_TREE));
    ASSERT_TRUE(tabs.Attach(dialog.hwnd(), IDC_CT_TAB));
    HTREEITEM group = tree.AddItem(nullptr, "基礎情報 ソ表", -1);
    HTREEITEM first = tree.AddItem(group, "先生情報", 11, 2);
    HTREEITEM second = tree.AddItem(group, "クラス情報", 12, 3);
    HTREEITEM alone = tree.AddItem(nullptr, "時間割表", 20);
    EXPECT_EQ(tree.Root(), group);
    EXPECT_EQ(tree.FirstChild(group), first);
    EXPECT_EQ(tree.NextSibling(first), second);
    EXPECT_EQ(tree.NextSibling(group), alone);
    EXPECT_EQ(tree.ItemText(group), "基礎情報 ソ表");
    // -1 is an ordinary number for an item and has to be read back unchanged.
    EXPECT_EQ(tree.ItemData(group), -1);
    EXPECT_EQ(tree.ItemData(second), 12);
    // The search goes below the top level: this item is a child of the first group, while the next
    // one is a second root.
    EXPECT_EQ(tree.FindItem("クラス情報"), second);
    EXPECT_EQ(tree.FindItem("時間割表"), alone);
    // The whole text has to match; the start of 時間割表 is not enough.
    EXPECT_EQ(tree.FindItem("時間割"), nullptr);
    EXPECT_TRUE(tree.Select(second));
    EXPECT_EQ(tree.Selected(), second);
    tree.Clear();
    EXPECT_EQ(tree.Root(), nullptr);

    EXPECT_EQ(tabs.AddTab("Kavelo"), 0);
    EXPECT_EQ(tabs.AddTab("印刷 ソ表"), 1);
    EXPECT_EQ(tabs.Count(), 2);
    // The first tab added is the selected one without any call to Select.
    EXPECT_EQ(tabs.Selected(), 0);
    EXPECT_TRUE(tabs.Select(1));
    EXPECT_EQ(tabs.Selected(), 1);
    const RECT page = tabs.PageRect();
    RECT whole{};
    GetWindowRect(tabs.hwnd(), &whole);
    // GetWindowRect gives screen coordinates; they are brought into the dialog's client area so
    // that they can be compared with the page rectangle.
    MapWindowPoints(nullptr, dialog.hwnd(), reinterpret_cast<POINT*>(&whole), 2);
    EXPECT_GT(page.top, whole.top);  // below the tabs
    EXPECT_LE(page.bottom, whole.bottom);
}

TEST(SmallControls, UpDownCheckRadioAndStatusBar) {
    ControlsDialog dialog;
    fw::UpDown spin;
    ASSERT_TRUE(spin.Attach(dialog.hwnd(), IDC_CT_SPIN));
    spin.SetBuddy(GetDlgItem(dialog.hwnd(), IDC_CT_NUMBER));
    spin.SetRange(1, 8);
    spin.SetPosition(6);
    EXPECT_EQ(spin.Position(), 6);
    EXPECT_EQ(GetText(GetDlgItem(dialog.hwnd(), IDC_CT_NUMBER)), "6");
    // The range is 1 to 8, so 12 is held at the upper end.
    spin.SetPosition(12);
    EXPECT_EQ(spin.Position(), 8);
    // The up arrow key on the buddy steps the number.
    spin.SetPosition(3);
    HWND buddy = GetDlgItem(dialog.hwnd(), IDC_CT_NUMBER);
    SendMessageW(buddy, WM_KEYDOWN, VK_UP, 1);
    // Bits 30 and 31 are set as in a real release: the key was down before and is now going up.
    SendMessageW(buddy, WM_KEYUP, VK_UP, static_cast<LPARAM>(1 | (3u << 30)));
    EXPECT_EQ(spin.Position(), 4);
    EXPECT_EQ(GetText(buddy), "4");

    fw::CheckBox check;
    ASSERT_TRUE(check.Attach(dialog.hwnd(), IDC_CT_CHECK));
    EXPECT_FALSE(check.IsChecked());
    ClickButton(check.hwnd());
    EXPECT_TRUE(check.IsChecked());
    check.SetChecked(false);
    EXPECT_FALSE(check.IsChecked());

    fw::RadioGroup days(dialog.hwnd(), IDC_CT_RADIO1, IDC_CT_RADIO3);
    // -1 stands for no checked button. Otherwise the index counts from 0 within the group, so
    // Check(2) means the third button and a click on the second one gives 1.
    EXPECT_EQ(days.Checked(), -1);
    days.Check(2);
    EXPECT_EQ(days.Checked(), 2);
    ClickButton(GetDlgItem(dialog.hwnd(), IDC_CT_RADIO2));
    EXPECT_EQ(days.Checked(), 1);

    fw::StatusBar status;
    ASSERT_TRUE(status.Create(dialog.hwnd(), 9199));
    // The first part ends at x = 120; -1 lets the second run to the right edge of the bar.
    const int edges[] = {120, -1};
    status.SetParts(edges);
    EXPECT_TRUE(status.SetPartText(0, "準備完了 ソ表"));
    EXPECT_TRUE(status.SetPartText(1, "３年１組"));
    EXPECT_EQ(status.PartText(0), "準備完了 ソ表");
    EXPECT_EQ(status.PartText(1), "３年１組");
    status.FollowParent();
    RECT client{};
    GetClientRect(dialog.hwnd(), &client);
    RECT bar{};
    GetWindowRect(status.hwnd(), &bar);
    MapWindowPoints(nullptr, dialog.hwnd(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_GT(status.Height(), 0);
}

TEST(InputMethod, OpensForNamesAndClosesForNumbers) {
    ControlsDialog dialog;
    HWND name = GetDlgItem(dialog.hwnd(), IDC_CT_NAME);
    HWND number = GetDlgItem(dialog.hwnd(), IDC_CT_NUMBER);
    ASSERT_TRUE(fw::SetInputMode(name, fw::InputMode::kJapanese));
    EXPECT_TRUE(fw::IsInputMethodOpen(name));
    ASSERT_TRUE(fw::SetInputMode(number, fw::InputMode::kAlphanumeric));
    EXPECT_FALSE(fw::IsInputMethodOpen(number));
}

TEST(InputMethod, FieldsSwitchItWhenTheyTakeTheFocus) {
    ControlsDialog dialog;
    fw::EditBox name;
    fw::EditBox number;
    ASSERT_TRUE(name.Attach(dialog.hwnd(), IDC_CT_NAME));
    ASSERT_TRUE(number.Attach(dialog.hwnd(), IDC_CT_NUMBER));
    name.SetInputModeOnFocus(fw::InputMode::kJapanese);
    number.SetInputModeOnFocus(fw::InputMode::kAlphanumeric);
    // The second round enters the name field after the number field has closed the input method,
    // so opening is tested from a known closed state.
    for (int round = 0; round < 2; ++round) {
        SetFocus(name.hwnd());
        EXPECT_TRUE(fw::IsInputMethodOpen(name.hwnd())) << round;
        SetFocus(number.hwnd());
        EXPECT_FALSE(fw::IsInputMethodOpen(number.hwnd())) << round;
    }
}

}  // namespace
}  // namespace kvr::uitest
