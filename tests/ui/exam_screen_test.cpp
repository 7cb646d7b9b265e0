// 試験時間割 on the junior-high sample as a teacher drives it: slots added
// from the heading line, supervisors picked, the row kinds and counters,
// copy and paste through the message line, the files of the file manager,
// the close question and the printed pages.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../construction/board_cells.h"
#include "app/display_fonts.h"
#include "app/screen_views.h"
#include "app/sort_items_dlg.h"
#include "app_rules/environment_file.h"
#include "app_rules/screen_entry.h"
#include "base/screen_types.h"
#include "construction/board_state.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/exam_timetable.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/piece_links.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "datasets/timetable_file_ops.h"
#include "datasets_ids.h"
#include "exam/exam_cells.h"
#include "exam/exam_slots.h"
#include "exam/free_teachers.h"
#include "exam/supervision_counters.h"
#include "exam/ui/exam_view.h"
#include "exam/ui/free_teacher_dlg.h"
#include "exam/ui/supervision_view.h"
#include "exam_ids.h"
#include "frame_fixture.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"
#include "kvr2014_ids.h"
#include "master/attribute_rules.h"
#include "master/ui/master_list_view.h"
#include "master/ui/timetable_attr_dlg.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// Open sends this command to the frame and then takes the view from whichever child screen is
// active, so a command that opened another kind of screen shows up as a null view.
constexpr int kExamCommand = 32807;

// A step that waits for the dialog with this caption, types into the item
// (unless text is null) and presses the button.
ModalScript::Step TypeAndPress(std::string caption, int item, const char* text, int button) {
    // A step returns false while its window is not ready and is then tried again; true hands the
    // script on to the next step. The captured text pointer is not copied, so callers pass string
    // literals, which outlive the script.
    return [caption = std::move(caption), item, text, button] {
        HWND dialog = FindDialog(caption);
        // Waiting for the button as well as the window keeps the step from acting on a dialog
        // whose controls do not exist yet.
        if (dialog == nullptr || GetDlgItem(dialog, button) == nullptr) return false;
        if (text != nullptr) SetText(GetDlgItem(dialog, item), text);
        // Posted rather than sent: the step returns before the dialog acts on the button. A sent
        // message would run the whole handler, with any box it opens, inside this step, and the
        // step meant to answer that box could not get its turn.
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return true;
    };
}

// Runs each test on its own copy of the sample in folder_, which goes away with the test. The
// click helpers read the geometry through view_, so a test has to call Open, and see it succeed,
// before it uses them.
class ExamScreen : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_EXAM_TIMETABLE});
        folder_ = TestCopyFolder("kvr-exam");
        // A fatal failure in the load ends SetUp and keeps the test body from running on a
        // half-loaded model; TearDown still runs and removes the folder.
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }
    void TearDown() override {
        // Cleared before the frame is torn down, because closing the screen with a modified
        // timetable asks a question, and no script is left at this point to answer it.
        g_examModified = 0;
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }
    // Returns null when no screen is active or its view has another type, which is why callers
    // assert on the result. The queue is drained so that messages posted while opening are handled
    // before the first click. Calling it again after a close replaces view_, which until then
    // still points at the closed screen's view.
    exam_ui::CExamView* Open() {
        Command(kExamCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        view_ = dynamic_cast<exam_ui::CExamView*>(screen->View());
        if (view_ != nullptr) DrainMessages();
        return view_;
    }
    // A double click on a part of the grid: the slot heading line, or the
    // upper (line 0) or lower (line 1) line of a row's cell.
    void DoubleClickHeading(int slot) {
        // The slot may equal g_examSlotCount: that is the place just right of the last slot, and a
        // double click there is how AppendSlot gets a new one. The offsets of 3 and 2 pixels put
        // the click inside the cell instead of on its border.
        const exam::ExamGeometry g = view_->Geometry();
        DoubleClick(view_->hwnd(), g.SlotLeft(slot) + 3, g.originY + 2);
    }
    void ClickCell(int slot, int row, int line, bool twice = false) {
        const exam::ExamGeometry g = view_->Geometry();
        const int x = g.SlotLeft(slot) + 3;
        const int y = g.RowTop(row) + 2 + line * (g.rowHeight + 2);
        if (twice) {
            DoubleClick(view_->hwnd(), x, y);
        } else {
            Click(view_->hwnd(), x, y);
        }
    }
    void AppendSlot(const char* label) {
        // The script must exist before the double click, since the click brings up the dialog that
        // the script has to fill in and close. The slot count is read at the click, so repeated
        // calls add slots from left to right.
        ModalScript script(
            {TypeAndPress("試験日設定", IDC_EXAM_DATE_EDIT, label, IDC_EXAM_DATE_REGISTER)});
        DoubleClickHeading(g_examSlotCount);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    bool Enabled(int command) {
        // The idle pass comes first so that the button state asked for reflects the data as it is
        // now. A bar that cannot be found reads as disabled; expecting the same buttons enabled
        // once a slot exists shows that the bar is there.
        Idle();
        fw::ToolBar* bar = frame->ScreenToolBar(228);
        return bar != nullptr && bar->IsButtonEnabled(command);
    }
    fs::path folder_;
    exam_ui::CExamView* view_ = nullptr;
};

TEST_F(ExamScreen, SlotsComeFromTheHeadingLineAndPicksOpenTheirLists) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Caption(Active()), "試験時間割");
    EXPECT_EQ(g_examSlotCount, 0);
    EXPECT_FALSE(Enabled(ID_EXAM_DELETE_SLOT));
    EXPECT_FALSE(Enabled(ID_EXAM_CLEAR));

    AppendSlot("中間1");
    ASSERT_EQ(g_examSlotCount, 1);
    // The slot code is read with an explicit length of ten bytes: five characters and five spaces.
    // The label is padded the same way: 中間1 takes 2 + 2 + 1 = 5 single-byte cells, so five spaces
    // fill it up to ten.
    EXPECT_EQ(std::string(ExamSlotCode(0), 10), "D0000     ");
    EXPECT_EQ(exam::SlotLabel(0), "中間1     ");
    EXPECT_EQ(g_examModified, 1);
    EXPECT_TRUE(Enabled(ID_EXAM_DELETE_SLOT));
    EXPECT_TRUE(Enabled(ID_EXAM_CLEAR));

    std::string caption;
    // With all four conditions off, none of them narrows the teacher list, so confirming it
    // without choosing a row is expected to take teacher number 1.
    view_->Board().conditions.sameClass = view_->Board().conditions.homeroom = false;
    view_->Board().conditions.annualCount = view_->Board().conditions.ownClassesOnly = false;
    {
        ModalScript script({[&caption] {
            HWND dialog = FindDialog("先生選択");
            if (dialog == nullptr) return false;
            caption = "先生選択";
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_EXAM_CONFIRM, BN_CLICKED), 0);
            return true;
        }});
        ClickCell(0, 0, 1, true);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(caption, "先生選択");
    EXPECT_EQ(exam::SupervisorAt(0, 0), 1);
}

TEST_F(ExamScreen, TheConditionAndDisplayDialogsSpinWithinTheirRangesAndCancelKeepsAll) {
    ASSERT_NE(Open(), nullptr);
    {
        ModalScript script({[] {
            HWND dialog = FindDialog("条件設定");
            if (dialog == nullptr) return false;
            // Three steps of 1 must leave sameClassLimit at 1 and ten steps of -1 must leave
            // homeroomSlot at 10, so the spins are driven far enough to run into the ends of their
            // ranges.
            for (int i = 0; i < 3; ++i) SendSpin(dialog, IDC_EXAM_COND_N1_SPIN, 1);
            for (int i = 0; i < 10; ++i) SendSpin(dialog, IDC_EXAM_COND_N2_SPIN, -1);
            // BM_SETCHECK changes the box without sending a click notification, so the new state
            // reaches the conditions through what the dialog reads on confirming. sameClass is
            // left untouched here and must come back still set.
            SendMessageW(GetDlgItem(dialog, IDC_EXAM_COND_ANNUAL), BM_SETCHECK, BST_UNCHECKED, 0);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_EXAM_CONFIRM, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view_->hwnd(), ID_EXAM_CONDITIONS);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view_->Board().conditions.sameClassLimit, 1);
    EXPECT_EQ(view_->Board().conditions.homeroomSlot, 10);
    EXPECT_FALSE(view_->Board().conditions.annualCount);
    EXPECT_TRUE(view_->Board().conditions.sameClass);
    {
        ModalScript script({[] {
            HWND dialog = FindDialog("表示");
            if (dialog == nullptr) return false;
            // Ten steps would change the class width if they were taken over; the dialog is
            // cancelled, so the board's value must still be 8 afterwards.
            for (int i = 0; i < 10; ++i) SendSpin(dialog, IDC_EXAM_DISP_CLASS_SPIN, 1);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view_->hwnd(), ID_EXAM_DISPLAY);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view_->Board().options.classWidth, 8);
}

TEST_F(ExamScreen, TeacherRowsShowCountersAndTheCounterDialogTakesTwoNumbers) {
    ASSERT_NE(Open(), nullptr);
    // The starting counts 3 and 5 differ from the 7 and 12 typed below, so the final values can
    // come only from the dialog.
    g_teachers[0].supervision[exam::kExamResults] = 3;
    g_teachers[0].supervision[exam::kExamAnnual] = 5;
    SendCommand(view_->hwnd(), ID_EXAM_ROWS_TEACHERS);
    EXPECT_EQ(view_->Board().rows, exam::ExamRows::kTeachers);
    // Taken after the switch to teacher rows, so that the click further down is aimed by the
    // layout then on screen.
    const exam::ExamGeometry g = view_->Geometry();
    {
        ModalScript script({[] {
                                HWND dialog = FindDialog("実績・年間監督数変更");
                                if (dialog == nullptr) return false;
                                HWND results = GetDlgItem(dialog, IDC_EXAM_RESULTS);
                                // Typing starts only once the dialog has put the focus on the
                                // first box. The second step waits for the focus on the annual box
                                // in the same way, which also shows that the Tab moved it there.
                                if (GetFocus() != results) return false;
                                // The box is emptied first; otherwise the 7 would be added to the
                                // digits already there, giving 37 or 73 instead of 7.
                                SendMessageW(results, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
                                SendMessageW(results, WM_CHAR, L'7', 0);
                                PostKey(results, VK_TAB);
                                return true;
                            },
                            [] {
                                HWND dialog = FindDialog("実績・年間監督数変更");
                                if (dialog == nullptr) return false;
                                HWND annual = GetDlgItem(dialog, IDC_EXAM_ANNUAL);
                                if (GetFocus() != annual) return false;
                                SendMessageW(annual, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
                                SendMessageW(annual, WM_CHAR, L'1', 0);
                                SendMessageW(annual, WM_CHAR, L'2', 0);
                                PostMessageW(dialog, WM_COMMAND,
                                             MAKEWPARAM(IDC_EXAM_CONFIRM, BN_CLICKED), 0);
                                return true;
                            }});
        // originX is the left edge of the grid, before the first slot, so the double click falls
        // on the row's heading part. It needs no slot, and this test adds none.
        DoubleClick(view_->hwnd(), g.originX + 3, g.RowTop(0) + 2);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamResults], 7);
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamAnnual], 12);
    // The counters are part of the teacher records, so changing them marks the teachers as
    // modified.
    EXPECT_EQ(g_teachersModified, 1);
}

TEST_F(ExamScreen, ACopiedSupervisorIsPromptedInTheMessageLineAndPastedOnAnotherClass) {
    ASSERT_NE(Open(), nullptr);
    AppendSlot("中間1");
    AppendSlot("中間2");
    view_->Board().conditions = {};
    view_->Board().conditions.sameClass = view_->Board().conditions.homeroom = false;
    view_->Board().conditions.annualCount = view_->Board().conditions.ownClassesOnly = false;
    // Cells hold teacher numbers counted from 1, while TeacherName counts from 0. Number 2 here is
    // therefore the teacher whose name TeacherName(1) gives in the message line.
    exam::SupervisorAt(0, 0) = 2;
    ClickCell(0, 0, 1);
    SendCommand(view_->hwnd(), ID_EDIT_COPY);
    HWND line = frame->DialogBarById(IDD_BAR_MESSAGE)->ItemHandle(IDC_MESSAGE_LINE);
    EXPECT_EQ(GetText(line), "複写先を指定してください.[" + exam::ExamBoard::TeacherName(1) + "] ");
    // The target differs from the source in both slot and class, so the pasted number cannot be
    // the copied cell read again. The click selects the cell that the paste then fills.
    ClickCell(1, 1, 1);
    SendCommand(view_->hwnd(), ID_EDIT_PASTE);
    EXPECT_EQ(exam::SupervisorAt(1, 1), 2);
}

TEST_F(ExamScreen, SavedLoadedAndClosedThroughTheFileManagerAndTheCloseQuestion) {
    ASSERT_NE(Open(), nullptr);
    AppendSlot("期末");
    exam::SupervisorAt(0, 0) = 3;
    {
        // Two steps in the order the windows appear: the file dialog, found by the title of mode
        // 7, takes the name, and the box that follows is answered with yes. Loading below uses the
        // title of mode 8.
        ModalScript script(
            {TypeAndPress(TimetableModeTitle(7), IDC_TIMETABLE_FILE_NAME, "T1", IDOK),
             AnswerAnyBox(IDYES, nullptr)});
        SendCommand(view_->hwnd(), ID_EXAM_SAVE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(fs::exists(folder_ / "T1.SKN"));
    EXPECT_TRUE(fs::exists(folder_ / "T1.SKD"));
    // Saving clears the modified flag, so the close that follows raises no question and needs no
    // script.
    EXPECT_EQ(g_examModified, 0);

    // Closed and opened again: empty until loaded.
    Command(ID_CLOSE_SCREEN);
    DrainMessages();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(g_examSlotCount, 0);
    {
        ModalScript script(
            {TypeAndPress(TimetableModeTitle(8), IDC_TIMETABLE_FILE_NAME, "T1", IDOK),
             AnswerAnyBox(IDYES, nullptr)});
        SendCommand(view_->hwnd(), ID_EXAM_LOAD);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(g_examSlotCount, 1);
    EXPECT_EQ(exam::SupervisorAt(0, 0), 3);

    // The new slot marks the loaded timetable as modified again, and this is what makes the next
    // close ask.
    AppendSlot("追試");
    SeenBox question;
    {
        // Answering no must call off the close: the last check finds a screen still active.
        ModalScript script({AnswerBox("試験時間割", IDNO, &question)});
        Command(ID_CLOSE_SCREEN);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "試験時間割が保存されていません。 このまま終了してよろしいですか。");
    EXPECT_NE(Active(), nullptr);
}

TEST_F(ExamScreen, UpdatingAddsSupervisionsAndTheClosingSaveWritesTheCounters) {
    ASSERT_NE(Open(), nullptr);
    AppendSlot("中間1");
    AppendSlot("中間2");
    exam::SupervisorAt(0, 0) = 1;
    exam::SupervisorAt(1, 1) = 1;
    // The sample may already hold a count for this teacher, so the result is compared with the
    // value from before. Teacher 1 stands in two cells, one in each slot, and the update must add
    // 2.
    const int before = g_teachers[0].supervision[exam::kExamResults];
    {
        ModalScript script({AnswerBox("試験時間割", IDYES, nullptr)});
        SendCommand(view_->hwnd(), ID_EXAM_UPDATE_COUNTS);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamResults], before + 2);
    // Cleared by hand so that the close asks nothing about the timetable, which this test does not
    // save. The counters are written by the close itself.
    g_examModified = 0;
    Command(ID_CLOSE_SCREEN);
    DrainMessages();
    // The value in memory is wiped before the master data is read back, so the expected count can
    // come only from the files that the close wrote.
    g_teachers[0].supervision[exam::kExamResults] = 0;
    ASSERT_EQ(LoadMasterData(4), 0);
    EXPECT_EQ(g_teachers[0].supervision[exam::kExamResults], before + 2);
}

// The print font as the program's start-up takes it: the environment file
// of the settings folder read with [PSIZE] = sizeIndex (into 環境設定's
// sizes), then the print font described from it. The values before come
// back at the end.
class ConfiguredPrintFont {
  public:
    // The current values are captured in the initializer list, before the body reads a new
    // environment over them; the destructor needs them to put things back.
    ConfiguredPrintFont(HWND frame, const fs::path& folder, int sizeIndex)
        : frame_(frame), before_(CurrentEnvironmentValues()), folder_(folder) {
        fs::create_directories(folder_);
        // Set before SettingsPath is asked for the file's path, so that the environment file is
        // written to and read from the test's folder.
        SetSettingsFolder(fw::ToSjis(folder_.wstring()));
        const std::string env = SettingsPath("kvrdefs8.env");
        {
            // Binary mode keeps each \r\n as written; text mode on Windows would turn it into
            // \r\r\n. The enclosing block closes the stream, so the file is complete on disk
            // before it is read.
            std::ofstream out(fs::path(fw::ToWide(env)), std::ios::binary | std::ios::trunc);
            // The base folder, font name and font index are written back with their present
            // values, so the size index is the setting that differs from one print to the next.
            out << "[PATH]=" << g_baseDir << "\r\n[FONTNAME]=" << g_envFontName
                << "\r\n[UPDATE]=TRUE\r\n[PFONT]=" << g_printFontIndex
                << "\r\n[PSIZE]=" << sizeIndex << "\r\n";
        }
        // A constructor has no return value, so the outcome is kept for ok(), which the test
        // asserts before it prints.
        ok_ = ReadEnvironmentFile(env) == 1;
        app::DescribePrintFont(frame_);
    }
    // Undoes the constructor: the old values are applied before the print font is described again,
    // because the description is made from them. Done in the other order, the test's size would
    // stay in use.
    ~ConfiguredPrintFont() {
        SetSettingsFolder("");
        ApplyEnvironmentValues(before_);
        app::DescribePrintFont(frame_);
        fs::remove_all(folder_);
    }
    bool ok() const { return ok_; }

  private:
    HWND frame_;
    EnvironmentValues before_;
    fs::path folder_;
    bool ok_ = false;
};

// Printed at the sample's print font and at the largest size 環境設定
// offers, every label, name, heading and count stands inside its column,
// touching no rule.
TEST_F(ExamScreen, PrintedPagesCarryTheStampAndTheCountsOnTheLastColumnBlock) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NE(Open(), nullptr);
    // Labels as wide as their column: eight single-byte cells.
    for (int s = 0; s < 30; ++s) {
        char label[16];
        std::snprintf(label, sizeof label, "期末試%02d", s);
        // The qualified name matters: unqualified, the call would find the fixture's AppendSlot,
        // which goes through the dialog for every slot.
        exam::AppendSlot(label);
    }
    // Gives each class one supervisor, with slots wrapping after 30 and teachers after
    // g_teacherCount. The leading 1 keeps the number from being 0. With 20 teachers, class index
    // 30 gets slot 0 and teacher 1 + 10 = 11.
    for (int c = 0; c < g_classCount; ++c) exam::SupervisorAt(c, c % 30) = 1 + c % g_teacherCount;
    const int largest = static_cast<int>(std::size(app::g_fontSizes)) - 1;
    // Both indices are read when the list is built, before the first pass changes the font, so the
    // first one is the sample's own size.
    for (const int sizeIndex : {g_printFontSizeIndex, largest}) {
        SCOPED_TRACE(sizeIndex);
        // Old files are removed first, so that the PDF waited for below is the one this pass
        // prints.
        RemovePdfs();
        // Lives for one pass of the loop: its destructor restores the previous settings before the
        // next size is set up.
        const ConfiguredPrintFont font(frame->hwnd(), folder_ / "settings", sizeIndex);
        ASSERT_TRUE(font.ok());
        ASSERT_EQ(app::PrintFontPoints(), app::g_fontSizes[sizeIndex]);
        {
            ModalScript script({AnswerBox("試験時間割", IDYES, nullptr), AnswerPrintDialog});
            SendCommand(view_->hwnd(), ID_FILE_PRINT);
            EXPECT_TRUE(script.WaitUntilFinished());
        }
        const std::string pdf = WaitForPdf();
        ASSERT_FALSE(pdf.empty());
        const int pages = PdfPages(pdf);
        // With fewer than two pages there would be no page on which to check that the total column
        // is absent.
        ASSERT_GE(pages, 2);
        {
            // The print font the environment names, as start-up left it
            // (within what the 16-point print of the program's start shows).
            EXPECT_NEAR(HeaderDateWidth(PageWords(pdf, 1)),
                        2 * DoubleByteWidthPoints("ＭＳ ゴシック", app::PrintFontPoints()), 0.8);
        }
        int names = 0;
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            // Every label, name, heading and count stands between the column
            // rules of the grid, crossing or touching none.
            const GreyPage raster = RasterPage(pdf, page);
            std::vector<VerticalRule> rules = VerticalRules(raster, 0, 20);
            int longest = 0;
            for (const VerticalRule& rule : rules) longest = std::max(longest, rule.pixels);
            // Keeps rules at least nine tenths as long as the longest, which drops short strokes.
            // With a longest rule of 500 pixels, one of 450 stays and one of 449 goes (4490 <
            // 4500).
            std::erase_if(rules,
                          [&](const VerticalRule& rule) { return rule.pixels * 10 < longest * 9; });
            // Without rules the overlap loop below would have nothing to compare and would pass on
            // an empty page.
            EXPECT_GE(rules.size(), 3u);
            const std::vector<Word> words = PageWords(pdf, page);
            // The grid begins with the slot headings, under the stamp line.
            double gridTop = 1e9;
            for (const Word& word : words)
                if (word.text.rfind(Utf8("期末試"), 0) == 0) gridTop = std::min(gridTop, word.yMin);
            for (const Word& word : words) {
                // The one point of slack keeps words of the heading line that sit slightly higher
                // than the heading first found.
                if (word.yMin < gridTop - 1) continue;
                ++names;
                for (const VerticalRule& rule : rules) {
                    // The rule's pixel column at 100 pixels an inch.
                    const double left = rule.x * 72.0 / 100, right = (rule.x + 1) * 72.0 / 100;
                    // The comparison is strict on both sides: a word ending exactly at the rule's
                    // left edge passes, while any overlap with the rule's width fails.
                    EXPECT_FALSE(word.xMin < right && left < word.xMax)
                        << word.text << " " << word.xMin << "-" << word.xMax << " meets " << left
                        << "-" << right;
                }
            }
            const std::string text = PdfText(pdf, page);
            EXPECT_NE(text.find(Utf8("☆")), std::string::npos) << text;
            EXPECT_NE(text.find("Kavelo"), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(page)), std::string::npos) << text;
        }
        // Shows that the overlap check really saw the grid: each class has one supervisor printed,
        // and the slot headings are counted as well.
        EXPECT_GT(names, g_classCount);
        const std::string last = PdfText(pdf, pages);
        EXPECT_NE(last.find(Utf8("計")), std::string::npos) << last;
        if (pages > 1) {
            EXPECT_EQ(PdfText(pdf, 1).find(Utf8("計")), std::string::npos);
        }
        SettleQueue();
        RemovePdfs();

        SendCommand(view_->hwnd(), ID_FILE_PRINT_PREVIEW);
        const bool previewed = view_->Preview().IsOpen();
        const int previewPages = previewed ? view_->Preview().LastPage() : 0;
        // Closed before the assertion, because a failed ASSERT leaves the test at once and would
        // leave an open preview behind.
        if (previewed) view_->Preview().Close();
        ASSERT_TRUE(previewed);
        EXPECT_EQ(previewPages, pages);
    }
}

// Works like the fixture above, for the screen that looks for self-study supervisors: a fresh copy
// of the sample for each test, with view_ filled by Open and needed by every click.
class SupervisionSearch : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_SUPERVISION_SEARCH});
        folder_ = TestCopyFolder("kvr-supervision");
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
    }
    void TearDown() override {
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }
    exam_ui::CSupervisionView* Open() {
        Command(32805);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        view_ = dynamic_cast<exam_ui::CSupervisionView*>(screen->View());
        if (view_ != nullptr) DrainMessages();
        return view_;
    }
    fs::path folder_;
    exam_ui::CSupervisionView* view_ = nullptr;
};

TEST_F(SupervisionSearch, TheKeypadOfTheCountColumnSetsTheCountAndItsCancelKeepsIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Caption(Active()), "自習監督検索");
    g_teachers[1].supervision[exam::kSelfStudy] = 4;
    const CMasterListTable& list = view_->List();
    const int count = 8;  // 実績, the last column
    // Pins the column index to its code. If the columns were rearranged, the test would stop here
    // instead of clicking another column.
    ASSERT_EQ(list.ColumnCode(count), 23);
    const int x = list.ColumnX(count) + 3;
    // Two heading lines come first, then the rows from firstRow on. With a lineHeight of 20, top 0
    // and firstRow 0, row 1 is hit at 40 + 20 + 3 = 63. Rows count from 0, so this is
    // g_teachers[1].
    const int y = list.top + 2 * list.lineHeight + (1 - list.firstRow) * list.lineHeight + 3;
    // Cancel has to come first, while the count is still 4; after the confirmed pass it is 0.
    for (int button : {IDCANCEL, IDOK}) {
        ModalScript script({[button] {
            HWND pad = FindDialog("数値入力");
            if (pad == nullptr) return false;
            // Sent, so that the pad has handled this button before the posted OK closes it. The
            // cancel pass leaves it out.
            if (button == IDOK) SendMessageW(pad, WM_COMMAND, MAKEWPARAM(127, BN_CLICKED), 0);
            PostMessageW(pad, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            return true;
        }});
        Click(view_->hwnd(), x, y);
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(g_teachers[1].supervision[exam::kSelfStudy], button == IDOK ? 0 : 4);
    }
}

TEST_F(SupervisionSearch, ConfirmingAFreeTeacherCountsOneMoreSupervisionAtOnce) {
    ASSERT_NE(Open(), nullptr);
    // The absent teacher and one more teach at day 1, period 1.
    SetTeacherCell(1, 1, 1, 1, 1);
    // SetTeacherCell numbers teachers from 1 and the free list from 0, so teachers 1 and 3 are the
    // entries 0 and 2 that must not appear.
    SetTeacherCell(3, 1, 1, 1, 1);
    // Equal counts for everyone make the change plain: the confirmed teacher goes from 5 to 6.
    for (int t = 0; t < g_teacherCount; ++t) g_teachers[t].supervision[exam::kSelfStudy] = 5;
    const std::vector<int> free = exam::BuildFreeTeacherList(1, 1, exam::kByCode);
    ASSERT_FALSE(free.empty());
    for (int teacher : free) {
        EXPECT_NE(teacher, 0);
        EXPECT_NE(teacher, 2);
    }
    SeenBox question;
    {
        exam_ui::CFreeTeacherDlg dialog(0, 1, 1);
        // Set up before DoModal, which does not return until the dialog has closed, so nothing
        // written after it could press the buttons.
        ModalScript script({[] {
                                HWND box = FindDialog("空き先生情報");
                                if (box == nullptr) return false;
                                PostMessageW(box, WM_COMMAND,
                                             MAKEWPARAM(IDC_FREE_CONFIRM, BN_CLICKED), 0);
                                return true;
                            },
                            AnswerBox("自習監督検索", IDYES, &question)});
        EXPECT_EQ(dialog.DoModal(view_->hwnd()), IDOK);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "確定してよろしいですか。");
    // The dialog is confirmed without choosing a row, so the first teacher of the list sorted by
    // code is the one counted.
    EXPECT_EQ(g_teachers[free[0]].supervision[exam::kSelfStudy], 6);
    EXPECT_EQ(g_teachersModified, 1);
}

// 属性 and 授業 on a row open the teacher's timetable grid with its
// top-left corner at the list's left edge, two row heights below its top.
TEST_F(SupervisionSearch, TheTimetableGridOfARowOpensAtTheListsLeftEdgeTwoRowsDown) {
    ASSERT_NE(Open(), nullptr);
    const CMasterListTable& list = view_->List();
    POINT expected{list.left, list.top + 2 * app::g_rowHeight};
    // GetWindowRect reports screen coordinates, so the expected corner, worked out in the view's
    // client area, is converted before the two are compared.
    ClientToScreen(view_->hwnd(), &expected);
    for (const int column : {6, 7}) {  // 属性, 授業
        SCOPED_TRACE(column);
        ASSERT_TRUE(list.ColumnCode(column) == 2 || list.ColumnCode(column) == 22);
        RECT opened{-1, -1, -1, -1};
        ModalScript script({[&opened] {
            HWND shown = FindDialog("時間割属性");
            // The window is measured once it is visible, since it can already exist before it has
            // been moved to its final place.
            if (shown == nullptr || !IsWindowVisible(shown)) return false;
            GetWindowRect(shown, &opened);
            PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDC_ATTR_CLOSE, BN_CLICKED), 0);
            return true;
        }});
        const int y = list.top + 2 * list.lineHeight + (1 - list.firstRow) * list.lineHeight + 3;
        Click(view_->hwnd(), list.ColumnX(column) + 3, y);
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(opened.left, expected.x);
        EXPECT_EQ(opened.top, expected.y);
    }
}

TEST_F(SupervisionSearch, ALessonPickedFromARowListsTheFreeTeachersSortedAndCountsTheChoice) {
    ASSERT_NE(Open(), nullptr);
    // Teacher 1 teaches at day 1, period 2, and so does teacher 3.
    SetTeacherCell(1, 1, 2, 1, 1);
    SetTeacherCell(3, 1, 2, 1, 1);
    // Teachers 0 and 2 have lessons at this time and drop out in spite of their 9s. Of the others,
    // index 3 has 0 and index 5 has 1, below the 2s of 1 and 4 and the 5 given to the rest, so a
    // sort by count must begin 3, 5.
    const int counts[] = {9, 2, 9, 0, 2, 1};
    for (int t = 0; t < g_teacherCount; ++t)
        g_teachers[t].supervision[exam::kSelfStudy] = t < 6 ? counts[t] : 5;
    const CMasterListTable& list = view_->List();
    const int lesson = 7;  // 授業
    ASSERT_EQ(list.ColumnCode(lesson), 22);
    std::vector<int> listed, sorted;
    SeenBox question;
    ModalScript script({
        [] {
            HWND shown = FindDialog("時間割属性");
            // The cast yields null for a window of another class, so the step simply tries again
            // until the dialog's own object can be reached.
            auto* pick = dynamic_cast<master_ui::CTimetableAttrDlg*>(fw::Window::FromHandle(shown));
            if (pick == nullptr) return false;
            const CanvasRect cell = pick->Layout().Cell(1, 2);
            PostMessageW(shown, WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM(cell.left + 2, cell.top + 2));
            return true;
        },
        [&listed] {
            HWND shown = FindDialog("空き先生情報");
            auto* free = dynamic_cast<exam_ui::CFreeTeacherDlg*>(fw::Window::FromHandle(shown));
            if (free == nullptr) return false;
            listed = free->List();
            PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDC_FREE_SORT, BN_CLICKED), 0);
            return true;
        },
        [] {
            HWND shown = FindDialog("ソート項目");
            auto* sort = dynamic_cast<app::CSortItemsDlg*>(fw::Window::FromHandle(shown));
            if (sort == nullptr) return false;
            const CListTable& table = sort->Table();
            // Aims at the middle of the line for entry 3, below two heading lines. With a
            // lineHeight of 20 and firstRow 0 that is (3 + 2) * 20 + 10 = 110 pixels below the
            // table's top.
            Click(shown, table.left + 10,
                  table.top + (3 - table.firstRow + 2) * table.lineHeight + table.lineHeight / 2);
            PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        },
        AnswerBox("ソート", IDYES, nullptr),
        [&sorted] {
            HWND shown = FindDialog("空き先生情報");
            auto* free = dynamic_cast<exam_ui::CFreeTeacherDlg*>(fw::Window::FromHandle(shown));
            // The free-teacher dialog also exists while the sort dialog is open over it, so its
            // presence alone is not enough. Waiting for the sort dialog to go makes sure that the
            // list read here is the sorted one.
            if (free == nullptr || FindDialog("ソート項目") != nullptr) return false;
            sorted = free->List();
            PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDC_FREE_CONFIRM, BN_CLICKED), 0);
            return true;
        },
        AnswerBox("自習監督検索", IDYES, &question),
    });
    const int y = list.top + 2 * list.lineHeight + (0 - list.firstRow) * list.lineHeight + 3;
    Click(view_->hwnd(), list.ColumnX(lesson) + 3, y);
    EXPECT_TRUE(script.WaitUntilFinished());
    ASSERT_GE(listed.size(), 4u);
    for (int teacher : listed) {
        EXPECT_NE(teacher, 0);
        EXPECT_NE(teacher, 2);
    }
    ASSERT_EQ(sorted.size(), listed.size());
    EXPECT_EQ(sorted[0], 3);
    EXPECT_EQ(sorted[1], 5);
    EXPECT_EQ(question.text, "確定してよろしいですか。");
    EXPECT_EQ(g_teachers[3].supervision[exam::kSelfStudy], 1);
}

// A teacher deleted in 先生情報設定 while 自習監督検索 stays open: back on it,
// its list holds the teachers left, the teacher who shared the deleted
// teacher's lessons has 授 only where a lesson of theirs still stands, and
// at a deleted lesson's time the free teachers include them.
TEST_F(SupervisionSearch, ATeacherDeletedElsewhereLeavesOnlyTheLessonsThatExistMarked) {
    // The fixture registers the search screen; this test also opens the teacher list, in which the
    // deletion takes place.
    app::RegisterScreenViews({SCREEN_TEACHER_INFO});
    // The board as a timetable screen leaves it: the sample's timetable.
    ResetTimetableBuild();
    ASSERT_EQ(ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    g_timetableModified = 0;
    ASSERT_NE(Open(), nullptr);
    // A lesson two teachers give together: the teacher of its subject is
    // deleted, and the subject's pieces with them.
    int absent = 0, partner = 0;
    // Stops at the first lesson that stands at the same time in the cells of two teachers, one of
    // them the teacher of its subject. That one becomes absent and the other partner. Teachers,
    // pieces and subjects are numbered from 1, with 0 for none, hence the -1 at each array access.
    for (int t = 1; t <= g_teacherCount && partner == 0; ++t)
        for (int d = 1; d <= g_daysPerCycle && partner == 0; ++d)
            for (int p = 1; p <= g_periodsPerDay && partner == 0; ++p) {
                const int piece = GetTeacherCellPiece(t, d, p);
                if (piece <= 0) continue;
                const int subject = g_pieces[piece - 1].subjectIndex;
                if (subject < 1 || g_subjects[subject - 1].teacherIndex == t) continue;
                if (GetTeacherCellPiece(g_subjects[subject - 1].teacherIndex, d, p) != piece)
                    continue;
                absent = g_subjects[subject - 1].teacherIndex;
                partner = t;
            }
    ASSERT_GT(partner, 0);
    // Deleting a record can shift the numbers after it, so both teachers are remembered by code
    // and looked up again afterwards. Pieces are compared by code for the same reason.
    const std::string absentCode = Trimmed(std::string(g_teachers[absent - 1].code, 10));
    const std::string partnerCode = Trimmed(std::string(g_teachers[partner - 1].code, 10));
    // The pieces the partner teaches, by code, and where each stands: a
    // teacher's cell shows one of the pieces standing there.
    std::set<std::string> partnerPieces;
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        int teacher = 0;
        for (int k = 1; GetPieceTeacher(k, piece, &teacher) != -1; ++k)
            if (teacher == partner) partnerPieces.insert(PieceCodeOf(piece));
    }
    // The board is recorded before the deletion; the lessons expected afterwards are worked out
    // from this copy and not from the screen under test.
    const PlacedCells before = BoardCells();
    const std::set<std::string> piecesBefore = PieceCodes();
    Command(32777);
    auto* teachers = dynamic_cast<master_ui::CMasterListView*>(Active()->View());
    ASSERT_NE(teachers, nullptr);
    teachers->List().SelectRow(absent - 1);
    // The Delete key is sent to the focused window, so the list needs both the selected row,
    // counted from 0, and the focus.
    SetFocus(teachers->List().hwnd());
    {
        ModalScript script({AnswerAnyBox(IDYES, nullptr)});
        PressKey(GetFocus(), VK_DELETE);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    SendMessageW(Active()->hwnd(), WM_CLOSE, 0, 0);
    DrainMessages();
    // The search screen must come back as the same view object, having stayed open through the
    // deletion, since refreshing that open view is what is checked.
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view_);
    int absentNow = 0, partnerNow = 0;
    for (int t = 1; t <= g_teacherCount; ++t) {
        const std::string code = Trimmed(std::string(g_teachers[t - 1].code, 10));
        if (code == absentCode) absentNow = t;
        if (code == partnerCode) partnerNow = t;
    }
    ASSERT_EQ(absentNow, 0) << "the teacher was not deleted";
    ASSERT_GT(partnerNow, 0);
    EXPECT_EQ(view_->List().rowCount, g_teacherCount);

    // The partner's lessons: where a piece of theirs stood that was not
    // deleted; the times that had only deleted ones are free.
    std::set<std::string> deleted;
    const std::set<std::string> piecesAfter = PieceCodes();
    for (const std::string& code : piecesBefore)
        if (piecesAfter.count(code) == 0) deleted.insert(code);
    ASSERT_FALSE(deleted.empty());
    std::set<std::pair<int, int>> lessons, freed;
    // Sorts the times of the partner's pieces into two sets, by whether the piece at that time was
    // deleted; the second and third parts of the cell key serve as day and period.
    for (const auto& [cell, piece] : before) {
        if (partnerPieces.count(piece) == 0) continue;
        (deleted.count(piece) != 0 ? freed : lessons)
            .insert({std::get<1>(cell), std::get<2>(cell)});
    }
    // A time can have both a deleted piece and one that remains. It still counts as a lesson, so
    // it is taken out of the freed times.
    for (const auto& time : lessons) freed.erase(time);
    ASSERT_FALSE(freed.empty());

    // 授業 on a row: the grid of the row's teacher, read, then a time picked
    // (none when at is 0), and the free teachers the pick lists.
    const CMasterListTable& list = view_->List();
    const int lesson = 7;
    ASSERT_EQ(list.ColumnCode(lesson), 22);
    // Opens the grid from the row of a teacher numbered from 1. A null marked skips reading the
    // marks, and a null listed leaves out the second step, which suits a call that closes the grid
    // without picking. The free-teacher dialog is cancelled, so no count changes.
    const auto pickOnRow = [&](int teacher, std::pair<int, int> at,
                               std::set<std::pair<int, int>>* marked, std::vector<int>* listed) {
        std::vector<ModalScript::Step> steps{[=] {
            HWND shown = FindDialog("時間割属性");
            auto* pick = dynamic_cast<master_ui::CTimetableAttrDlg*>(fw::Window::FromHandle(shown));
            if (pick == nullptr || !IsWindowVisible(shown)) return false;
            for (int d = 1; d <= g_daysPerCycle && marked != nullptr; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    if (AttrCellMark(pick->m_gridKind, teacher, d, p).text == "授")
                        marked->insert({d, p});
            if (at.first == 0) {
                PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDC_ATTR_CLOSE, BN_CLICKED), 0);
                return true;
            }
            const CanvasRect cell = pick->Layout().Cell(at.first, at.second);
            PostMessageW(shown, WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM(cell.left + 2, cell.top + 2));
            return true;
        }};
        if (listed != nullptr)
            steps.push_back([listed] {
                HWND shown = FindDialog("空き先生情報");
                auto* free = dynamic_cast<exam_ui::CFreeTeacherDlg*>(fw::Window::FromHandle(shown));
                if (free == nullptr) return false;
                *listed = free->List();
                PostMessageW(shown, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                return true;
            });
        ModalScript script(steps);
        const int y =
            list.top + 2 * list.lineHeight + (teacher - 1 - list.firstRow) * list.lineHeight + 3;
        Click(view_->hwnd(), list.ColumnX(lesson) + 3, y);
        EXPECT_TRUE(script.WaitUntilFinished());
    };
    // The partner's grid marks the lessons left.
    std::set<std::pair<int, int>> marked;
    pickOnRow(partnerNow, {0, 0}, &marked, nullptr);
    // Comparing whole sets catches errors both ways: a mark left over from a deleted lesson and a
    // missing mark on one that still stands.
    EXPECT_EQ(marked, lessons);
    // Another teacher's lesson at a freed time: the partner is free for it.
    const std::pair<int, int> at = *freed.begin();
    int other = 0;
    for (int t = 1; t <= g_teacherCount && other == 0; ++t)
        if (t != partnerNow && GetTeacherCellPiece(t, at.first, at.second) > 0) other = t;
    ASSERT_GT(other, 0);
    std::vector<int> listed;
    pickOnRow(other, at, nullptr, &listed);
    // The dialog's list counts teachers from 0, while partnerNow counts from 1.
    EXPECT_NE(std::find(listed.begin(), listed.end(), partnerNow - 1), listed.end());
}

}  // namespace
}  // namespace kvr::uitest
