// The application's printer under the main frame: the set-up command shows
// the run's printer and its choice shapes the next page; a screen's printer
// handed over replaces only what it replaces.
#include <gtest/gtest.h>
#include <windows.h>

#include <dlgs.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "display/ui/list_job.h"
#include "display/ui/print_commands.h"
#include "display/ui/printer_metrics.h"
#include "frame_fixture.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Drives the modal printer dialog and the message boxes from scripts set up before the call that
// opens them, since that call does not return until its box is answered. The printer is shared by
// the whole process, so the fixture clears it before and after each test. One group of tests
// checks a choice by measuring the page printed next; the other takes the default printer out of
// the registry and expects each entry point to refuse with a message. The dialog search passes its
// result through the global below.
HWND g_found = nullptr;

BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // Message boxes share the class #32770, so the printer combo cmb1 is what tells the set-up
    // dialog from them.
    if (std::wcscmp(name, L"#32770") == 0 && IsWindowVisible(window) &&
        GetDlgItem(window, cmb1) != nullptr) {
        g_found = window;
        return FALSE;
    }
    return TRUE;
}

// Finds windows of the calling thread only, so it must run on the thread that shows the dialog.
// The reset keeps a handle from an earlier search from being returned when nothing matches.
HWND ThreadDialog() {
    g_found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleDialog, 0);
    return g_found;
}

class PrinterSetup : public FrameTest {
  protected:
    void SetUp() override {
        KVR_NEED_PDF_PRINTER();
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
        // The length leaves out the terminating null: 255 characters still fit the 256 of the
        // buffer. With no selection the index is negative and the text stays empty, which fails
        // the name check below.
        if (chosen >= 0 && SendMessageW(combo, CB_GETLBTEXTLEN, chosen, 0) < 256) {
            SendMessageW(combo, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text));
        }
        listed = fw::ToSjis(text);
        ClickButton(GetDlgItem(dialog, rad2));
        // Posted, not sent, so this step returns before the dialog acts on OK and closes.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        return true;
    }});
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(listed, std::getenv("KVR_PRINTER"));
    EXPECT_EQ(fw::ApplicationPrinter().DeviceName(), std::getenv("KVR_PRINTER"));
    const SIZE page = NextPrinterPage();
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
    // The names handle passed in is the one the printer already held, so replacing must not free
    // it; GlobalSize gives 0 for a freed handle.
    EXPECT_NE(GlobalSize(names), 0u);
    EXPECT_EQ(printer.DeviceName(), std::getenv("KVR_PRINTER"));
    const SIZE page = NextPrinterPage();
    // A3 is 297 by 420 mm; in tenths of a millimetre and turned to landscape that is 4200 wide and
    // 2970 high, with 2 mm allowed either way.
    EXPECT_NEAR(page.cx, 4200, 20);
    EXPECT_NEAR(page.cy, 2970, 20);
}

// Without a default printer the prefix's "Device" setting is gone for the
// test's time.
class NoPrinter : public PrinterSetup {
  protected:
    void SetUp() override {
        PrinterSetup::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the user's
        // setting would be deleted for a test that never runs.
        if (IsSkipped()) return;
        RegOpenKeyExW(HKEY_CURRENT_USER, kWindowsKey, 0, KEY_ALL_ACCESS, &key_);
        DWORD size = sizeof device_;
        RegQueryValueExW(key_, L"Device", nullptr, nullptr, reinterpret_cast<BYTE*>(device_),
                         &size);
        RegDeleteValueW(key_, L"Device");
    }
    void TearDown() override {
        // TearDown runs after a skip too, and key_ is then still null because the registry was not
        // touched.
        if (key_ != nullptr) {
            // The size is in bytes and counts the terminating null: a value of 10 characters is
            // written as 22 bytes.
            RegSetValueExW(key_, L"Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device_),
                           static_cast<DWORD>((std::wcslen(device_) + 1) * sizeof(wchar_t)));
            RegCloseKey(key_);
        }
        PrinterSetup::TearDown();
    }

  private:
    static constexpr const wchar_t* kWindowsKey =
        L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    HKEY key_ = nullptr;
    wchar_t device_[512] = {};
};

TEST_F(NoPrinter, SetUpListJobAndMetricsSayThereIsNone) {
    // Removing the setting may not be enough where a printer is found by another way; the refusals
    // below could not be seen then.
    if (fw::ApplicationPrinter().EnsureDefaults()) GTEST_SKIP() << "a printer is still found";
    SeenBox setup;
    {
        ModalScript script({AnswerAnyBox(IDOK, &setup)});
        Command(ID_FILE_PRINT_SETUP);
    }
    EXPECT_EQ(setup.text, "プリンタが利用できません。");

    SeenBox driver;
    {
        ModalScript script({AnswerAnyBox(IDOK, &driver)});
        EXPECT_EQ(display::HasDefaultPrinter(1), 0);
    }
    EXPECT_EQ(driver.text, "プリンタドライバが見つかりませんでした。");
    // The same answer with 0 must come without a box, as no script is waiting here to close one.
    EXPECT_EQ(display::HasDefaultPrinter(0), 0);

    // An arbitrary marker: a refused read must leave the stored resolution as it was.
    display::g_printerDpiX = 7;
    SeenBox metrics;
    {
        ModalScript script({AnswerAnyBox(IDOK, &metrics)});
        EXPECT_EQ(display::ReadPrinterMetricsForPaper(nullptr, display::PaperRecord{}), 0);
    }
    EXPECT_EQ(metrics.text, "プリンタが利用できません。");
    EXPECT_EQ(display::g_printerDpiX, 7) << "nothing changes";

    // The print run and the preview of a screen.
    struct Page final : fw::Printable {
        // The view agrees to print one page, so a refusal can only come from the missing printer.
        bool OnPreparePrinting(fw::PrintInfo& info) override {
            info.maxPage = 1;
            return true;
        }
        void OnPrint(HDC, fw::PrintInfo&) override {}
    } view;
    fw::CommandTarget target;
    display::PrintCommands commands(target, view, frame->hwnd(), L"page");
    for (int id : {display::kPrintCommand, display::kPrintPreviewCommand}) {
        SeenBox seen;
        {
            ModalScript script({AnswerAnyBox(IDOK, &seen)});
            target.ExecuteCommand(id);
        }
        EXPECT_EQ(seen.text, "プリンタが利用できません。") << id;
    }
    EXPECT_FALSE(commands.PreviewWindow().IsOpen());

    SeenBox job;
    display::ListJob list;
    HWND owner = frame->hwnd();
    {
        ModalScript script({AnswerAnyBox(IDOK, &job)});
        EXPECT_EQ(display::BeginListOutput(list, owner, 1, 1), 0);
    }
    EXPECT_EQ(job.text, "プリンタが利用できません。");
    EXPECT_TRUE(IsWindowEnabled(owner));
    // Ending a job that never began must not leave the owner window disabled.
    display::EndListOutput(list, owner);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
}  // namespace kvr::uitest
