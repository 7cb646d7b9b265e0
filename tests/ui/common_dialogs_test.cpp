// The system's dialogs driven as a user would: found by their window, given
// a Japanese name or folder through messages, closed with their OK button;
// what comes back is the Shift-JIS path. And the clipboard round trips.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <functional>
#include <string>

#include "folder_dialog_driver.h"
#include "framework/centre_window.h"
#include "framework/clipboard.h"
#include "framework/colour_dialog.h"
#include "framework/file_dialog.h"
#include "framework/folder_dialog.h"
#include "framework/font_dialog.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// The common dialogs' own control ids.
constexpr int kFileNameCombo = 0x47c;  // cmb13
constexpr int kFileNameEdit = 0x480;   // edt1

// A visible top-level window that lives as long as the test. The dialogs get it as their owner,
// and the script steps find them through it, whatever their captions are.
class Owner {
  public:
    Owner() {
        window_ =
            CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500,
                            400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~Owner() { DestroyWindow(window_); }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

// The click is posted, not sent, so a script step returns before the dialog acts on it and perhaps
// closes.
void Press(HWND dialog, int button) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// A step that waits for the dialog that owner owns and acts on it.
ModalScript::Step OnOwnedDialog(HWND owner, std::function<void(HWND)> act) {
    // False means that the dialog is not there yet and the step has to be tried again; true means
    // that it is done. The closure holds its own copy of act, since it runs after this function
    // has returned.
    return [owner, act = std::move(act)] {
        HWND dialog = FindOwnedDialog(owner);
        if (dialog == nullptr) return false;
        act(dialog);
        return true;
    };
}

void PressOk(HWND dialog) {
    Press(dialog, IDOK);
}

// A step that waits until the folder dialog owner owns has selected the
// folder named name, and then acts on it.
ModalScript::Step OnFolderSelected(HWND owner, std::string name, std::function<void(HWND)> act) {
    // The name is compared because the dialog can be up before its tree has reached the folder; an
    // OK pressed then could return another one.
    return [owner, name = std::move(name), act = std::move(act)] {
        HWND dialog = FindOwnedDialog(owner);
        if (dialog == nullptr || SelectedFolderName(dialog) != name) return false;
        act(dialog);
        return true;
    };
}

// A folder with a Japanese name (0x5C trail bytes included) in the temporary folder.
std::string MakeFolder(const std::string& name) {
    // GetTempPathW ends its path with a backslash, so the name is appended directly. The result of
    // CreateDirectoryW is not looked at: a folder left by an earlier run is used again.
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::string path = fw::ToSjis(temp) + name;
    CreateDirectoryW(fw::ToWide(path).c_str(), nullptr);
    return path;
}

void MakeFile(const std::string& path) {
    HANDLE file = CreateFileW(fw::ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // A fatal assertion leaves only this function; the calling test goes on after it.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
}

// Types a name into a file dialog's name field and presses OK.
ModalScript::Step EnterFileName(std::string caption, std::string name, bool* seen) {
    // The step writes through seen, so the flag has to outlive the script. It is set once a name
    // field is found, which lets a test tell a dialog that was never reached from one that
    // returned nothing.
    return [caption = std::move(caption), name = std::move(name), seen]() {
        HWND dialog = FindDialog(caption);
        if (dialog == nullptr) return false;
        // The name field is looked for as a combo box first and as a plain edit control after
        // that.
        HWND field = FindControl(dialog, kFileNameCombo);
        if (field == nullptr) field = FindControl(dialog, kFileNameEdit);
        if (field == nullptr) return false;
        *seen = true;
        SetText(field, name);
        PressOk(dialog);
        return true;
    };
}

TEST(FileDialog, OpensAFileWithAJapaneseNameInAJapaneseFolder) {
    Owner owner;
    // In Shift-JIS ソ is 83 5C and 表 is 95 5C: the second byte equals a backslash. Code that
    // searched the path byte by byte would split it inside these characters.
    const std::string folder = MakeFolder("時間割 ソ表");
    const std::string file = folder + "\\データ表.kvt";
    MakeFile(file);
    fw::FileDialogArgs args;
    args.title = "時間割を開く ソ表";
    args.filters = {{"時間割ファイル (*.kvt)", "*.kvt"}, {"すべてのファイル (*.*)", "*.*"}};
    args.folder = folder;
    bool seen = false;
    ModalScript script({EnterFileName(args.title, "データ表.kvt", &seen)});
    const auto chosen = fw::ChooseFileToOpen(owner.get(), args);
    EXPECT_TRUE(seen);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, file);
    DeleteFileW(fw::ToWide(file).c_str());
}

TEST(FileDialog, SaveAddsTheExtensionAndCancelGivesNothing) {
    Owner owner;
    const std::string folder = MakeFolder("保存先 ソ表");
    fw::FileDialogArgs args;
    args.title = "名前を付けて保存 ソ表";
    args.filters = {{"時間割ファイル (*.kvt)", "*.kvt"}};
    args.folder = folder;
    args.defaultExtension = "kvt";
    bool seen = false;
    {
        // The name is typed without an extension, so the .kvt of the result can only come from
        // defaultExtension. The block ends this script before the next one starts.
        ModalScript script({EnterFileName(args.title, "新しい表", &seen)});
        const auto chosen = fw::ChooseFileToSave(owner.get(), args);
        EXPECT_TRUE(seen);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, folder + "\\新しい表.kvt");
    }
    ModalScript cancel({OnOwnedDialog(owner.get(), [](HWND dialog) { Press(dialog, IDCANCEL); })});
    EXPECT_FALSE(fw::ChooseFileToSave(owner.get(), args).has_value());
}

TEST(FolderDialog, ReturnsTheJapaneseFolderItOpenedOnOrWasMovedTo) {
    Owner owner;
    const std::string start = MakeFolder("学校 ソ表");
    const std::string other = MakeFolder("能力 十表");
    {
        // OK is pressed without touching the tree, so the result shows that the dialog opened on
        // the start folder.
        ModalScript script({OnFolderSelected(owner.get(), "学校 ソ表", PressOk)});
        const auto chosen = fw::ChooseFolder(owner.get(), "データのフォルダー ソ表", start);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, start);
    }
    const std::wstring otherWide = fw::ToWide(other);
    // Two steps, because the move has to take effect before OK is pressed: the first selects the
    // other folder, the second waits until the tree reports its name. The first captures otherWide
    // by reference, so that string is declared before the script.
    ModalScript script({OnFolderSelected(owner.get(), "学校 ソ表",
                                         [&](HWND dialog) {
                                             // TRUE in wParam says that lParam is a path string
                                             // and not an item id list.
                                             SendMessageW(
                                                 dialog, BFFM_SETSELECTIONW, TRUE,
                                                 reinterpret_cast<LPARAM>(otherWide.c_str()));
                                         }),
                        OnFolderSelected(owner.get(), "能力 十表", PressOk)});
    const auto chosen = fw::ChooseFolder(owner.get(), "データのフォルダー ソ表", start);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, other);
}

TEST(ColourAndFontDialogs, GiveWhatWasChosen) {
    Owner owner;
    {
        // OK without a change has to give back the colour the dialog was opened with.
        ModalScript script({OnOwnedDialog(owner.get(), PressOk)});
        const auto colour = fw::ChooseColour(owner.get(), RGB(200, 120, 40));
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, RGB(200, 120, 40));
    }
    {
        // The red, green and blue fields of the colour dialog.
        ModalScript script({OnOwnedDialog(owner.get(), [](HWND dialog) {
            SetText(GetDlgItem(dialog, 706), "10");
            SetText(GetDlgItem(dialog, 707), "20");
            SetText(GetDlgItem(dialog, 708), "30");
            PressOk(dialog);
        })});
        const auto colour = fw::ChooseColour(owner.get(), RGB(200, 120, 40));
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, RGB(10, 20, 30));
    }
    {
        ModalScript script(
            {OnOwnedDialog(owner.get(), [](HWND dialog) { Press(dialog, IDCANCEL); })});
        EXPECT_FALSE(fw::ChooseColour(owner.get(), RGB(1, 2, 3)).has_value());
    }
    ModalScript script({OnOwnedDialog(owner.get(), PressOk)});
    fw::FontChoice current;
    current.face = "ＭＳ ゴシック";
    current.points = 12;
    const auto font = fw::ChooseFontSjis(owner.get(), current);
    ASSERT_TRUE(font.has_value());
    // The face is only required to be non-empty, since the installed fonts decide which one the
    // dialog settles on; the size has to come back exactly.
    EXPECT_FALSE(font->face.empty());
    EXPECT_EQ(font->points, 12);
}

TEST(Clipboard, JapaneseTextRoundTripsAsUnicode) {
    Owner owner;
    // Mixes full-width text, half-width katakana, a tab, a line end, a real backslash and
    // characters whose trail byte is 5C.
    const std::string text = "３年ソ組\t表十郎\r\n能勢 ｱｲｳ \\ end";
    ASSERT_TRUE(fw::SetClipboardText(owner.get(), text));
    EXPECT_EQ(fw::GetClipboardText(owner.get()), text);
    // Another program reads it as Unicode text.
    ASSERT_TRUE(OpenClipboard(owner.get()));
    // The handle belongs to the clipboard: it is unlocked after reading but must not be freed.
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(data))),
              L"３年ソ組\t表十郎\r\n能勢 ｱｲｳ \\ end");
    GlobalUnlock(data);
    CloseClipboard();
    // A bitmap that cannot be copied leaves the clipboard as it was.
    EXPECT_FALSE(fw::SetClipboardBitmap(owner.get(), nullptr));
    EXPECT_EQ(fw::GetClipboardText(owner.get()), text);
}

TEST(Clipboard, BitmapRoundTripsPixelForPixel) {
    Owner owner;
    HDC screen = GetDC(nullptr);
    fw::Bitmap picture(CreateCompatibleBitmap(screen, 3, 2));
    const COLORREF colours[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                    {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 64, 32)}};
    {
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, picture.get());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) SetPixel(memory, x, y, colours[y][x]);
        // A bitmap can be selected into only one device context at a time, so it is taken out
        // before the clipboard code gets it.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    ASSERT_TRUE(fw::SetClipboardBitmap(owner.get(), picture.get()));
    fw::Bitmap back = fw::GetClipboardBitmap(owner.get());
    ASSERT_TRUE(back);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, back.get());
    // The comparison is exact and needs a screen format with eight bits per channel; with five, a
    // value such as 128 would come back slightly changed.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(GetPixel(memory, x, y), colours[y][x]) << x << "," << y;
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // The text is gone with the new contents.
    EXPECT_EQ(fw::GetClipboardText(owner.get()), "");
}

TEST(CentreOnOwner, ADialogStandsInTheMiddleOfItsOwnerAndOnTheScreen) {
    Owner owner;
    SetWindowPos(owner.get(), nullptr, 100, 100, 500, 400, SWP_NOZORDER);
    HWND popup = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                 owner.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
    fw::CentreOnOwner(popup);
    RECT rect{};
    GetWindowRect(popup, &rect);
    // With the owner at 100,100 and 500 by 400 in size, a 200 by 100 popup belongs at 100 + 150 =
    // 250 in both directions.
    EXPECT_EQ(rect.left, 100 + (500 - 200) / 2);
    EXPECT_EQ(rect.top, 100 + (400 - 100) / 2);
    // An owner near the screen's corner: the dialog stays inside the screen.
    SetWindowPos(owner.get(), nullptr, -150, -150, 200, 200, SWP_NOZORDER);
    // Plain centring would give left -150 + (200 - 200) / 2 = -150 and top -150 + (200 - 100) / 2
    // = -100, both off the screen, so the position has to be moved inside.
    fw::CentreOnOwner(popup);
    GetWindowRect(popup, &rect);
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    DestroyWindow(popup);
}

}  // namespace
}  // namespace kvr::uitest
