// Moving a record in and out of a dialog: values shown, values stored, and a
// value out of range that shows its message, keeps the focus on its field
// and leaves the whole record as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "controls_dialog.h"
#include "framework/dialog_data.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Binds a plain record to the controls of a test dialog and moves it both ways: Load fills the
// controls from the record, Save reads them back. The fixture registers one binding per field in
// SetUp, with the range, length limit and message where the field has them. SaveSeeing runs Save
// together with a script that answers a message box, and the tests then compare both the controls
// and the record.
constexpr char kDialogDataCaption[] = "学校情報 ソ表";
constexpr char kPeriodsMessage[] = "時限数は１～８の範囲で入力してください。";
constexpr char kNameMessage[] = "学校名を入力してください。";

// The defaults are also what the tests expect of an untouched record, so a change here needs the
// same change in their literals. firstDay counts from 0 within its radio group: 1 checks the
// second button.
struct School {
    std::int32_t periods = 6;
    std::string name = "第十中学校";
    std::int32_t saturday = 0;
    std::int32_t firstDay = 1;
    std::int32_t kind = 0;
};

class DataDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        HWND combo = GetDlgItem(dialog.hwnd(), IDC_CT_COMBO);
        // The entries must be there before Load, because a combo box without entries cannot take a
        // selection.
        for (const wchar_t* item : {L"中学校", L"高等学校"})
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        // Both limits belong to the range: 8 is stored, 0 and 9 are refused.
        data.Number(IDC_CT_NUMBER, school.periods, 1, 8, kPeriodsMessage);
        data.Text(IDC_CT_NAME, school.name, 10, kNameMessage);
        data.Check(IDC_CT_CHECK, school.saturday);
        data.Radio(IDC_CT_RADIO1, IDC_CT_RADIO3, school.firstDay);
        data.Choice(IDC_CT_COMBO, school.kind);
    }

    HWND Field(int id) const { return GetDlgItem(dialog.hwnd(), id); }

    // Save while the script answers the message box it expects (or none).
    bool SaveSeeing(SeenBox* seen) {
        // The script has to exist before Save is called: a message box holds Save up until it is
        // answered.
        ModalScript script({AnswerBox(kDialogDataCaption, IDOK, seen)});
        const bool saved = data.Save();
        DrainThroughFramework();
        return saved;
    }

    // The order of these members matters: data is initialised last because it takes the window
    // handle of dialog.
    ControlsDialog dialog;
    School school;
    fw::DialogData data{dialog.hwnd(), kDialogDataCaption};
};

TEST_F(DataDialog, LoadShowsTheRecordAndSaveStoresWhatWasEntered) {
    data.Load();
    EXPECT_EQ(GetText(Field(IDC_CT_NUMBER)), "6");
    EXPECT_EQ(GetText(Field(IDC_CT_NAME)), "第十中学校");
    EXPECT_EQ(IsDlgButtonChecked(dialog.hwnd(), IDC_CT_CHECK), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.hwnd(), IDC_CT_RADIO2), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Field(IDC_CT_COMBO), CB_GETCURSEL, 0, 0), 0);

    SetText(Field(IDC_CT_NUMBER), " 8 ");
    SetText(Field(IDC_CT_NAME), "表ソ表ソ表ソ");  // 12 bytes: cut to 10 at a boundary
    ClickButton(Field(IDC_CT_CHECK));
    ClickButton(Field(IDC_CT_RADIO3));
    SendMessageW(Field(IDC_CT_COMBO), CB_SETCURSEL, 1, 0);
    SeenBox seen;
    EXPECT_TRUE(SaveSeeing(&seen));
    EXPECT_FALSE(seen.found);
    EXPECT_EQ(school.periods, 8);
    EXPECT_EQ(school.name, "表ソ表ソ表");
    EXPECT_EQ(school.saturday, 1);
    EXPECT_EQ(school.firstDay, 2);
    EXPECT_EQ(school.kind, 1);
}

TEST_F(DataDialog, AValueOutOfRangeShowsItsMessageAndChangesNothing) {
    // Both sides of the range, a sign, an empty field, text with no digits or with a letter after
    // them, a full-width digit, and a number too large for 32 bits.
    const char* bad[] = {"9", "0", "-1", "", "abc", "3x", "９", "99999999999"};
    for (const char* text : bad) {
        // Loading again on each pass clears the check box, so the click below sets it every time
        // instead of undoing the last pass.
        data.Load();
        // The name is good, but nothing is stored while another field is wrong.
        SetText(Field(IDC_CT_NAME), "新しい名前");
        ClickButton(Field(IDC_CT_CHECK));
        SetText(Field(IDC_CT_NUMBER), text);
        // The focus starts on another field, so finding it on the number afterwards shows that
        // Save moved it.
        SetFocus(Field(IDC_CT_NAME));
        SeenBox seen;
        EXPECT_FALSE(SaveSeeing(&seen)) << text;
        EXPECT_TRUE(seen.found) << text;
        EXPECT_EQ(seen.text, kPeriodsMessage) << text;
        EXPECT_EQ(GetFocus(), Field(IDC_CT_NUMBER)) << text;
        // Starting at 1 makes the check below fail if the message writes nothing, even for the
        // empty text, whose selection is 0 to 0.
        DWORD start = 1;
        DWORD end = 0;
        SendMessageW(Field(IDC_CT_NUMBER), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << text;
        EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthW(Field(IDC_CT_NUMBER)))) << text;
        EXPECT_EQ(school.periods, 6) << text;
        EXPECT_EQ(school.name, "第十中学校") << text;
        EXPECT_EQ(school.saturday, 0) << text;
    }
}

TEST_F(DataDialog, AnEmptyNameShowsItsOwnMessage) {
    data.Load();
    SetText(Field(IDC_CT_NAME), "");
    SeenBox seen;
    EXPECT_FALSE(SaveSeeing(&seen));
    EXPECT_EQ(seen.text, kNameMessage);
    EXPECT_EQ(GetFocus(), Field(IDC_CT_NAME));
    EXPECT_EQ(school.name, "第十中学校");
}

}  // namespace
}  // namespace kvr::uitest
