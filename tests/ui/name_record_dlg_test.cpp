// The name-record dialog through real window messages: it opens editing the
// name, refuses a name of full-width blanks and stays on the name box, and
// stores a name and an abbreviation typed box by box, and shows the longest
// name whole while the caret is at its end.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/tables.h"
#include "master/ui/name_record_dlg.h"
#include "master_model_builder.h"
#include "modal_script.h"
#include "model_fixture.h"
#include "name_record_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

class NameRecordDialog : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        test::AddName("E000000009", "小松湊", "小松");
        g_nameDictModified = 0;
        dialog.position = FindNameDictEntry("E000000009", g_nameDictCount);
        dialog.startBox = 27;  // as the student screen opens it: the name box
    }
    std::string Name() const { return std::string(g_nameDict[dialog.position].name, 10); }
    std::string Abbreviation() const {
        return std::string(g_nameDict[dialog.position].abbreviation, 5);
    }
    HWND Edit() const { return GetDlgItem(shown, IDC_NAME_RECORD_EDIT); }
    void ClickBox(int i) {
        const CanvasRect r = dialog.Box(i).GetRect();
        Click(shown, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // A Tab press as the dialog sees it: the key is down while its messages
    // are handled, as a real key is.
    void PressTab() { PostHeldKey(Edit(), VK_TAB); }
    static void ReleaseTab() { ReleaseHeldKey(VK_TAB); }

    // A script step: the dialog is up, its edit over a box.
    ModalScript::Step Opened() {
        return [this] {
            shown = FindDialog("生徒情報設定");
            return shown != nullptr && IsWindowVisible(Edit());
        };
    }

    master_ui::CNameRecordDlg dialog;
    HWND shown = nullptr;
};

TEST_F(NameRecordDialog, FullWidthBlanksAreRefusedAndTheNameBoxStaysCurrent) {
    std::string opened;
    bool editingAtStart = false;
    bool stillOpen = false;
    bool editingAfter = false;
    int boxAfter = -1;
    ModalScript script({
        Opened(),
        [&] {
            opened = GetText(Edit());
            editingAtStart = dialog.Editing() && dialog.CurrentBox() == 0;
            SetText(Edit(), "　　");
            SendCommand(shown, IDC_NAME_RECORD_REGISTER);
            return true;
        },
        [&] {
            stillOpen = IsWindowVisible(shown) != 0;
            editingAfter = dialog.Editing() && IsWindowVisible(Edit());
            boxAfter = dialog.CurrentBox();
            SendCommand(shown, IDCANCEL);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(opened, "小松湊");
    EXPECT_TRUE(editingAtStart);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "名称の作成に失敗しました。");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(editingAfter);
    EXPECT_EQ(boxAfter, 0);
    EXPECT_EQ(Name(), "小松湊    ");
    EXPECT_EQ(g_nameDictModified, 0);
}

TEST_F(NameRecordDialog, ANameAndAnAbbreviationTypedBoxByBoxAreStored) {
    std::string abbreviationOpened;
    ModalScript script({
        Opened(),
        [&] {
            SetText(Edit(), "小松湊太");
            ClickBox(1);
            return true;
        },
        [&] {
            if (dialog.CurrentBox() != 1) return false;
            abbreviationOpened = GetText(Edit());
            SetText(Edit(), "湊");
            SendCommand(shown, IDC_NAME_RECORD_REGISTER);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(abbreviationOpened, "小");
    EXPECT_EQ(dialog.Box(0).GetText(), "小松湊太");
    EXPECT_EQ(Name(), "小松湊太  ");
    EXPECT_EQ(Abbreviation(), "湊   ");
    EXPECT_EQ(g_nameDictModified, 1);
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(NameRecordDialog, TabPassesFromTheNameToTheAbbreviationWhichStays) {
    int afterFirstTab = -1;
    int afterSecondTab = -1;
    ModalScript script({
        Opened(),
        [&] {
            SetText(Edit(), "小松湊太");
            PressTab();
            return true;
        },
        [&] {
            if (dialog.CurrentBox() != 1 || !dialog.Editing()) return false;
            afterFirstTab = dialog.CurrentBox();
            SetText(Edit(), "湊");
            PressTab();
            return true;
        },
        [&] {
            ReleaseTab();
            afterSecondTab = dialog.Editing() ? dialog.CurrentBox() : -1;
            SendCommand(shown, IDC_NAME_RECORD_REGISTER);
            return true;
        },
    });
    const INT_PTR result = dialog.DoModal(nullptr);
    ReleaseTab();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(afterFirstTab, 1);
    EXPECT_EQ(afterSecondTab, 1);
    EXPECT_EQ(Name(), "小松湊太  ");
    EXPECT_EQ(Abbreviation(), "湊   ");
}

TEST_F(NameRecordDialog, AFullNameShowsItsFirstCharacterWithTheCaretAtItsEnd) {
    int firstX = -1;
    ModalScript script({
        Opened(),
        [&] {
            SetText(Edit(), "小松湊太");
            PostKey(Edit(), VK_END);
            return true;
        },
        [&] {
            firstX = static_cast<short>(LOWORD(SendMessageW(Edit(), EM_POSFROMCHAR, 0, 0)));
            SendCommand(shown, IDCANCEL);
            return true;
        },
    });
    EXPECT_EQ(dialog.DoModal(nullptr), IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    // The box holds the longest name whole: scrolled, the first character
    // would stand left of the edit.
    EXPECT_GE(firstX, 0);
}

}  // namespace
}  // namespace kvr::uitest
