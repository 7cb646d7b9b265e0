// Stand-alone list jobs on a real printer: the test run's own print server
// with a PDF queue as default printer. Each job's PDF is read back with the
// poppler tools, run as the Linux programs they are.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../data/master_model_builder.h"
#include "../data/model_fixture.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "display/list_output.h"
#include "display/ui/list_job.h"
#include "display/ui/print_abort_dlg.h"
#include "display/ui/printer_metrics.h"
#include "framework/message_pump.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "printing_ids.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

using display::BeginListOutput;
using display::EndListOutput;
using display::ListJob;
using test::LoadDataSet;
using test::SampleFolder;

// A visible top-level window for a job to disable and enable again. Where a test has already
// closed it, DestroyWindow in the destructor merely fails on the dead handle.
class Owner {
  public:
    Owner() {
        // STATIC is a system class, so nothing has to be registered. Its default handling of
        // WM_CLOSE destroys the window, which the test of the held close relies on.
        window_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~Owner() { DestroyWindow(window_); }
    HWND get() const { return window_; }

  private:
    HWND window_;
};

class PrintListJob : public test::ModelTest {
  protected:
    void SetUp() override {
        // The macro returns from the function it stands in, so it must be written in SetUp itself.
        // A failure or skip here keeps the test body from running.
        KVR_NEED_PDF_PRINTER();
        test::ModelTest::SetUp();
        ASSERT_EQ(LoadDataSet(SampleFolder()), 0);
        RemovePdfs();
    }
    void TearDown() override {
        // Settling comes before the removal: a PDF still being written would otherwise appear
        // after it and be taken for the next test's.
        SettleQueue();
        RemovePdfs();
        test::ModelTest::TearDown();
    }

    // The sample's teachers, line by line after the page header, a page
    // of the caller's each time the module's page is full.
    int PrintTeacherNames(ListJob& job, int copies) {
        // Returns the number of the last page begun. The caller must have opened the job, and
        // anything it printed before stands on page 1 ahead of this header.
        int page = 1;
        PrintListPageHeader(job, page, "先生名一覧", "先生名", "");
        for (int copy = 0; copy < copies; ++copy) {
            for (int n = 0; n < g_teacherCount; ++n) {
                // Zeroed, so the ten bytes taken below are defined even if the name is shorter.
                // Ten bytes hold five double-byte characters and fill columns 0 to 9, hence the 9
                // that ends the line.
                char name[21] = {};
                GetNameByCode(g_teachers[n].code, name);
                ClearListLine(g_printText);
                PutListField(g_printText, 0, std::string_view(name, 10), 10);
                EndListLineAfter(g_printText, 9);
                EXPECT_EQ(OutputListLine(g_printText, job), 0);
                // Tested after each line, so a last line that just fills its page still starts
                // another with only a header. That page is counted in the result too, so the
                // comparison with the PDF's page count holds.
                if (g_listLineNo >= g_listLinesPerPage) {
                    FlushListLineNewPage(job);
                    PrintListPageHeader(job, ++page, "先生名一覧", "先生名", "");
                }
            }
        }
        return page;
    }
};

TEST_F(PrintListJob, TeacherNamesPrintPageByPageWithHeaderAndColumns) {
    Owner owner;
    ListJob job;
    // The two numbers are the orientation and the paper kind. The result is 1 for a job that runs
    // and 0 when the printer cannot be used; the rest of the test needs an open job.
    ASSERT_EQ(BeginListOutput(job, owner.get(), 1, 1), 1);
    // Meanwhile the abort dialog shows and the owner takes no input.
    HWND dialog = FindDialog("印刷");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetText(FindControl(dialog, IDC_PRINT_ABORT_TEXT)), "印刷中. . . ");
    EXPECT_EQ(GetText(FindControl(dialog, IDC_PRINT_ABORT_STOP)), "中 止");
    EXPECT_FALSE(IsWindowEnabled(owner.get()));
    ASSERT_GT(g_listLinesPerPage, 20);
    // Width and resolution are both taken while the job is open, since the context belongs to it.
    // Together they turn columns into points further down.
    const int charWidth = g_listCharWidth;
    const int dpi = GetDeviceCaps(job.dc(), LOGPIXELSX);

    // In Shift-JIS the letter takes one byte and the rule character two, each byte a column wide,
    // so B starts in column 3.
    EXPECT_EQ(OutputListLine("A─B", job), 0);
    // Integer division plus one gives more names than a page has lines. With 60 lines and 12
    // teachers it is 6 copies, or 72 names, so a second page is certain.
    const int copies = g_listLinesPerPage / g_teacherCount + 1;
    const int pages = PrintTeacherNames(job, copies);
    EXPECT_GE(pages, 2);
    // The job must end before the PDF is awaited. Ending it also has to undo all that beginning it
    // did: the owner takes input again and the dialog is gone, both the global and the window.
    EndListOutput(job, owner.get());
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    EXPECT_EQ(display::g_printAbortDlg, nullptr);
    EXPECT_FALSE(IsWindow(dialog));

    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), pages);
    const std::vector<Word> first = PageWords(pdf, 1);
    ASSERT_FALSE(first.empty()) << RunTool("pdftotext -bbox '" + pdf + "' -");
    char name[21] = {};
    GetNameByCode(g_teachers[0].code, name);
    std::string teacher(name, 10);
    // Cuts the padding, as the tools report words without it. For a name of blanks only, the
    // search gives npos, and npos + 1 is 0, so the whole string is erased.
    teacher.erase(teacher.find_last_not_of(' ') + 1);
    EXPECT_NE(FindWord(first, Utf8(teacher)), nullptr) << Utf8(teacher);
    const std::string all = RunTool("pdftotext '" + pdf + "' -");
    EXPECT_NE(all.find(Utf8(g_schoolName)), std::string::npos) << all;
    EXPECT_NE(all.find(Utf8("先生名一覧")), std::string::npos);
    const std::vector<Word> last = PageWords(pdf, pages);
    // The page number must stand as a word of its own on the last page, which ties the count kept
    // by PrintTeacherNames to the paper.
    EXPECT_NE(FindWord(last, std::to_string(pages)), nullptr);

    // "A─B": B three character widths right of A.
    const Word* a = FindWord(first, "A");
    const Word* b = FindWord(first, "B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Device units to points. A width of 50 at 600 dots an inch is 6 points, so B is expected 18
    // points right of A, give or take 1.5.
    const double column = charWidth * 72.0 / dpi;
    EXPECT_NEAR(b->xMin - a->xMin, 3 * column, 0.25 * column);

    // Ink where the school name stands.
    const Word* school = nullptr;
    for (const Word& w : first) {
        // The tool may split the school's name at blanks, so a word that the name begins with is
        // enough. More than 3 bytes means more than one Japanese character, each of which takes
        // three in UTF-8; this keeps out chance matches.
        if (Utf8(g_schoolName).rfind(w.text, 0) == 0 && w.text.size() > 3) school = &w;
    }
    ASSERT_NE(school, nullptr);
    const std::string pgm = PdfFolder() + "/page";
    // At 72 pixels an inch a pixel is a point, so the word's box can index the picture directly.
    // With -singlefile the output is page.pgm, without a page number in its name.
    RunTool("pdftoppm -f 1 -l 1 -r 72 -gray -singlefile '" + pdf + "' '" + pgm + "'");
    std::ifstream image(Local(pgm + ".pgm"), std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    image >> magic >> width >> height >> maxValue;
    // Exactly one whitespace byte parts the header from the binary pixels. Left unread, it would
    // shift the picture by one pixel.
    image.get();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height));
    image.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    int dark = 0;
    for (int y = static_cast<int>(school->yMin); y < static_cast<int>(school->yMax); ++y) {
        for (int x = static_cast<int>(school->xMin); x < static_cast<int>(school->xMax); ++x) {
            // Darker than half grey counts as ink. The bounds keep a box that reaches past the
            // picture from reading outside it; if the header could not be read, both sizes are 0
            // and the count stays 0.
            if (x < width && y < height && pixels[static_cast<std::size_t>(y * width + x)] < 128) {
                ++dark;
            }
        }
    }
    EXPECT_GT(dark, 10);
}

TEST_F(PrintListJob, AbortDialogShowsItsJapaneseTexts) {
    Owner owner;
    ListJob job;
    ASSERT_EQ(BeginListOutput(job, owner.get(), 1, 1), 1);
    HWND dialog = FindDialog("印刷");
    ASSERT_NE(dialog, nullptr);
    // Paints the dialog now, without waiting for the message loop, so that the saved picture and
    // the pixels read below show its texts.
    UpdateWindow(dialog);
    SaveWindowPng(dialog, "print_abort.png");
    // Ink in the text's and the button's rows.
    for (int id : {IDC_PRINT_ABORT_TEXT, IDC_PRINT_ABORT_STOP}) {
        HWND item = FindControl(dialog, id);
        RECT r{};
        GetClientRect(item, &r);
        int dark = 0;
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x) {
                const COLORREF c = ClientPixel(item, x, y);
                // The three channels are summed first and then compared: (50, 50, 50) gives 150
                // and counts, (100, 100, 100) gives 300 and does not.
                dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20) << id;
    }
    EndListOutput(job, owner.get());
}

TEST_F(PrintListJob, JobWithoutTheDialogOpensAndCloses) {
    Owner owner;
    ListJob job;
    ASSERT_EQ(display::BeginListOutputNoAbortDlg(job, owner.get(), 1, 1), 1);
    EXPECT_EQ(FindDialog("印刷"), nullptr);
    EXPECT_EQ(display::g_printAbortDlg, nullptr);
    // The owner is disabled even without a dialog, and the matching end function must enable it
    // again.
    EXPECT_FALSE(IsWindowEnabled(owner.get()));
    EXPECT_EQ(OutputListLine("no dialog", job), 0);
    display::EndListOutputNoAbortDlg(job, owner.get());
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_NE(PdfText(pdf, 1).find("no dialog"), std::string::npos);
}

TEST_F(PrintListJob, OtherWindowsTakeNoInputAndNoCloseDuringTheJob) {
    Owner owner;
    Owner other;
    ListJob job;
    ASSERT_EQ(BeginListOutput(job, owner.get(), 1, 1), 1);
    // This window was never handed to the job, yet it is disabled along with the owner.
    EXPECT_FALSE(IsWindowEnabled(other.get()));
    // A close posted meanwhile waits for the job's end.
    PostMessageW(other.get(), WM_CLOSE, 0, 0);
    OutputListLine("one", job);
    FlushListLineNewPage(job);  // the page end runs the abort procedure
    EXPECT_TRUE(IsWindow(other.get()));
    EndListOutput(job, owner.get());
    // A destroyed window would not count as enabled, so this also shows that the close is still
    // waiting. It runs only when the messages are drained below.
    EXPECT_TRUE(IsWindowEnabled(other.get()));
    DrainMessages();
    EXPECT_FALSE(IsWindow(other.get())) << "the held close ran after the job";
}

TEST_F(PrintListJob, MetricsOfThePrinterForAPaper) {
    display::PaperRecord paper;
    paper.paperCode = 4;
    paper.landscape = 1;
    // The results are left in globals, which are looked at only after the call has reported 1.
    ASSERT_EQ(display::ReadPrinterMetricsForPaper(nullptr, paper), 1);
    EXPECT_GT(display::g_printerDpiX, 0);
    EXPECT_GT(display::g_printerDpiY, 0);
    EXPECT_GT(display::g_printerLineHeight, 0);
    EXPECT_GT(display::g_printerCharWidth, 0);
    EXPECT_EQ(display::HasDefaultPrinter(1), 1);
}

// Paper kind 4 lying landscape is an A3 landscape page; an unknown kind is
// the printer's own paper (A4 here). (The PDF queue's driver offers no user
// size, so kind 5 cannot be read back here.)
TEST_F(PrintListJob, PaperKindsGiveTheirPages) {
    // Sides in points, 72 to the inch: A3 is 420 x 297 mm, or 1191 x 842, and A4 is 297 x 210 mm,
    // or 842 x 595.
    struct Case {
        int orientation;
        int kind;
        double longSide;
        double shortSide;
        bool landscape;
    } const cases[] = {
        {2, 4, 1191, 842, true},
        {1, 7, 842, 595, false},
    };
    for (const Case& c : cases) {
        RemovePdfs();
        Owner owner;
        ListJob job;
        ASSERT_EQ(BeginListOutput(job, owner.get(), c.orientation, c.kind), 1);
        OutputListLine("paper", job);
        EndListOutput(job, owner.get());
        const std::string pdf = WaitForPdf();
        ASSERT_FALSE(pdf.empty());
        const std::string info = RunTool("pdfinfo '" + pdf + "'");
        double w = 0, h = 0;
        const std::size_t at = info.find("Page size:");
        ASSERT_NE(at, std::string::npos) << info;
        // A blank in the format matches any run of blanks, so the tool's column padding does not
        // matter. If nothing is read, both sides stay 0 and the size checks fail.
        std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &w, &h);
        // A landscape page is wider than high, or rotated.
        const std::size_t rot = info.find("Page rot:");
        const int rotation = rot == std::string::npos ? 0 : std::atoi(info.c_str() + rot + 9);
        const bool rotated = rotation == 90 || rotation == 270;
        // The longer and shorter sides are compared whichever way the page is described, since a
        // landscape page may be stored upright with a rotation of 90. The orientation is checked
        // apart from them.
        EXPECT_NEAR(std::max(w, h), c.longSide, 3) << c.kind << info;
        EXPECT_NEAR(std::min(w, h), c.shortSide, 3) << c.kind << info;
        EXPECT_EQ(w > h || rotated, c.landscape) << c.kind << info;
        // The next round begins by removing the PDFs, so this job's must have arrived by then.
        SettleQueue();
    }
}

TEST_F(PrintListJob, StopMidJobTellsTheUserAndPrintsNoLaterPage) {
    Owner owner;
    ListJob job;
    ASSERT_EQ(BeginListOutput(job, owner.get(), 1, 1), 1);
    HWND stop = FindControl(FindDialog("印刷"), IDC_PRINT_ABORT_STOP);
    ASSERT_NE(stop, nullptr);
    OutputListLine("page one", job);
    FlushListLineNewPage(job);
    OutputListLine("page two", job);
    // The button is pressed while the job runs; the next page end asks the
    // abort procedure, which stops the job.
    PostMessageW(stop, BM_CLICK, 0, 0);
    FlushListLineNewPage(job);
    EXPECT_EQ(g_printAborted, 1);
    EXPECT_EQ(OutputListLine("page three", job), -1);
    SeenBox seen;
    {
        // The message box is modal and would hold up EndListOutput, so its answer has to be
        // arranged beforehand.
        ModalScript script({AnswerAnyBox(IDOK, &seen)});
        EndListOutput(job, owner.get());
    }
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "ユーザによって印字を中止させました。");
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    // Ending the job clears the flag, so the stop does not carry over to a later job.
    EXPECT_EQ(g_printAborted, 0);
    DrainMessages();
    for (const std::string& pdf : PdfFiles()) {
        EXPECT_EQ(RunTool("pdftotext '" + pdf + "' -").find("three"), std::string::npos);
    }
}

TEST_F(PrintListJob, AQueueGoneBeforeTheJobIsReportedAndChangesNothing) {
    Owner owner;
    fw::Printer& printer = fw::ApplicationPrinter();
    // Makes sure the printer holds real names, which are taken out below and put back at the end.
    ASSERT_TRUE(printer.EnsureDefaults());
    // Device names of a queue that is not there.
    const std::wstring driver = L"winspool", device = L"gone-queue", port = L"";
    // One terminating zero for each of the three strings: 8 + 10 + 0 + 3 = 21 characters.
    const std::size_t chars = driver.size() + device.size() + port.size() + 3;
    HGLOBAL names = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVNAMES) + chars * sizeof(wchar_t));
    auto* dn = static_cast<DEVNAMES*>(GlobalLock(names));
    auto* base = reinterpret_cast<wchar_t*>(dn);
    // DEVNAMES counts its offsets in characters from the start of the structure, not in bytes. Its
    // own 8 bytes are 4 characters, so the driver stands at 4, the device at 13 and the port at
    // 24.
    WORD offset = sizeof(DEVNAMES) / sizeof(wchar_t);
    dn->wDriverOffset = offset;
    wcscpy(base + offset, driver.c_str());
    offset = static_cast<WORD>(offset + driver.size() + 1);
    dn->wDeviceOffset = offset;
    wcscpy(base + offset, device.c_str());
    offset = static_cast<WORD>(offset + device.size() + 1);
    dn->wOutputOffset = offset;
    wcscpy(base + offset, port.c_str());
    dn->wDefault = 0;
    GlobalUnlock(names);
    HGLOBAL oldNames = nullptr;
    HGLOBAL oldMode = nullptr;
    // The real handles are taken out before the stale names go in, so the test holds them until it
    // puts them back.
    printer.Detach(&oldNames, &oldMode);
    printer.Use(names, nullptr);

    ListJob job;
    SeenBox seen;
    {
        ModalScript script({AnswerAnyBox(IDOK, &seen)});
        EXPECT_EQ(BeginListOutput(job, owner.get(), 1, 1), 0);
    }
    EXPECT_EQ(seen.text, "プリンタが利用できません。");
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    EXPECT_EQ(display::g_printAbortDlg, nullptr);
    // Ending a job that never began must leave the owner as it was.
    EndListOutput(job, owner.get());
    EXPECT_TRUE(IsWindowEnabled(owner.get()));
    EXPECT_EQ(display::HasDefaultPrinter(0), 1);  // names are held, however stale
    // The application's printer outlives this test, so the stale names are dropped and the real
    // ones returned for the tests that follow.
    printer.Clear();
    printer.Use(oldNames, oldMode);
}

}  // namespace
}  // namespace kvr::uitest
