// The application's printer under the main frame: the set-up command shows
// the run's printer and its choice shapes the next page; a screen's printer
// handed over replaces only what it replaces.
#include <gtest/gtest.h>
#include <windows.h>

#include <dlgs.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame_fixture.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

HWND g_found = nullptr;

BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window) &&
        GetDlgItem(window, cmb1) != nullptr) {
        g_found = window;
        return FALSE;
    }
    return TRUE;
}

HWND ThreadDialog() {
    g_found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleDialog, 0);
    return g_found;
}

// The page a device context of the application's printer gets.
SIZE NextPage() {
    HDC dc = fw::ApplicationPrinter().CreateDc({});
    SIZE size{};
    if (dc != nullptr) {
        size.cx = GetDeviceCaps(dc, PHYSICALWIDTH) * 254 / GetDeviceCaps(dc, LOGPIXELSX);
        size.cy = GetDeviceCaps(dc, PHYSICALHEIGHT) * 254 / GetDeviceCaps(dc, LOGPIXELSY);
        DeleteDC(dc);
    }
    return size;  // tenths of a millimetre
}

class PrinterSetup : public FrameTest {
  protected:
    void SetUp() override {
        if (std::getenv("KVR_PRINTER") == nullptr) GTEST_SKIP() << "no test print server";
        FrameTest::SetUp();
        fw::ApplicationPrinter().Clear();
    }
    void TearDown() override {
        fw::ApplicationPrinter().Clear();
        FrameTest::TearDown();
    }
};

TEST_F(PrinterSetup, ListsTheRunsPrinterAndLandscapeShapesTheNextPage) {
    std::string listed;
    ModalScript script({[&] {
        HWND dialog = ThreadDialog();
        if (dialog == nullptr) return false;
        HWND combo = GetDlgItem(dialog, cmb1);
        const LRESULT chosen = SendMessageW(combo, CB_GETCURSEL, 0, 0);
        wchar_t text[256] = {};
        if (chosen >= 0 && SendMessageW(combo, CB_GETLBTEXTLEN, chosen, 0) < 256) {
            SendMessageW(combo, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text));
        }
        listed = fw::ToSjis(text);
        ClickButton(GetDlgItem(dialog, rad2));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }});
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(listed, std::getenv("KVR_PRINTER"));
    EXPECT_EQ(fw::ApplicationPrinter().DeviceName(), std::getenv("KVR_PRINTER"));
    const SIZE page = NextPage();
    EXPECT_GT(page.cx, page.cy);
}

TEST_F(PrinterSetup, UsePrinterWithA3LandscapeShapesTheNextPageAndKeepsTheNames) {
    fw::Printer& printer = fw::ApplicationPrinter();
    ASSERT_TRUE(printer.EnsureDefaults());
    fw::PaperChoice a3;
    a3.orientation = DMORIENT_LANDSCAPE;
    a3.paperSize = DMPAPER_A3;
    const std::string bytes = printer.DevModeBytes(a3);
    ASSERT_FALSE(bytes.empty());
    HGLOBAL mode = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(mode), bytes.data(), bytes.size());
    GlobalUnlock(mode);
    // A screen hands back the names it was given with a mode of its own.
    HGLOBAL names = printer.Names();
    app->UsePrinter(names, mode);
    EXPECT_NE(GlobalSize(names), 0u);
    EXPECT_EQ(printer.DeviceName(), std::getenv("KVR_PRINTER"));
    const SIZE page = NextPage();
    EXPECT_NEAR(page.cx, 4200, 20);
    EXPECT_NEAR(page.cy, 2970, 20);
}

}  // namespace
}  // namespace kvr::uitest
