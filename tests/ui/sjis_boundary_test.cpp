// Shift-JIS crosses into Win32 and back unchanged, on whatever locale Wine runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/sjis_text.h"
#include "framework/window_text.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// "ソ" and "表" end in 0x5C, the byte a naive conversion takes for '\'.
const std::string kCaption = "時間割作成システム ソ表";

// Owns a visible top-level window for the length of one test; a child made under it is destroyed
// along with it.
class TopWindow {
  public:
    TopWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400,
                                  200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~TopWindow() {
        // The handle may already be dead here: WM_CLOSE makes the default window procedure destroy
        // the window before the test ends.
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

TEST(SjisBoundary, ConvertsBothWays) {
    const std::wstring wide = fw::ToWide(kCaption);
    // Escapes spell out the UTF-16 units, so the expected value does not pass through the
    // conversion under test.
    EXPECT_EQ(wide, L"\u6642\u9593\u5272\u4F5C\u6210\u30B7\u30B9\u30C6\u30E0 \u30BD\u8868");
    EXPECT_EQ(fw::ToSjis(wide), kCaption);
    EXPECT_EQ(fw::ToWide(""), L"");
}

TEST(SjisBoundary, WindowFoundByItsShiftJisCaption) {
    TopWindow top;
    ASSERT_NE(top.get(), nullptr);
    ASSERT_TRUE(fw::SetWindowTextSjis(top.get(), kCaption));
    EXPECT_EQ(WaitForWindow(kCaption, 2000), top.get());
    EXPECT_EQ(GetText(top.get()), kCaption);
    EXPECT_EQ(fw::GetWindowTextSjis(top.get()), kCaption);
    // The caption without its last three characters finds nothing, though the window is still
    // open.
    EXPECT_EQ(FindTopWindow("時間割作成システム"), nullptr) << "captions match exactly";
}

TEST(SjisBoundary, EditControlKeepsTheBytes) {
    TopWindow top;
    // For a WS_CHILD window the menu argument carries the control id, here the 100 that
    // FindControl looks up.
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 24, top.get(),
                                reinterpret_cast<HMENU>(100), GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(SetText(edit, kCaption));
    EXPECT_EQ(FindControl(top.get(), 100), edit);
    EXPECT_EQ(GetText(edit), kCaption);
}

TEST(SjisBoundary, ResourceStringsComeBackAsShiftJis) {
    EXPECT_EQ(fw::LoadStringSjis(GetModuleHandleW(nullptr), 101), kCaption);
    EXPECT_EQ(fw::LoadStringSjis(GetModuleHandleW(nullptr), 999), "");
}

TEST(SjisBoundary, WaitForCloseSeesTheWindowGo) {
    TopWindow top;
    // Posted, not sent: the window goes only once this thread dispatches the message, which has to
    // happen during the wait.
    PostMessageW(top.get(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitForClose(top.get(), 2000));
    // The desktop window stays open, so this wait runs out and gives false.
    EXPECT_FALSE(WaitForClose(GetDesktopWindow(), 100));
}

TEST(SjisBoundary, WindowPictureIsAPng) {
    TopWindow top;
    fw::SetWindowTextSjis(top.get(), kCaption);
    DrainMessages();
    const std::string path = "sjis_boundary_window.png";
    ASSERT_TRUE(SaveWindowPng(top.get(), path));
    // Binary mode matters: a PNG signature holds CR LF and 0x1A, which text mode would merge or
    // take as the end, giving fewer than 8 bytes.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    EXPECT_EQ(signature[0], 0x89);
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
}

}  // namespace
}  // namespace kvr::uitest
