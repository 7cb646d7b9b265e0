// The print-format dialog as a sheet screen opens it: the grid stops at
// what the font leaves, A3 landscape reaches the template file and the
// printer, Cancel always closes, an automatic template is saved only as a
// new user template, and the item matrix marks the forms chosen.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/program_settings.h"
#include "app_rules/row_flags.h"
#include "base/host.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/model_fixture.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "display/ui/sheet_print_dialogs.h"
#include "font_dialog_driver.h"
#include "framework/clipboard.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "pickers_ids.h"
#include "print_format_ids.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "sheet/print_template_file.h"
#include "sheet/template_kinds.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// The window that Item, Spin, ChoosePaper and the script steps act on. FindFormat sets it, so it
// has to be the first step of a script; a handle from an earlier opening is stale.
HWND g_dialog = nullptr;

// Serves as a script step: false means the dialog is not up yet, true lets the script go on with
// g_dialog set.
bool FindFormat() {
    g_dialog = FindDialog("書式");
    return g_dialog != nullptr;
}

std::string Item(int id) {
    return GetText(GetDlgItem(g_dialog, id));
}

void Spin(int id, int delta) {
    SendSpin(g_dialog, id, delta);
}

// Posts the click instead of sending it. A click that opens another modal window or ends the
// dialog would otherwise keep the calling step inside the handler until that window closed. The
// effect is therefore not visible until the step has returned.
void Press(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand; without it the dialog
// would not learn of the new choice. The index counts from 0.
void ChoosePaper(int index) {
    HWND combo = GetDlgItem(g_dialog, IDC_PF_PAPER);
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(IDC_PF_PAPER, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

// The pixels of every second row and column of a bitmap that are not
// white, in its rows from top to bottom (all of them by default).
int InkedPixels(const fw::Bitmap& bitmap, int top = 0, int bottom = -1) {
    // A missing bitmap gives -1, which cannot be mistaken for the 0 of a white page.
    BITMAP info{};
    if (!bitmap || GetObjectW(bitmap.get(), sizeof info, &info) == 0) return -1;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap.get());
    int inked = 0;
    // A negative bottom, or one past the last row, means the whole height. A bitmap of 630 by 891
    // is then sampled at 315 by 446 points.
    if (bottom < 0 || bottom > info.bmHeight) bottom = info.bmHeight;
    for (int y = top; y < bottom; y += 2)
        for (int x = 0; x < info.bmWidth; x += 2)
            inked += (GetPixel(memory, x, y) & 0xFFFFFF) != 0xFFFFFF;
    // The bitmap is taken out of the memory DC before the DC goes, because GDI lets a bitmap be
    // selected into only one DC at a time and the caller still owns it.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return inked;
}

// Fixture that opens the dialog on a request pointing at its own layout and page. The dialog's
// results come back through those two records, so a test changes them before opening and checks
// them afterwards. Assigning a new value to either keeps the pointers valid.
class PrintFormatDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        KVR_NEED_PDF_PRINTER();
        test::ResetModelSettings();
        fw::ApplicationPrinter().Clear();
        // The real base folder is kept before g_baseDir is turned to the temporary folder, where
        // the tests then look for the template files.
        savedBase_ = g_baseDir;
        g_baseDir = folder.path();
        layout = DefaultSheetLayout(501, g_daysPerCycle, g_periodsPerDay);
        page = DefaultPageSetup(501, "ＭＳ 明朝", 16);
        request.sheetKind = 501;
        request.templateFileName = "KVRPRN1-000.DAT";
        request.layout = &layout;
        request.page = &page;
    }
    void TearDown() override {
        g_baseDir = savedBase_;
        // The printer is a shared object, so paper set by one test, such as A3 landscape, is
        // cleared before the next one starts.
        fw::ApplicationPrinter().Clear();
        SettleQueue();
    }
    // ｸﾘｯﾌﾟﾎﾞｰﾄﾞ in the dialog of the request, the question answered as
    // agree, then Cancel.
    void CopyPage(RecordingHost& host, bool agree) {
        // One answer is queued for the one question, and messages of an earlier run are dropped,
        // so that host.shown afterwards tells of this copy only. The caller must already have
        // installed the host with ScopedHost.
        host.answers = {agree};
        host.shown.clear();
        ModalScript script({FindFormat,
                            [&] {
                                Press(g_dialog, IDC_PF_CLIPBOARD);
                                return true;
                            },
                            [&] {
                                // Comes as a step of its own, posted after the clipboard click, so
                                // the copy is handled before the dialog is told to close.
                                Press(g_dialog, IDCANCEL);
                                return true;
                            }});
        display::OpenSheetPrintFormat(request);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    std::string TemplateBytes(const std::string& name) {
        return test::ReadBytes(folder.File(name));
    }

    test::TempFolder folder;
    SheetLayoutRec layout;
    PageSetupRec page;
    display::SheetPrintRequest request;

  private:
    std::string savedBase_;
};

TEST_F(PrintFormatDialog, LinesStopAtTheRangeAndA3LandscapeReachesFileAndPrinter) {
    std::string linesAtTop, linesRange, height, width;
    ModalScript script({
        FindFormat,
        [&] {
            // The 300 steps are meant to overrun the range. The comparison with N further down
            // holds only if the count came to rest exactly there.
            for (int i = 0; i < 300; ++i) Spin(IDC_PF_LINES_SPIN, 1);
            linesAtTop = Item(IDC_PF_LINES);
            linesRange = Item(IDC_PF_LINES_RANGE);
            ChoosePaper(3);
            Press(g_dialog, IDC_PF_LANDSCAPE);
            return true;
        },
        [&] {
            // The sizes are read one step later, because the posted landscape click is handled
            // only after the previous step returns.
            height = Item(IDC_PF_HEIGHT);
            width = Item(IDC_PF_WIDTH);
            Press(g_dialog, IDOK);
            return true;
        },
    });
    const display::SheetPrintOutcome outcome = display::OpenSheetPrintFormat(request);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(outcome.result, IDOK);
    ASSERT_FALSE(linesRange.empty());
    // "(1～N)": the spin stops at N.
    const std::size_t wave = linesRange.find("～");
    // The wave is two bytes in Shift-JIS, and the 3 taken off the length covers it and the closing
    // bracket. For "(1～45)" the size is 7 and the wave stands at 2, so substr(4, 2) gives "45".
    EXPECT_EQ(linesAtTop, linesRange.substr(wave + 2, linesRange.size() - wave - 3));
    // A3 is 297 by 420 millimetres; landscape makes the short side the height.
    EXPECT_EQ(height, "297");
    EXPECT_EQ(width, "420");
    // The stored size is the index chosen in the paper list, and 1 in ang stands for landscape.
    EXPECT_EQ(page.siz, 3);
    EXPECT_EQ(page.ang, 1);
    const std::string bytes = TemplateBytes("KVRPRN1-000.DAT");
    EXPECT_NE(bytes.find("siz    3"), std::string::npos);
    EXPECT_NE(bytes.find("ang    1"), std::string::npos);
    // The next job starts on A3 landscape.
    const SIZE next = NextPrinterPage();
    // The expected page is in tenths of a millimetre, 420 mm being 4200; the tolerance of 20
    // allows 2 mm for the driver's rounding.
    EXPECT_NEAR(next.cx, 4200, 20);
    EXPECT_NEAR(next.cy, 2970, 20);
    EXPECT_EQ(page.lfHeight, 16);  // back in screen units
}

TEST_F(PrintFormatDialog, CancelClosesAndKeepsTheScreensRecords) {
    const PageSetupRec before = page;
    ModalScript script({
        FindFormat,
        [&] {
            // A real change is made first, so that the comparison with the earlier copy shows it
            // was discarded and not merely that nothing happened.
            ChoosePaper(2);
            Press(g_dialog, IDCANCEL);
            return true;
        },
    });
    EXPECT_EQ(display::OpenSheetPrintFormat(request).result, IDCANCEL);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(page, before);
    EXPECT_FALSE(test::Exists(folder.File("KVRPRN1-000.DAT")));
}

TEST_F(PrintFormatDialog, AutomaticTemplateIsRefusedThenSavedAsANewUserTemplate) {
    page.type = TEMPLATE_TYPE_AUTO;
    // The automatic template is put on disk first and its bytes are kept, so the test can show
    // that neither the refused OK nor the new save altered it.
    ASSERT_EQ(WritePrintTemplate(folder.path(), "KVRPRN1-000", layout, page), 0);
    const std::string standard = TemplateBytes("KVRPRN1-000.DAT");
    SeenBox refusal;
    bool stillOpen = false;
    ModalScript script({
        FindFormat,
        [&] {
            Press(g_dialog, IDOK);
            return true;
        },
        AnswerAnyBox(IDOK, &refusal),
        [&] {
            // Checked after the refusal box has been answered: the refused OK must leave the
            // dialog open for the save that follows.
            stillOpen = IsWindow(g_dialog) && IsWindowVisible(g_dialog);
            Press(g_dialog, IDC_PF_NEW_SAVE);
            return true;
        },
        [&] {
            HWND save = FindDialog("テンプレート保存");
            // Returning false keeps the script on this step until the save dialog, opened by the
            // posted click, is there.
            if (save == nullptr) return false;
            SetText(GetDlgItem(save, IDC_TS_TITLE), "自動の写し");
            Press(save, IDOK);
            return true;
        },
        [&] {
            // Waits for the save dialog to be gone; Cancel sent to the format dialog earlier would
            // reach it while its modal child was still open.
            if (FindDialog("テンプレート保存") != nullptr) return false;
            Press(g_dialog, IDCANCEL);
            return true;
        },
    });
    const display::SheetPrintOutcome outcome = display::OpenSheetPrintFormat(request);
    EXPECT_TRUE(script.WaitUntilFinished());
    // rfind with position 0 looks only at the very start, so this checks the beginning of the
    // message and leaves the rest of its wording free.
    EXPECT_EQ(
        refusal.text.rfind(
            "本テンプレートは自動計算を行うテンプレートのため、編集することができません。", 0),
        0u);
    EXPECT_TRUE(stillOpen);
    // Number 000 is taken by the automatic template, so the new user template gets 001, and its
    // name is handed back in the outcome.
    EXPECT_EQ(outcome.newTemplateName, "KVRPRN1-001");
    EXPECT_EQ(TemplateBytes("KVRPRN1-000.DAT"), standard);
    SheetLayoutRec savedLayout;
    PageSetupRec saved;
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "KVRPRN1-001", savedLayout, saved), kTemplateRead);
    EXPECT_EQ(saved.type, TEMPLATE_TYPE_USER);
    EXPECT_EQ(saved.title, "自動の写し");
    EXPECT_EQ(saved.lfHeight, 16);
}

TEST_F(PrintFormatDialog, ItemMatrixMarksTheChosenFormsAndJointModes) {
    std::string classShort, classJoint, subjectJoint, classJointShort;
    ModalScript script({
        FindFormat,
        [&] {
            SendMessageW(g_dialog, WM_COMMAND, MAKEWPARAM(IDC_PF_MATRIX_CLASS_SHORT, BN_CLICKED),
                         0);
            // These clicks are sent, not posted, because the loop reads the label after each one.
            // A posted click would wait for the step to return and the loop would never end. It
            // also relies on the button's labels coming round to this one.
            while (Item(IDC_PF_MATRIX_CLASS_JOINT) != "連続")
                SendMessageW(g_dialog, WM_COMMAND,
                             MAKEWPARAM(IDC_PF_MATRIX_CLASS_JOINT, BN_CLICKED), 0);
            classShort = Item(IDC_PF_MATRIX_CLASS_SHORT);
            classJoint = Item(IDC_PF_MATRIX_CLASS_JOINT);
            subjectJoint = Item(IDC_PF_MATRIX_SUBJECT_JOINT);
            classJointShort = Item(IDC_PF_MATRIX_CLASS_JSHORT);
            Press(g_dialog, IDOK);
            return true;
        },
    });
    EXPECT_EQ(display::OpenSheetPrintFormat(request).result, IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    // The marks are read while the dialog is open; the two record fields checked last show that
    // the same choices were stored on OK.
    EXPECT_EQ(classShort, " **");
    EXPECT_EQ(classJointShort, "");
    EXPECT_EQ(classJoint, "連続");
    EXPECT_EQ(subjectJoint, "―");
    EXPECT_EQ(layout.flgc, 1);
    EXPECT_EQ(layout.gouc, 3);
}

TEST_F(PrintFormatDialog, PrinterFontAtTwelvePointsIsStoredAtSixteenPixels) {
    std::string size;
    ModalScript script({
        FindFormat,
        [&] {
            Press(g_dialog, IDC_PF_FONT);
            return true;
        },
        [&] {
            // The font dialog is a second modal window over the format dialog, so this step
            // repeats until it is found.
            HWND fonts = FindFontDialog();
            if (fonts == nullptr) return false;
            ChooseFontSize(fonts, 12);
            return true;
        },
        [&] {
            // The size label is read only once the font dialog has closed, since the choice is
            // taken over after that.
            if (FindFontDialog() != nullptr) return false;
            size = Item(IDC_PF_FONT_SIZE);
            Press(g_dialog, IDOK);
            return true;
        },
    });
    EXPECT_EQ(display::OpenSheetPrintFormat(request).result, IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(size, "12points");
    // At 96 dots an inch, 12 points are 12 * 96 / 72 = 16 pixels. The record and the file both
    // hold the pixels, while the dialog shows points.
    EXPECT_EQ(page.lfHeight, 16);
    SheetLayoutRec readLayout;
    PageSetupRec read;
    ASSERT_EQ(ReadPrintTemplate(folder.path(), "KVRPRN1-000", readLayout, read), kTemplateRead);
    EXPECT_EQ(read.lfHeight, 16);
}

TEST_F(PrintFormatDialog, UserPaperReachesTheDeviceModeInTenthsOfAMillimetre) {
    ModalScript script({
        FindFormat,
        [&] {
            ChoosePaper(4);
            // One step up and one step down move the sides in opposite directions, from 297 and
            // 210 to 298 and 209, so swapped height and width would show.
            Spin(IDC_PF_HEIGHT_SPIN, 1);
            Spin(IDC_PF_WIDTH_SPIN, -1);
            Press(g_dialog, IDOK);
            return true;
        },
    });
    EXPECT_EQ(display::OpenSheetPrintFormat(request).result, IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(page.siz, 4);
    EXPECT_EQ(page.yln, 298);
    EXPECT_EQ(page.xln, 209);
    // The PDF queue keeps no user size of its own: the device mode the next
    // job starts from carries it.
    const std::string bytes = fw::ApplicationPrinter().DevModeBytes({});
    // The length is checked before the bytes are read as a DEVMODEW. The mode pointer looks into
    // this string, which has to outlive it.
    ASSERT_GE(bytes.size(), sizeof(DEVMODEW));
    const auto* mode = reinterpret_cast<const DEVMODEW*>(bytes.data());
    EXPECT_EQ(mode->dmPaperSize, DMPAPER_USER);
    // The device mode counts in tenths of a millimetre: 298 mm becomes 2980 and 209 mm becomes
    // 2090.
    EXPECT_EQ(mode->dmPaperLength, 2980);
    EXPECT_EQ(mode->dmPaperWidth, 2090);
}

TEST_F(PrintFormatDialog, OneByOneStaysChosenWhenAClassIsLeftOut) {
    const std::filesystem::path sample = TestCopyFolder("format");
    ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(sample));
    FillRowFlags(5, 0);
    // Each flag starts at the opposite of what is expected, so a step that never ran fails the
    // test.
    bool allBefore = false, eachAfter = false, allAfter = true;
    ModalScript script({
        FindFormat,
        [&] {
            allBefore = IsDlgButtonChecked(g_dialog, IDC_PF_SELECT_ALL) == BST_CHECKED;
            Press(g_dialog, IDC_PF_SELECT_EACH);
            return true;
        },
        [&] {
            HWND pick = FindDialog("クラス一覧");
            if (pick == nullptr) return false;
            // Clearing the whole list leaves out all classes, the strongest case for the choice
            // falling back to "all".
            SendMessageW(pick, WM_COMMAND, MAKEWPARAM(IDC_CLEAR_ALL, BN_CLICKED), 0);
            Press(pick, IDOK);
            return true;
        },
        [&] {
            if (FindDialog("クラス一覧") != nullptr) return false;
            eachAfter = IsDlgButtonChecked(g_dialog, IDC_PF_SELECT_EACH) == BST_CHECKED;
            allAfter = IsDlgButtonChecked(g_dialog, IDC_PF_SELECT_ALL) == BST_CHECKED;
            Press(g_dialog, IDCANCEL);
            return true;
        },
    });
    display::OpenSheetPrintFormat(request);
    // The flag is copied while the model is still loaded. The model and the sample folder are then
    // cleaned up ahead of the checks.
    const int chosen = g_rowFlagArrays[5][0];
    FreeDataModel();
    std::filesystem::remove_all(sample);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(allBefore);
    EXPECT_TRUE(eachAfter);
    EXPECT_FALSE(allAfter);
    EXPECT_EQ(chosen, 0);
}

// A comparison chooses the one item it prints by radios named for the
// other entities; the line buttons are not shown.
TEST_F(PrintFormatDialog, AComparisonChoosesItsItemByRadios) {
    layout = DefaultSheetLayout(553, g_daysPerCycle, g_periodsPerDay);
    // Starts on the first item, so the 2 expected at the end can only come from the radio click.
    layout.kno1 = 0;
    request.sheetKind = 553;
    std::vector<std::string> labels;
    bool lineButtonShown = true;
    ModalScript script({FindFormat, [&] {
                            for (int id : {IDC_PF_COMPARE_1, IDC_PF_COMPARE_2, IDC_PF_COMPARE_3})
                                if (IsWindowVisible(GetDlgItem(g_dialog, id)))
                                    labels.push_back(Item(id));
                            lineButtonShown =
                                IsWindowVisible(GetDlgItem(g_dialog, IDC_PF_LINE_ITEM_1)) != 0;
                            // BM_CLICK is sent, so the radio has been handled before the posted OK
                            // arrives. The third radio stores 2, as the items count from 0.
                            SendMessageW(GetDlgItem(g_dialog, IDC_PF_COMPARE_3), BM_CLICK, 0, 0);
                            Press(g_dialog, IDOK);
                            return true;
                        }});
    EXPECT_EQ(display::OpenSheetPrintFormat(request).result, IDOK);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(labels, (std::vector<std::string>{"科目", "ｸﾗｽ", "教室"}));
    EXPECT_FALSE(lineButtonShown);
    EXPECT_EQ(layout.kno1, 2);
}

// The labels of the controls a kind hides go with them: the table gaps on
// a sheet of all entities, the homeroom choice on any but a teacher sheet.
TEST_F(PrintFormatDialog, LabelsAreHiddenWithTheirControls) {
    struct Case {
        int kind;
        bool gaps, homeroom;
    };
    // The four kinds cover the four combinations of gaps and homeroom, so neither label can pass
    // by merely following the other.
    for (const Case c : {Case{501, false, false}, Case{504, true, true}, Case{506, true, false},
                         Case{512, false, true}}) {
        layout = DefaultSheetLayout(c.kind, g_daysPerCycle, g_periodsPerDay);
        page = DefaultPageSetup(c.kind, "ＭＳ 明朝", 16);
        request.sheetKind = c.kind;
        std::vector<std::string> shown;
        ModalScript script({FindFormat, [&] {
                                // Walks the dialog's direct children and keeps the texts of the
                                // visible ones. Labels are found by their text this way, without
                                // needing an id.
                                for (HWND child = GetWindow(g_dialog, GW_CHILD); child != nullptr;
                                     child = GetWindow(child, GW_HWNDNEXT))
                                    if (IsWindowVisible(child)) shown.push_back(GetText(child));
                                Press(g_dialog, IDCANCEL);
                                return true;
                            }});
        display::OpenSheetPrintFormat(request);
        EXPECT_TRUE(script.WaitUntilFinished());
        const auto has = [&](const char* text) {
            return std::find(shown.begin(), shown.end(), text) != shown.end();
        };
        // The kind is added to the message because the loop runs the same checks for several
        // sheets.
        EXPECT_EQ(has("横の表間隔"), c.gaps) << c.kind;
        EXPECT_EQ(has("縦の表間隔"), c.gaps) << c.kind;
        EXPECT_EQ(has("担任ｸﾗｽの印字"), c.homeroom) << c.kind;
    }
}

// ｸﾘｯﾌﾟﾎﾞｰﾄﾞ: Yes puts the first page on the clipboard as a bitmap of three
// pixels per millimetre, inked where the page draws; No leaves the
// clipboard and the drawing objects as they were.
TEST_F(PrintFormatDialog, ClipboardTakesTheFirstPageAsABitmapOnlyWhenAgreed) {
    page.siz = 0;
    page.ang = 0;
    layout.xsu = 1;
    layout.ysu = 1;
    // Known text is put on the clipboard first, so that after No it can be seen to be untouched.
    ASSERT_TRUE(fw::SetClipboardText(nullptr, "前の内容"));
    RecordingHost host;
    ScopedHost scoped(host);
    // The count is taken before the dialog opens and compared after it closes, so a font, pen or
    // bitmap left behind by the refused copy shows as a difference.
    const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    CopyPage(host, false);
    EXPECT_EQ(fw::GetClipboardText(nullptr), "前の内容");
    EXPECT_TRUE(host.shown.empty() ||
                host.shown.back().text != "クリップボードへの編集が終了しました。");
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects);

    CopyPage(host, true);
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(host.shown.back().text, "クリップボードへの編集が終了しました。");
    fw::Bitmap bitmap = fw::GetClipboardBitmap(nullptr);
    ASSERT_TRUE(bitmap);
    BITMAP info{};
    ASSERT_NE(GetObjectW(bitmap.get(), sizeof info, &info), 0);
    // A4 portrait is 210 by 297 mm; at three pixels each that makes 630 by 891.
    EXPECT_EQ(info.bmWidth, 630);
    EXPECT_EQ(info.bmHeight, 891);
    EXPECT_GT(InkedPixels(bitmap), 100);
}

// A picture's pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    // Pixels lie row after row, so a point is at y * width + x. The mask drops the unused high
    // byte of the 32-bit value. Bounds are not checked; the caller keeps x and y inside.
    bool Inked(int x, int y) const {
        return (rgb[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF) != 0xFFFFFF;
    }
};

Pixels PixelsOf(HBITMAP bitmap) {
    Pixels p;
    BITMAP info{};
    // Without a bitmap the result stays empty with width 0, which the caller can test.
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) return p;
    p.width = info.bmWidth;
    p.height = info.bmHeight;
    p.rgb.resize(static_cast<std::size_t>(p.width) * p.height);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = p.width;
    // A negative height asks GDI for the top row first; a positive one would deliver the picture
    // upside down for Inked.
    format.bmiHeader.biHeight = -p.height;
    format.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so they fit the vector without gaps.
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(p.height), p.rgb.data(), &format,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return p;
}

// The text as GDI itself draws it in black on white: in the font, each
// character followed by extra pixels, its cells whole.
Pixels Drawn(const std::wstring& text, const LOGFONTW& font, int extra) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HFONT made = CreateFontIndirectW(&font);
    HGDIOBJ oldFont = SelectObject(memory, made);
    // Set before measuring, because the text extent includes the extra pixels and the bitmap is
    // made from that extent.
    SetTextCharacterExtra(memory, extra);
    SIZE size{};
    GetTextExtentPoint32W(memory, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(memory, &metrics);
    // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, metrics.tmHeight);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, size.cx, metrics.tmHeight, WHITENESS);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, RGB(0, 0, 0));
    TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    // Taken out of the DC before PixelsOf, as GetDIBits requires a bitmap that is not selected
    // into one.
    SelectObject(memory, oldBitmap);
    SelectObject(memory, oldFont);
    Pixels drawn = PixelsOf(bitmap);
    DeleteObject(bitmap);
    DeleteObject(made);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return drawn;
}

// Where the drawn text stands, inked and blank pixel for pixel, with its
// top in rows [top, bottom) of the picture: its top-left corner, or
// nothing.
std::optional<POINT> Find(const Pixels& picture, const Pixels& text, int top, int bottom) {
    // Tries each place where the whole text still fits, row by row from the left, so the topmost
    // match wins. Blank pixels must agree as well as inked ones. Top must not be negative, since
    // rows are indexed directly.
    for (int y = top; y < bottom && y + text.height <= picture.height; ++y)
        for (int x = 0; x + text.width <= picture.width; ++x) {
            bool same = true;
            for (int ty = 0; ty < text.height && same; ++ty)
                for (int tx = 0; tx < text.width && same; ++tx)
                    same = picture.Inked(x + tx, y + ty) == text.Inked(tx, ty);
            if (same) return POINT{x, y};
        }
    return std::nullopt;
}

// The text read in the picture, drawn in the font with whichever
// character spacing the picture's line has.
std::optional<POINT> Read(const Pixels& picture, const std::string& sjis, const LOGFONTW& font,
                          int top, int bottom) {
    // The page may spread its characters, so spacings from 0 to 20 pixels are tried in turn, the
    // text being redrawn for each; the first match is returned.
    for (int extra = 0; extra <= 20; ++extra)
        if (const auto at = Find(picture, Drawn(fw::ToWide(sjis), font, extra), top, bottom))
            return at;
    return std::nullopt;
}

// Today as the title block's stamp writes it: yy/mm/dd.
std::string StampDate() {
    const std::time_t now = std::time(nullptr);
    char date[16] = {};
    std::strftime(date, sizeof date, "%y/%m/%d", std::localtime(&now));
    return date;
}

// The picture carries the title block: with no title text, the room the
// page keeps for its title holds the stamp with today's date and page 1,
// and on the line below the school's name as the start-up read it.
TEST_F(PrintFormatDialog, ThePictureCarriesTheTitleBlockInItsTitleRoom) {
    page.siz = 0;
    page.ang = 0;
    page.til = 0;
    page.ctl.clear();
    layout.xsu = 1;
    layout.ysu = 1;
    // The second bytes of ソ and 表 in Shift-JIS are 0x5C, the backslash, so the name also shows
    // that reading and drawing treat them as whole characters.
    const std::string school = "市立ソ表中学校";
    const std::string settings = folder.File("Kavelo.ini");
    test::WriteBytes(settings, "[Kavelo]\r\nCompany=" + school + "\r\n");
    const std::string keptSchool = app::g_companyName;
    app::ReadProgramSettings(fw::ToWide(settings));
    RecordingHost host;
    ScopedHost scoped(host);
    // The day is taken before and after the copy, because midnight may pass in between and either
    // date is then right.
    const std::string dayBefore = StampDate();
    CopyPage(host, true);
    const std::string dayAfter = StampDate();
    // Put back before the assertions, which may leave the test early and would otherwise leave the
    // test name in the global.
    app::g_companyName = keptSchool;
    ASSERT_FALSE(host.shown.empty());
    ASSERT_EQ(host.shown.back().text, "クリップボードへの編集が終了しました。");
    // Three pixels a millimetre: the top margin, then the grid's lines.
    const int top = page.uma * 3;
    // The height less both margins and 10 mm, in pixels, shared among the lines and cut to a whole
    // number. With 297 mm, margins of 10 and 60 lines it is 267 * 3 / 60 = 13.35, so 13.
    const int line = static_cast<int>((page.yln - page.uma - page.dma - 10) * 3.0 / page.lin);
    const fw::Bitmap bitmap = fw::GetClipboardBitmap(nullptr);
    EXPECT_EQ(InkedPixels(bitmap, 0, top), 0);
    const Pixels picture = PixelsOf(bitmap.get());
    ASSERT_GT(picture.width, 0);
    // The page's font at the picture's three pixels a millimetre (its
    // height is in pixels of a 96-dots-an-inch screen).
    LOGFONTW font{};
    // Converts screen pixels to inches, then millimetres, then picture pixels: 16 * 3 * 25.4 / 96
    // = 12.7, rounded to 13. The height must match the picture's font exactly, as Find compares
    // pixel for pixel.
    font.lfHeight = static_cast<LONG>(std::lround(page.lfHeight * 3 * 25.4 / 96));
    font.lfWeight = page.lfWeight;
    font.lfCharSet = SHIFTJIS_CHARSET;
    // At most LF_FACESIZE - 1 characters are copied, so the last one stays the zero that ends the
    // name.
    fw::ToWide(page.lfFaceName).copy(font.lfFaceName, LF_FACESIZE - 1);

    // A text's cell may start above its ink: the first line's cell starts
    // within a line of the margin.
    std::optional<POINT> date = Read(picture, "日付 " + dayBefore, font, top - line, top + line);
    if (!date && dayAfter != dayBefore)
        date = Read(picture, "日付 " + dayAfter, font, top - line, top + line);
    ASSERT_TRUE(date.has_value()) << "no date " << dayBefore << " on the title block's first line";
    // The range holds a single row, so the page number must start at the same height as the date.
    const auto pageOne = Read(picture, "頁    1", font, date->y, date->y + 1);
    EXPECT_TRUE(pageOne.has_value()) << "no page 1 beside the date";
    if (pageOne) {
        EXPECT_GT(pageOne->x, date->x);
    }
    // Looks from half a line to a line and a half below the date, which allows for rounding
    // without reaching back to the stamp's own line. With 13 pixels a line that is 6 to 19 rows
    // down.
    const auto name = Read(picture, school, font, date->y + line / 2, date->y + line * 3 / 2);
    EXPECT_TRUE(name.has_value()) << "no school name on the line below the stamp";
}

TEST_F(PrintFormatDialog, AOneClassSheetCopiesTheTablesOfTheChosenClasses) {
    // Loading the sample turns these folders to the copy; they are kept here and put back at the
    // end for the tests that follow.
    const std::string base = g_baseDir, span = g_spanDir, dataSet = g_dataSetDir;
    const std::filesystem::path copyFolder = TestCopyFolder("print-format");
    ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(copyFolder));
    layout = DefaultSheetLayout(502, g_daysPerCycle, g_periodsPerDay);
    page = DefaultPageSetup(502, "ＭＳ 明朝", 16);
    page.siz = 0;
    page.ang = 0;
    layout.xsu = 1;
    layout.ysu = 1;
    request.sheetKind = 502;
    request.templateFileName = "KVRPRN2-000.DAT";
    RecordingHost host;
    ScopedHost scoped(host);
    auto inkedOfCopy = [&](int chosen) {
        // The flags are set before the dialog opens, and the whole array gets the same value: none
        // chosen or all chosen.
        std::fill_n(g_rowFlagArrays[8], g_rowFlagLengths[8], chosen);
        CopyPage(host, true);
        EXPECT_FALSE(host.shown.empty());
        // The expectation above does not stop the test, so this avoids reading the last entry of
        // an empty list. The -1 returned fails both checks below.
        if (host.shown.empty()) return -1;
        EXPECT_EQ(host.shown.back().text, "クリップボードへの編集が終了しました。") << chosen;
        return InkedPixels(fw::GetClipboardBitmap(nullptr));
    };
    // No class chosen: a white page; the first chosen class: its table.
    EXPECT_EQ(inkedOfCopy(0), 0);
    EXPECT_GT(inkedOfCopy(1), 100);
    g_baseDir = base;
    g_spanDir = span;
    g_dataSetDir = dataSet;
    std::filesystem::remove_all(copyFolder);
}

}  // namespace
}  // namespace kvr::uitest
