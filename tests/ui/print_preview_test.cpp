// The print protocol and its preview with a test view of the teacher list's
// pages: the print run prints them on the run's PDF printer, the preview
// records each page once and shows it in the paper's proportions.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "../data/master_model_builder.h"
#include "../data/model_fixture.h"
#include "data/data_model.h"
#include "data/default_names.h"
#include "data/settings.h"
#include "data/tables.h"
#include "display/info_list_pages.h"
#include "display/list_output.h"
#include "display/ui/hdc_list_device.h"
#include "display/ui/print_commands.h"
#include "frame_fixture.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

// Both the counting of the entries and the drawing of a page take this number; they must get the
// same one, or the page range would not fit what is drawn.
constexpr int kTeacherScreen = 208;

// The teacher list as a screen prints it: its own font on the context, the
// list metrics from it, a page printer per page.
class TeacherListView final : public fw::Printable {
  public:
    explicit TeacherListView(int rowsPerPage) : rows_(rowsPerPage) {}
    ~TeacherListView() override {
        if (font_ != nullptr) DeleteObject(font_);
    }

    bool OnPreparePrinting(fw::PrintInfo& info) override {
        // The range must be set here, before any page is drawn: 12 entries at 5 a page make 3
        // pages. An empty list leaves nothing to print.
        info.maxPage = CountListPages(CountInfoListEntries(kTeacherScreen), rows_);
        return true;
    }
    void OnBeginPrinting(HDC dc, fw::PrintInfo&) override {
        LOGFONTW logFont{};
        // A negative height asks for the em, not the cell. Ten points at 600 dots an inch give
        // -83, so the font has to be made anew for each run's context.
        logFont.lfHeight = -MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72);
        logFont.lfCharSet = SHIFTJIS_CHARSET;
        const std::wstring face = fw::ToWide("ＭＳ ゴシック");
        face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
        font_ = CreateFontIndirectW(&logFont);
        ++begun;
    }
    void OnPrint(HDC dc, fw::PrintInfo& info) override {
        ++drawn[info.currentPage];
        HGDIOBJ previous = SelectObject(dc, font_);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        // The list code reads its metrics from globals, so they are set again for each page from
        // the context it is drawn on. The rows must be those the page count was made with.
        g_listLineHeight = tm.tmHeight + tm.tmExternalLeading;
        g_listCharWidth = tm.tmAveCharWidth;
        g_listRowsPerPage = rows_;
        ResetListOutput();
        display::HdcListDevice device(dc);
        PrintInfoListPage(device, kTeacherScreen, info.currentPage);
        // Takes the view's font out of the context again, so that OnEndPrinting can delete it.
        SelectObject(dc, previous);
    }
    void OnEndPrinting(HDC, fw::PrintInfo&) override {
        if (font_ != nullptr) DeleteObject(font_);
        // Cleared so that the destructor does not delete the font a second time, and a further run
        // can make its own.
        font_ = nullptr;
        ++ended;
    }
    void OnEndPrintPreview() override { ++previewEnded; }

    // Page number to the times it was drawn, which tells a page recorded once from one drawn again
    // at each showing.
    std::map<int, int> drawn;
    int begun = 0;
    int ended = 0;
    int previewEnded = 0;

  private:
    int rows_;
    HFONT font_ = nullptr;
};

class PrintProtocol : public FrameTest {
  protected:
    void SetUp() override {
        KVR_NEED_PDF_PRINTER();
        FrameTest::SetUp();
        // The former host is kept because the new one is a member of this fixture: TearDown must
        // put the old one back before host_ goes.
        previousHost_ = SetHost(&host_);
        test::ResetModelSettings();
        SetDefaultNames();
        ASSERT_EQ(test::LoadDataSet(test::SampleFolder()), 0);
        fw::ApplicationPrinter().Clear();
        RemovePdfs();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp was skipped. Without a printer nothing was set
        // up, so there is nothing to undo.
        if (PdfFolder().empty()) return;
        SettleQueue();
        RemovePdfs();
        FreeDataModel();
        test::ResetModelSettings();
        SetHost(previousHost_);
        fw::ApplicationPrinter().Clear();
        FrameTest::TearDown();
    }
    // The frame's own windows that show.
    int VisibleFrameChildren() const {
        // Walks the direct children only. IsWindowVisible also looks at the parents, so the frame
        // itself must be showing for the count to mean anything.
        int n = 0;
        for (HWND child = GetWindow(frame->hwnd(), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            n += IsWindowVisible(child) ? 1 : 0;
        }
        return n;
    }

  private:
    RecordingHost host_;
    Host* previousHost_ = nullptr;
};

TEST_F(PrintProtocol, PrintRunPrintsTheTeacherListPages) {
    TeacherListView view(5);  // 12 teachers: pages of 5, 5 and 2
    // With false no print dialog comes up, which is why nothing is scripted to answer one here.
    EXPECT_EQ(fw::RunPrintJob(view, frame->hwnd(), L"teachers", false), fw::PrintResult::kPrinted);
    EXPECT_EQ(view.drawn.size(), 3u);
    EXPECT_EQ(view.ended, 1);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 3);
    const std::string third = PdfText(pdf, 3);
    // The page header must be repeated on the last page as well, not just on the first.
    EXPECT_NE(third.find(Utf8(g_schoolName)), std::string::npos) << third;
    EXPECT_NE(third.find(Utf8("(*非常勤)")), std::string::npos) << third;
}

TEST_F(PrintProtocol, CommandsStartThePreviewAndThePrintRun) {
    TeacherListView view(5);
    fw::CommandTarget target;
    // Building this object ties the two commands to the target, so it has to exist before they are
    // executed.
    display::PrintCommands commands(target, view, frame->hwnd(), L"teachers");
    EXPECT_TRUE(target.ExecuteCommand(display::kPrintPreviewCommand));
    EXPECT_TRUE(commands.PreviewWindow().IsOpen());
    EXPECT_EQ(commands.PreviewWindow().LastPage(), 3);
    commands.PreviewWindow().Close();
    {
        // The dialog is modal and ExecuteCommand does not return until it closes, so the script
        // that answers it must be in place first.
        ModalScript script({AnswerPrintDialog});
        EXPECT_TRUE(target.ExecuteCommand(display::kPrintCommand));
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 3);
}

TEST_F(PrintProtocol, NoPagesStartNoJob) {
    // Replaces the sample with a freshly allocated model without teachers, so the view's
    // preparation finds no pages.
    FreeDataModel();
    test::ResetModelSettings();
    ASSERT_EQ(AllocDataModel(), 0);
    TeacherListView view(5);
    EXPECT_EQ(fw::RunPrintJob(view, frame->hwnd(), L"none", false),
              fw::PrintResult::kNothingToPrint);
    // The run ends before the begin step, so no font is made and no job is started.
    EXPECT_EQ(view.begun, 0);
    fw::PrintPreview preview;
    EXPECT_EQ(preview.Open(frame->hwnd(), view, L"none"), fw::PrintResult::kNothingToPrint);
    EXPECT_FALSE(preview.IsOpen());
    DrainMessages();
    EXPECT_TRUE(PdfFiles().empty());
}

// A view whose preparation leaves the range unknown would print pages
// without end: the run ends at once through its end step.
TEST_F(PrintProtocol, UnknownRangeEndsAtOnceThroughTheEndStep) {
    struct Endless final : fw::Printable {
        // Returns true without touching maxPage, which stays as the run set it.
        bool OnPreparePrinting(fw::PrintInfo&) override { return true; }
        void OnPrint(HDC, fw::PrintInfo&) override { ++printed; }
        void OnEndPrinting(HDC, fw::PrintInfo&) override { ++ended; }
        int printed = 0;
        int ended = 0;
    } view;
    EXPECT_EQ(fw::RunPrintJob(view, frame->hwnd(), L"endless", false),
              fw::PrintResult::kNothingToPrint);
    EXPECT_EQ(view.printed, 0);
    // Though no page is printed, the end step still runs once, so a view can free what it holds.
    EXPECT_EQ(view.ended, 1);
    DrainMessages();
    EXPECT_TRUE(PdfFiles().empty());
}

TEST_F(PrintProtocol, PreviewPagesZoomsPrintsAndClosesWithTheBarsBack) {
    // Taken before the preview opens, as the count to come back to after each close.
    const int shownBefore = VisibleFrameChildren();
    TeacherListView view(5);
    fw::PrintPreview preview;
    // An opened preview also answers kPrinted, although nothing has gone to the printer yet.
    ASSERT_EQ(preview.Open(frame->hwnd(), view, L"teachers"), fw::PrintResult::kPrinted);
    UpdateWindow(preview.hwnd());
    EXPECT_EQ(VisibleFrameChildren(), 1) << "the bars give way";
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_EQ(preview.LastPage(), 3);

    // Page 1 in the paper's proportions.
    const RECT page = preview.PageRect(0);
    const SIZE paper = preview.PaperSize();
    const double shown = static_cast<double>(page.right - page.left) / (page.bottom - page.top);
    EXPECT_NEAR(shown, static_cast<double>(paper.cx) / paper.cy, 0.02);
    // Three pixels above the lower edge lies in the page's margin, where the bare paper must show
    // white.
    EXPECT_EQ(ClientPixel(preview.hwnd(), (page.left + page.right) / 2, page.bottom - 3),
              RGB(255, 255, 255));

    auto press = [&](int id) {
        // Sent, not posted: the click has been handled when the call returns, and the update
        // paints at once, so the checks after each press see the new state.
        SendMessageW(GetDlgItem(preview.hwnd(), id), BM_CLICK, 0, 0);
        UpdateWindow(preview.hwnd());
    };
    press(fw::PrintPreview::kNextPage);
    EXPECT_EQ(preview.CurrentPage(), 2);
    press(fw::PrintPreview::kZoomIn);
    EXPECT_EQ(preview.ZoomLevel(), 1);
    EXPECT_GT(preview.PageRect(0).right - preview.PageRect(0).left, page.right - page.left);
    press(fw::PrintPreview::kZoomOut);
    press(fw::PrintPreview::kPreviousPage);
    EXPECT_EQ(preview.CurrentPage(), 1);
    press(fw::PrintPreview::kTwoPages);
    EXPECT_EQ(preview.PagesShown(), 2);
    EXPECT_GT(preview.PageRect(1).left, preview.PageRect(0).right);
    press(fw::PrintPreview::kNextPage);
    // With two pages shown, the view still moves on by one: pages 2 and 3 now stand side by side.
    // The last page is in sight, so the button for the next is disabled.
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(preview.hwnd(), fw::PrintPreview::kNextPage)));
    // Each page was drawn once, however often it was shown.
    EXPECT_EQ(view.drawn, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));

    // Print from the preview: the same pages through the print dialog.
    ModalScript script({AnswerPrintDialog});
    // Printing also closes the preview, so its end step is counted here without a press on a close
    // button.
    press(fw::PrintPreview::kPrint);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_FALSE(preview.IsOpen());
    EXPECT_EQ(view.previewEnded, 1);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 3);
    // The second drawing of each page comes from the print run, which draws on the printer's
    // context.
    EXPECT_EQ(view.drawn, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(VisibleFrameChildren(), shownBefore) << "the bars are back";

    // Esc closes a preview through its end step.
    fw::PrintPreview again;
    ASSERT_EQ(again.Open(frame->hwnd(), view, L"teachers"), fw::PrintResult::kPrinted);
    // The key goes straight to the preview window, so the test does not depend on which window has
    // the focus.
    SendMessageW(again.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(again.IsOpen());
    EXPECT_EQ(view.previewEnded, 2);
    EXPECT_EQ(VisibleFrameChildren(), shownBefore);
}

}  // namespace
}  // namespace kvr::uitest
