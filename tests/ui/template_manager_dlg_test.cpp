// The template manager as a sheet screen opens it: a picture and a tooltip
// per template, the pages counted, a page out of range refused, the
// standard template kept and a user template deleted, the file's margins
// back after closing, and the pages printed on the template's paper.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/data_paths.h"
#include "data/model_fixture.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/ui/sheet_print_dialogs.h"
#include "framework/gdi_canvas.h"
#include "framework/gdi_making.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "layout/template_fixture.h"
#include "layout/template_list.h"
#include "layout/ui/template_manager_dlg.h"
#include "modal_script.h"
#include "painted_text.h"
#include "print_format_ids.h"
#include "print_pdf.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Shared by the script steps, the press helper and the rectangle lambdas. FindManager sets it, so
// that step has to come first in every script; the steps after it use the handle without checking
// it.
HWND g_manager = nullptr;

bool FindManager() {
    g_manager = FindDialog("書式テンプレート管理");
    return g_manager != nullptr;
}

// Posts the click instead of sending it, so the step returns before the dialog acts on it. A sent
// press that opens a message box would not return until the box closed, leaving the step stuck.
// The effect of a press can therefore only be looked at in a later step.
void PressTemplate(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Finds the thread's tooltip window by its class name, then asks it for the text kept for one
// button. With no tooltip window, or no text for that button, the result is an empty string.
std::string TipOf(HWND dialog, int id) {
    HWND tips = nullptr;
    // The manager's tooltip window belongs to it.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == TOOLTIPS_CLASSW) {
                *reinterpret_cast<HWND*>(found) = window;
                // Ends the enumeration at the first tooltip window. The lambda captures nothing so
                // that it can serve as a Windows callback, which is why the handle goes back
                // through the LPARAM.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    if (tips == nullptr) return {};
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    // The control uses cbSize to tell which form of the structure it was given, so it must be set
    // before the message.
    tool.cbSize = sizeof(tool);
    tool.hwnd = dialog;
    // A tool is looked up by the pair hwnd and uId. The button's window handle serves as uId here,
    // which matches only a tip registered by window handle and not by a number.
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, id));
    tool.lpszText = text;
    // The 1024 is the size of the text buffer in characters and must change together with it.
    SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return fw::ToSjis(text);
}

// The manager as the all-classes sheet opens it on its standard template.
void OpenOnTheStandardTemplate() {
    display::TemplateManagerRequest request;
    request.templateFileName = "KVRPRN1-000.DAT";
    display::OpenTemplateManager(request);
}

// Gives each test a temporary folder with a standard and a user template, and seven classes all
// switched on. The program reads these through globals, so the fixture saves the old values, puts
// its own in place and restores them afterwards.
class TemplateManagerDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before the globals are saved, so TearDown gives back the state as it was after this
        // reset.
        test::ResetModelSettings();
        fw::ApplicationPrinter().Clear();
        savedBase_ = g_baseDir;
        g_baseDir = folder.path();
        savedFlags_ = g_rowFlagArrays[5];
        savedLength_ = g_rowFlagLengths[5];
        savedClasses_ = g_classCount;
        flags_.assign(7, 1);
        // The global keeps a raw pointer into flags_. Assigning or resizing the vector later in a
        // test could move its storage and leave the pointer dangling, and the length and class
        // count below must agree with its seven elements.
        g_rowFlagArrays[5] = flags_.data();
        g_rowFlagLengths[5] = 7;
        g_classCount = 7;
        Write("KVRPRN1-000", TEMPLATE_TYPE_STANDARD, "標準");
        Write("KVRPRN1-001", TEMPLATE_TYPE_USER, "学級用");
    }
    // Runs before the fixture's members are destroyed, so the globals no longer point at flags_ or
    // name the temporary folder when those go away.
    void TearDown() override {
        g_rowFlagArrays[5] = savedFlags_;
        g_rowFlagLengths[5] = savedLength_;
        g_classCount = savedClasses_;
        g_baseDir = savedBase_;
        fw::ApplicationPrinter().Clear();
    }
    void Write(const std::string& base, int type, const std::string& title) {
        test::WriteAllClassesTemplate(folder.path(), base, type, title);
    }
    // The manager as a sheet screen of all classes opens it.
    void Prepare(layout_ui::CPrintTemplateManagerDlg& manager, const std::string& name) {
        // For tests that build the manager themselves and so must give it the folder, kind and
        // file name before DoModal. Callers pass the name both with and without ".DAT".
        manager.folder = folder.path();
        manager.SetSheetKind(501, 0);
        manager.SetTemplateFileName(name);
    }

    test::TempFolder folder;
    std::vector<int> flags_;

  private:
    std::string savedBase_;
    int* savedFlags_ = nullptr;
    int savedLength_ = 0;
    int savedClasses_ = 0;
};

TEST_F(TemplateManagerDialog, ShowsEachTemplateCountsPagesAndRefusesAPageOutOfRange) {
    KVR_NEED_PDF_PRINTER();
    // Each flag starts at the opposite of what is expected, so a script step that never ran makes
    // the test fail instead of passing unnoticed.
    bool firstHasImage = false, secondEnabled = false, thirdEnabled = true;
    std::string tip, pages, title;
    SeenBox refusal;
    ModalScript script({
        FindManager,
        [&] {
            firstHasImage = SendMessageW(GetDlgItem(g_manager, IDC_TM_TEMPLATE_1), BM_GETIMAGE,
                                         IMAGE_BITMAP, 0) != 0;
            secondEnabled = IsWindowEnabled(GetDlgItem(g_manager, IDC_TM_TEMPLATE_1 + 1));
            // SetUp wrote two templates, so the third button has nothing to show and should be
            // disabled.
            thirdEnabled = IsWindowEnabled(GetDlgItem(g_manager, IDC_TM_TEMPLATE_1 + 2));
            tip = TipOf(g_manager, IDC_TM_TEMPLATE_1);
            pages = GetText(GetDlgItem(g_manager, IDC_TM_PAGES));
            title = GetText(GetDlgItem(g_manager, IDC_TM_TITLE));
            // Zero lies just below the valid range of 1 to 9. The press that follows should bring
            // up the refusal box, which the next step answers.
            SetText(GetDlgItem(g_manager, IDC_TM_PAGE), "0");
            PressTemplate(g_manager, IDC_TM_SHOW);
            return true;
        },
        AnswerAnyBox(IDOK, &refusal),
        [&] {
            PressTemplate(g_manager, IDCANCEL);
            return true;
        },
    });
    display::TemplateManagerRequest request;
    request.templateFileName = "KVRPRN1-000.DAT";
    // Blocks until the dialog closes, so the script has to exist already. Cancelling still yields
    // a choice, holding the name the manager was opened with.
    const std::optional<display::ManagerChoice> chosen = display::OpenTemplateManager(request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->fileName, "KVRPRN1-000.DAT");
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(firstHasImage);
    EXPECT_TRUE(secondEnabled);
    EXPECT_FALSE(thirdEnabled);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the paper lines must come first and the rest of the tip is left open.
    EXPECT_EQ(tip.rfind("用紙サイズ : A4\n用紙向き : 縦", 0), 0u) << tip;
    EXPECT_EQ(pages, "/9");
    EXPECT_EQ(title, "標準");
    EXPECT_EQ(refusal.text, "ページ番号は、1～9の値を指定してください。");
}

// 拡大 shows the zoom bars (0-10); each moves the third shown; another page
// starts from the top left; 縮小 hides them again.
TEST_F(TemplateManagerDialog, ZoomBarsMoveTheThirdShownAndGoWithTheZoom) {
    KVR_NEED_PDF_PRINTER();
    bool hiddenAtFirst = false, shownZoomed = false, hiddenAfter = false;
    int rangeMax = -1, afterScroll = -1, afterPage = -1;
    // Reads g_manager when called, not when created, so it can be defined before the window is
    // found.
    auto bar = [](int id) { return GetDlgItem(g_manager, id); };
    ModalScript script({
        FindManager,
        [&] {
            hiddenAtFirst = !IsWindowVisible(bar(IDC_TM_ZOOM_VSCROLL)) &&
                            !IsWindowVisible(bar(IDC_TM_ZOOM_HSCROLL));
            PressTemplate(g_manager, IDC_TM_ZOOM);
            return true;
        },
        [&] {
            shownZoomed = IsWindowVisible(bar(IDC_TM_ZOOM_VSCROLL)) &&
                          IsWindowVisible(bar(IDC_TM_ZOOM_HSCROLL));
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE;
            GetScrollInfo(bar(IDC_TM_ZOOM_HSCROLL), SB_CTL, &info);
            rangeMax = info.nMax;
            // Sent, not posted, so the position can be read straight after. Two single steps from
            // 0 should give 2.
            SendMessageW(g_manager, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                         reinterpret_cast<LPARAM>(bar(IDC_TM_ZOOM_HSCROLL)));
            SendMessageW(g_manager, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0),
                         reinterpret_cast<LPARAM>(bar(IDC_TM_ZOOM_HSCROLL)));
            afterScroll = GetScrollPos(bar(IDC_TM_ZOOM_HSCROLL), SB_CTL);
            PressTemplate(g_manager, IDC_TM_NEXT);
            return true;
        },
        [&] {
            // The page change was posted by the step before and has been handled by now. The
            // variable starts at -1, so the expected 0 can only come from the bar itself.
            afterPage = GetScrollPos(bar(IDC_TM_ZOOM_HSCROLL), SB_CTL);
            PressTemplate(g_manager, IDC_TM_ZOOM);
            return true;
        },
        [&] {
            hiddenAfter = !IsWindowVisible(bar(IDC_TM_ZOOM_VSCROLL));
            PressTemplate(g_manager, IDCANCEL);
            return true;
        },
    });
    OpenOnTheStandardTemplate();
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(shownZoomed);
    EXPECT_EQ(rangeMax, 10);
    EXPECT_EQ(afterScroll, 2);
    EXPECT_EQ(afterPage, 0);
    EXPECT_TRUE(hiddenAfter);
}

// The frame of the template strip, found by its caption, in the dialog's
// client coordinates.
RECT StripFrame(HWND dialog) {
    // Looks through the dialog's direct children by caption, since the frame is not reached
    // through a control id.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetText(child) != "テンプレート選択") continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        // A null source window means screen coordinates, and the count of 2 converts both corners
        // of the rectangle.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // An empty rectangle stands for "not found"; the caller's check that bottom exceeds top stops
    // the test on it.
    return {};
}

RECT RectIn(HWND dialog, int id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The picture, zoomed or not, and its zoom bars stay above the template
// strip, whose caption and buttons show.
TEST_F(TemplateManagerDialog, PreviewAndZoomLeaveTheTemplateStripShown) {
    KVR_NEED_PDF_PRINTER();
    RECT strip{}, vertical{}, horizontal{}, firstButton{};
    bool captionShown = false, captionShownZoomed = false;
    ModalScript script({FindManager,
                        [&] {
                            // Makes any pending painting happen now, so the caption is drawn
                            // before it is looked for.
                            UpdateWindow(g_manager);
                            captionShown = ShowsText(g_manager, "テンプレート選択");
                            PressTemplate(g_manager, IDC_TM_ZOOM);
                            return true;
                        },
                        [&] {
                            UpdateWindow(g_manager);
                            captionShownZoomed = ShowsText(g_manager, "テンプレート選択");
                            // All the rectangles are taken while zoomed, when the bars are on
                            // show, and in client coordinates so that they can be compared with
                            // each other.
                            strip = StripFrame(g_manager);
                            vertical = RectIn(g_manager, IDC_TM_ZOOM_VSCROLL);
                            horizontal = RectIn(g_manager, IDC_TM_ZOOM_HSCROLL);
                            firstButton = RectIn(g_manager, IDC_TM_TEMPLATE_1);
                            PressTemplate(g_manager, IDCANCEL);
                            return true;
                        }});
    OpenOnTheStandardTemplate();
    EXPECT_TRUE(script.WaitUntilFinished());
    ASSERT_GT(strip.bottom, strip.top);
    // The bars lie along the picture's right and bottom edges.
    EXPECT_LT(vertical.bottom, strip.top);
    EXPECT_LT(horizontal.bottom, strip.top);
    EXPECT_GT(firstButton.top, strip.top);
    EXPECT_LT(firstButton.bottom, strip.bottom);
    EXPECT_TRUE(captionShown);
    EXPECT_TRUE(captionShownZoomed);
}

// On a 1024 x 768 screen the whole dialog shows, its bottom row of buttons
// within the mouse's reach, and the template pictures keep their top.
TEST_F(TemplateManagerDialog, FitsTheScreenWithItsButtonsOnIt) {
    KVR_NEED_PDF_PRINTER();
    RECT window{}, client{}, firstButton{};
    std::vector<RECT> buttons;
    ModalScript script({FindManager, [&] {
                            // The window is measured in screen coordinates and compared with the
                            // screen; the buttons are in client coordinates and compared with the
                            // client area. The two must not be mixed.
                            GetWindowRect(g_manager, &window);
                            GetClientRect(g_manager, &client);
                            firstButton = RectIn(g_manager, IDC_TM_TEMPLATE_1);
                            for (int id : {IDC_TM_PRINT, IDC_TM_EDIT, IDC_TM_DELETE, IDCANCEL})
                                buttons.push_back(RectIn(g_manager, id));
                            PressTemplate(g_manager, IDCANCEL);
                            return true;
                        }});
    OpenOnTheStandardTemplate();
    EXPECT_TRUE(script.WaitUntilFinished());
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_GE(window.left, screen.left);
    EXPECT_GE(window.top, screen.top);
    EXPECT_LE(window.right, screen.right);
    EXPECT_LE(window.bottom, screen.bottom)
        << window.right - window.left << " x " << window.bottom - window.top;
    // Without this check the loop would pass over an empty list if the script step had not run.
    ASSERT_EQ(buttons.size(), 4u);
    for (const RECT& at : buttons) {
        // Rejects a rectangle without width, which a missing button would give.
        EXPECT_GT(at.right, at.left);
        EXPECT_LE(at.bottom, client.bottom);
        EXPECT_GE(at.top, firstButton.bottom);
    }
    EXPECT_EQ(firstButton.top, 530);
    EXPECT_EQ(firstButton.bottom - firstButton.top, 115);
}

TEST_F(TemplateManagerDialog, StandardTemplateStaysAndAUserTemplateIsDeleted) {
    KVR_NEED_PDF_PRINTER();
    SeenBox kept, question;
    ModalScript script({
        FindManager,
        [&] {
            PressTemplate(g_manager, IDC_TM_DELETE);
            return true;
        },
        AnswerAnyBox(IDOK, &kept),
        [&] {
            // Posted messages are handled in the order they were posted, so the user template is
            // selected before the delete press arrives.
            PressTemplate(g_manager, IDC_TM_TEMPLATE_1 + 1);
            PressTemplate(g_manager, IDC_TM_DELETE);
            return true;
        },
        AnswerBox("Kavelo", IDYES, &question),
        [&] {
            PressTemplate(g_manager, IDCANCEL);
            return true;
        },
    });
    // Built directly instead of through OpenTemplateManager, so that its file name and current
    // template can still be read after the dialog has closed.
    layout_ui::CPrintTemplateManagerDlg manager;
    Prepare(manager, "KVRPRN1-000.DAT");
    manager.DoModal(nullptr);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(kept.text, "本テンプレートは削除できません。");
    EXPECT_EQ(question.text, "「学級用」を削除してもよろしいですか？");
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN1-001.DAT")));
    EXPECT_TRUE(test::Exists(folder.File("KVRPRN1-000.DAT")));
    // With the selected template deleted, the manager falls back to the standard one.
    EXPECT_EQ(manager.GetTemplateFileName(), "KVRPRN1-000.DAT");
    ASSERT_NE(manager.Manager().Current(), nullptr);
    EXPECT_EQ(manager.Manager().Current()->page.uma, 20);  // the file's margin again
}

// An automatic template that cannot keep its settings on the page: the
// manager says so over the preview in red, bold 14-pixel "MS P明朝".
TEST_F(TemplateManagerDialog, AnAutomaticTemplateThatDidNotFitIsToldInItsOwnFont) {
    KVR_NEED_PDF_PRINTER();
    TemplateEntry e = DefaultTemplateEntry(501, TemplateDefaults{});
    e.layout.ty = 1;
    e.layout.mm = 8;
    e.layout.ml = 1;
    e.layout.mc = 8;
    e.layout.ksu = 2;
    e.page.type = TEMPLATE_TYPE_AUTO;
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN1-002", e.layout, e.page), 0);
    // The two fonts differ only in weight. Finding the notice in the bold one and not in the plain
    // one shows that the weight is right as well as the words. Both must outlive DoModal, because
    // the script step uses their handles.
    const fw::Font expected = fw::FaceFont("MS P明朝", 14, true);
    const fw::Font plain = fw::FaceFont("MS P明朝", 14, false);
    bool shown = false, shownPlain = true;
    ModalScript script({FindManager, [&] {
                            const std::string notice =
                                "自動計算の結果、テンプレートの設定に納まりませんでした。";
                            shown = ShowsText(g_manager, notice, expected.get());
                            shownPlain = ShowsText(g_manager, notice, plain.get());
                            PressTemplate(g_manager, IDCANCEL);
                            return true;
                        }});
    layout_ui::CPrintTemplateManagerDlg manager;
    Prepare(manager, "KVRPRN1-002.DAT");
    manager.DoModal(nullptr);
    EXPECT_TRUE(script.WaitUntilFinished());
    ASSERT_TRUE(manager.Manager().DidNotFit());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(shownPlain);
}

TEST_F(TemplateManagerDialog, PrintsEveryPageOnTheTemplatesPaper) {
    KVR_NEED_PDF_PRINTER();
    // Clears earlier output so that the PDF waited for below comes from this print run.
    RemovePdfs();
    SeenBox question;
    ModalScript script({
        FindManager,
        [&] {
            PressTemplate(g_manager, IDC_TM_PRINT);
            return true;
        },
        AnswerBox("印字", IDYES, &question),
        [&] {
            PressTemplate(g_manager, IDCANCEL);
            return true;
        },
    });
    layout_ui::CPrintTemplateManagerDlg manager;
    Prepare(manager, "KVRPRN1-001");
    // The sheet screens' page routine in small: the title and the page.
    manager.painter = [](Canvas& canvas, const SheetLayoutRec&, const PageSetupRec& page, int,
                         int number, int) {
        canvas.SelectOwnFont("ＭＳ ゴシック", -60);
        // The page number is part of the text, so the ninth PDF page can be recognised by "学級用
        // 9ページ".
        canvas.Text(100, 100, page.title + " " + std::to_string(number) + "ページ", 0);
        canvas.RestoreFont();
    };
    manager.DoModal(nullptr);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(question.text, "印字してもよろしいですか");
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 9);
    EXPECT_NE(PdfText(pdf, 9).find(Utf8("学級用 9ページ")), std::string::npos);
    // The quotes keep a path with spaces together as one argument.
    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    double w = 0, h = 0;
    const std::size_t at = info.find("Page size:");
    ASSERT_NE(at, std::string::npos);
    // The blank in the format matches any run of spaces, so "Page size:      595 x 842 pts" gives
    // w = 595 and h = 842. If nothing can be read both stay 0 and the checks below fail.
    std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h);
    // 210 mm is 595.3 points and 297 mm is 841.9, so the tolerance of 3 points allows about 1 mm.
    // Swapped sides would fail, which also proves the orientation.
    EXPECT_NEAR(w, 595, 3);  // A4 portrait in points
    EXPECT_NEAR(h, 842, 3);
}

}  // namespace
}  // namespace kvr::uitest
