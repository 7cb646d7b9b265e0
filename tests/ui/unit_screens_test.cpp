// 単元入力 on the junior-high sample: a teacher and subject chosen through
// the combos, units registered from 新規's dialog (hours over 999 refused),
// a colour set through the colour column's dialog and painted in the
// swatch, and the file written when the screen closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "app/screen_views.h"
#include "app_rules/startup_loader.h"
#include "base/screen_types.h"
#include "calendar/actual_results.h"
#include "calendar/curriculum_choices.h"
#include "calendar/curriculum_format.h"
#include "calendar/ui/actual_input_view.h"
#include "calendar/ui/curriculum_format_dlg.h"
#include "calendar/ui/curriculum_view.h"
#include "calendar/ui/target_class_dlg.h"
#include "calendar/ui/term_results_view.h"
#include "calendar/ui/unit_actual_dlg.h"
#include "calendar/ui/unit_input_view.h"
#include "calendar/unit_list.h"
#include "calendar/year_lists.h"
#include "calendar_ids.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "font_dialog_driver.h"
#include "frame_fixture.h"
#include "framework/printer.h"
#include "framework/printer_paper.h"
#include "framework/window.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "pickers_ids.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// The command that Open() sends. The other screens are opened by bare numbers passed to
// OpenScreen: 32801 is the plan chart, 32904 the results chart and 32902 the input of lesson
// results.
constexpr int kUnitInputCommand = 32799;

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps each CR LF as two bytes, which the tests rely on when they compare exact
    // file sizes and line ends. A file that can't be opened reads as an empty string, so a missing
    // file shows up as a failed comparison rather than an exception.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first dialog of this thread that has the control.
HWND ThreadDialogWith(int id) {
    // The enumeration takes a plain function pointer, so its lambda can't capture anything. The id
    // to look for and the window found travel through the LPARAM in this struct instead.
    struct Search {
        int id;
        HWND found = nullptr;
    } search{id};
    // Only top-level windows of the calling thread are visited. Returning TRUE goes on to the next
    // window and FALSE stops at the first match. Hidden windows are passed over, so a dialog that
    // is created but not yet shown counts as not there, and a script step that asks for it tries
    // again later. GetDlgItem sees direct children only: a control on a page inside a sheet
    // doesn't identify the sheet, which is why the format sheet is looked up by its tab control.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(window) || GetDlgItem(window, s->id) == nullptr) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The click is posted, not sent, so the script step that makes it returns before the dialog
// handles it. A handler that opens a message box would otherwise keep the step from ending, and
// the next step, which answers that box, could not have its turn.
void PostButton(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Gives each test its own copy of the sample data and the screens it opens on it. Tests choose in
// the combo boxes through CloseUp, read the outcome from the view's Input(), Layout() or pixels,
// and work dialogs with a ModalScript set up before the command that opens them.
class UnitScreen : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_UNIT_INPUT, SCREEN_ACTUAL_INPUT, SCREEN_TERM_ACTUAL,
                                  SCREEN_CURRICULUM, SCREEN_CURRICULUM_ACTUAL});
        folder_ = TestCopyFolder("kvr-units");
        // A fatal failure inside a helper ends only the helper. The macro makes SetUp stop as
        // well, so that no later step works on a data set that was not loaded.
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // The sample's units and booked results are taken away before the year lists are read, so
        // a test starts without units. The row count of 0, the unit numbers from 1 and the exact
        // size of the written file all depend on this. The last test copies both files back and
        // reads the lists again.
        fs::remove(folder_ / "tangen.dat");
        fs::remove(folder_ / "jiseki.dat");
        ReadYearLists(g_baseDir);
    }
    void TearDown() override {
        g_startupDone = 0;
        FrameTest::TearDown();
        FreeDataModel();
        // The folder goes last because closing a screen can write into it, as 単元入力 does with
        // tangen.dat.
        fs::remove_all(folder_);
    }
    template <typename View>
    View* OpenScreen(int command) {
        // After the command, whatever screen is active is examined: nullptr comes back when there
        // is none or when its view is of another type. Callers therefore have to check the result
        // before using it. The messages that opening left behind are handled before the view is
        // handed out.
        Command(command);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<View*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    // Keeps the view in view_, which the two-argument CloseUp below dereferences. A test that uses
    // that short form has to call Open() first and stop if it gives nullptr.
    calendar_ui::CUnitInputView* Open() {
        view_ = OpenScreen<calendar_ui::CUnitInputView>(kUnitInputCommand);
        return view_;
    }
    static void CloseUp(HWND view, int id, int index) {
        HWND combo = GetDlgItem(view, id);
        // Setting the selection by message gives the parent no notification, so the view would not
        // learn of it. The CBN_CLOSEUP that a user's closing of the list would cause is sent by
        // hand afterwards. Both are sent rather than posted: when this returns, the view has
        // handled the choice and its Input() can be read on the next line.
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(view, WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP),
                     reinterpret_cast<LPARAM>(combo));
    }
    void CloseUp(int id, int index) { CloseUp(view_->hwnd(), id, index); }
    // The first teacher (combo position) who teaches some subject.
    static int TeacherWithSubjects(const std::vector<TeacherChoice>& teachers) {
        // The index into teachers doubles as the position in the combo box, so both have to be in
        // the same order. If the first two teachers have no subjects and the third has some, the
        // result is 2. Callers may then take subject 0 without checking that the list has one.
        for (std::size_t n = 0; n < teachers.size(); ++n)
            if (!SubjectChoices(teachers[n].record, false).empty()) return static_cast<int>(n);
        return -1;
    }
    // Chooses on the chart the first teacher and subject the sample teaches
    // in at least count classes; false when there is none.
    static bool ChoosePairOfClasses(calendar_ui::CCurriculumView& view, std::size_t count) {
        const int teachers = static_cast<int>(view.Input().Teachers().size());
        // The search goes through the combo boxes themselves because the subjects follow from the
        // chosen teacher and the classes from the chosen pair. The number of subjects is read
        // again after each change of teacher. On success the pair found stays chosen on the chart,
        // ready for the test; on failure the last pair tried stays.
        for (int t = 0; t < teachers; ++t) {
            CloseUp(view.hwnd(), IDC_CURRICULUM_TEACHER, t);
            const int subjects = static_cast<int>(view.Input().Subjects().size());
            for (int n = 0; n < subjects; ++n) {
                CloseUp(view.hwnd(), IDC_CURRICULUM_SUBJECT, n);
                if (view.Input().Classes().size() >= count) return true;
            }
        }
        return false;
    }
    // 802 opened on a data set without print1.dat.
    calendar_ui::CCurriculumView* OpenChartWithoutFormat() {
        // The file has to go before the screen opens, since the chart reads its print format at
        // that moment.
        fs::remove(folder_ / "print1.dat");
        return OpenScreen<calendar_ui::CCurriculumView>(32801);
    }
    fs::path folder_;
    // Set by Open() alone. Tests that use OpenScreen directly keep the pointer it returns, and
    // this one stays nullptr.
    calendar_ui::CUnitInputView* view_ = nullptr;
};

TEST_F(UnitScreen, NewUnitsGetRowsAndTheColourColumnSetsTheirSwatch) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Caption(Active()), "単元入力");
    const int teacher = TeacherWithSubjects(view_->Input().Teachers());
    ASSERT_GE(teacher, 0);
    CloseUp(IDC_UNIT_TEACHER, teacher);
    // The teacher comes first because the subject list depends on it. Position 0 exists, as
    // teachers without subjects were passed over.
    CloseUp(IDC_UNIT_SUBJECT, 0);
    ASSERT_TRUE(view_->Input().HasChoice());
    EXPECT_EQ(view_->Input().Rows(), 0);

    // Both variables stand outside the script's block: the first step stores the dialog for the
    // later ones, and what was read from the refusal box is checked after the script is gone.
    HWND dialog = nullptr;
    SeenBox refused;
    {
        // The script has to exist before the command that opens the dialog. A step that returns
        // false is not ready and is asked again; one that returns true hands over to the next.
        ModalScript script({
            [&] {
                dialog = ThreadDialogWith(IDC_UNIT_REGISTER);
                if (dialog == nullptr) return false;
                SetText(GetDlgItem(dialog, IDC_UNIT_NAME), "第一単元");
                SetText(GetDlgItem(dialog, IDC_UNIT_ABBREV), "一");
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "3");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                // The registration was only posted, so the row count tells when it has been
                // carried out. Filling the fields earlier would change the first unit while it is
                // still being registered. The abbreviation is not set again, and the second row is
                // expected to carry the first one's.
                if (view_->Input().Rows() != 1) return false;
                SetText(GetDlgItem(dialog, IDC_UNIT_NAME), "second");
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "1000");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                // The box has the same caption as the screen, so it is looked for as a dialog
                // owned by the registration dialog. The last of its static texts is taken as the
                // message; with none the text stays empty and the comparison after the script
                // fails.
                HWND box = FindDialog("単元入力", dialog);
                if (box == nullptr) return false;
                refused.found = true;
                refused.text = StaticTexts(box).empty() ? "" : StaticTexts(box).back();
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return true;
            },
            [&] {
                // Only the hours are corrected. The refusal left the name and abbreviation in the
                // dialog, as the texts expected of the second row show.
                SetText(GetDlgItem(dialog, IDC_UNIT_HOURS), "4");
                PostButton(dialog, IDC_UNIT_REGISTER);
                return true;
            },
            [&] {
                if (view_->Input().Rows() != 2) return false;
                PostButton(dialog, IDC_UNIT_CLOSE);
                return true;
            },
        });
        SendCommand(view_->hwnd(), ID_UNIT_NEW);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(refused.found);
    EXPECT_EQ(refused.text, "時間数の入力にエラーがあります。");
    ASSERT_EQ(view_->Input().Rows(), 2);
    // Row index 1 is the second unit. Its last column is the running total of hours: 3 of the
    // first unit and 4 of this one make 7. The refused 1000 left no trace in it.
    EXPECT_EQ(view_->Input().RowTexts(1),
              (std::array<std::string, 5>{" 2", "second", "一", "4", "7"}));
    EXPECT_EQ(view_->Table().rowCount, 2);

    const RECT swatch = view_->SwatchRect(1);
    // An empty rectangle would put the double click below on no swatch at all, and the script
    // would wait for a dialog that can't open.
    ASSERT_GT(swatch.right, swatch.left);
    {
        // Controls 706, 707 and 708 take the red, green and blue parts, as the unit's colour
        // checked afterwards confirms. The three values differ so that two swapped parts would be
        // noticed.
        ModalScript script({[] {
            HWND colours = ThreadDialogWith(706);
            if (colours == nullptr) return false;
            SetText(GetDlgItem(colours, 706), "10");
            SetText(GetDlgItem(colours, 707), "20");
            SetText(GetDlgItem(colours, 708), "30");
            PostButton(colours, IDOK);
            return true;
        }});
        DoubleClick(view_->hwnd(), (swatch.left + swatch.right) / 2,
                    (swatch.top + swatch.bottom) / 2);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // Input() hands out a const reference while Unit() is not a const method, hence the cast. The
    // test only reads through the pointer.
    const UnitNode* unit = const_cast<UnitInput&>(view_->Input()).Unit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->red, 10);
    EXPECT_EQ(unit->green, 20);
    EXPECT_EQ(unit->blue, 30);
    // Painting is forced here because the next check reads the swatch's pixel from the window,
    // which must show the new colour by then.
    UpdateWindow(view_->hwnd());
    DrainMessages();
    EXPECT_EQ(ClientPixel(view_->hwnd(), (swatch.left + swatch.right) / 2,
                          (swatch.top + swatch.bottom) / 2),
              RGB(10, 20, 30));

    // Closing writes the file: the placeholder, then the two units.
    Command(ID_CLOSE_SCREEN);
    DrainMessages();
    EXPECT_TRUE(Screens().empty());
    const std::string bytes = ReadAll(folder_ / "tangen.dat");
    EXPECT_EQ(bytes.substr(0, 79),
              "$$$$%%%%__,$$$$%%%%__,1   ,$$$$%%%%__temp                ,$#,  1,  0,  0,  0,\r\n");
    // Each line takes 79 bytes: two codes of 10, a number of 4, a name of 30, an abbreviation of
    // 2, four figures of 3, nine commas and CR LF. The placeholder and two units make 237. A
    // refused unit that was stored after all would add another 79.
    EXPECT_EQ(bytes.size(), 3u * 79u);
    // Text fields are padded with blanks on the right and figures on the left. The second unit's
    // line thus has its number as "2   ", its 4 hours as "  4", and then the three parts of the
    // colour set above.
    EXPECT_NE(bytes.find(",2   ,second                        ,一,  4, 10, 20, 30,\r\n"),
              std::string::npos);
}

TEST_F(UnitScreen, ResultsAreBookedPerUnitForAWeekAndAClass) {
    auto* view = OpenScreen<calendar_ui::CActualInputView>(32902);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "授業実績入力");
    EXPECT_EQ(view->Input().WeekLabel(), "4月第1週（4/1～4/4) ");
    const int teacher = TeacherWithSubjects(view->Input().Teachers());
    ASSERT_GE(teacher, 0);
    CloseUp(view->hwnd(), IDC_ACTUAL_TEACHER, teacher);
    CloseUp(view->hwnd(), IDC_ACTUAL_SUBJECT, 0);
    ASSERT_TRUE(view->Input().HasChoice());
    ASSERT_FALSE(view->Input().Classes().empty());
    // The table has one row per class of the chosen teacher and subject, so row 0 below stands for
    // the first class.
    EXPECT_EQ(view->Table().rowCount, static_cast<int>(view->Input().Classes().size()));
    // The units are put straight into the list under the codes just chosen. Without them the
    // dialog opened further down would have no row to edit.
    AddUnit(view->Input().TeacherCode(), view->Input().SubjectCode(), "単元一", "一", 3);
    AddUnit(view->Input().TeacherCode(), view->Input().SubjectCode(), "単元二", "二", 2);

    // ▼: the week calendar, May's third row.
    const int cw = app::g_charWidth, lh = app::g_rowHeight;
    {
        ModalScript script({
            [&] { return FindDialog("カレンダー") != nullptr; },
            [&] {
                // Positions are multiples of the application's character width and row height, so
                // they follow the display font. The first click moves the calendar on from April,
                // where the screen started, to May. The other two fall on the same week row, and
                // the double click takes it.
                HWND window = FindDialog("カレンダー");
                Click(window, 37 * cw, lh + lh / 2);
                Click(window, 20 * cw, lh * 7 + 2);
                DoubleClick(window, 20 * cw, lh * 7 + 2);
                return true;
            },
        });
        PostButton(view->hwnd(), IDC_ACTUAL_PICK_WEEK);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Input().WeekLabel(), "5月第3週（5/10～5/16) ");
    // The number is read from the screen rather than written out here. It serves below to look up
    // the booked hours and to build the line expected in the file.
    const int week = view->Input().week.weekNumber;

    // A class row: 単元内訳入力, "123" typed into the first unit's 実績.
    bool typed = false;
    {
        ModalScript script({
            [&] {
                HWND dialog = FindDialog("単元内訳入力");
                if (dialog == nullptr) return false;
                // The step needs the dialog's object as well as its window, because it calls
                // EditRow itself. Until the handle leads to an object of this class, the step
                // counts as not ready.
                auto* units =
                    dynamic_cast<calendar_ui::CUnitActualDlg*>(fw::Window::FromHandle(dialog));
                if (units == nullptr) return false;
                units->EditRow(0);
                HWND edit = GetDlgItem(dialog, IDC_UNIT_ACTUAL_EDIT);
                // Remembered here and checked after the script. Text can be set in a hidden edit
                // too, so the booked hours alone would not prove that the row had been opened for
                // editing.
                typed = IsWindowVisible(edit) != FALSE;
                SetText(edit, "123");
                PostButton(dialog, IDC_UNIT_ACTUAL_REGISTER);
                return true;
            },
        });
        const CListTable& table = view->Table();
        // The table's heading is two lines high, so the first class row begins two line heights
        // below its top. The 2 added pixels put the click just inside that row.
        DoubleClick(view->hwnd(), table.left + 4 * cw, table.top + 2 * table.lineHeight + 2);
        DrainMessages();
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(typed);
    const ResultKey key = view->Input().KeyOf(0);
    // Of the "123" put into the edit only two digits are kept, so 12 hours are booked. Units are
    // looked up by their number as a four-character field padded with blanks, hence "1   " for the
    // first.
    EXPECT_EQ(ResultHours(key, "1   ", week), 12);
    EXPECT_EQ(view->Input().Row(0).actual, 12);
    char line[64];
    // The week is right-aligned in three characters. Week 7, for instance, would be looked for as
    // ",1   ,  7, 12," followed by CR LF.
    std::snprintf(line, sizeof line, ",1   ,%3d, 12,\r\n", week);
    EXPECT_NE(ReadAll(folder_ / "jiseki.dat").find(line), std::string::npos);

    // 学期実績表示 opens the term results with the plan handed over.
    SendCommand(view->hwnd(), ID_TERM_RESULTS);
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Caption(Active()), "学期実績表示");
    auto* terms = dynamic_cast<calendar_ui::CTermResultsView*>(Active()->View());
    ASSERT_NE(terms, nullptr);
    // The term results have to work on the same classes as the input screen they were opened from.
    EXPECT_EQ(terms->HandOver().classes, view->Input().Classes());

    // Printed on the run's PDF printer: the headings and the class's row.
    KVR_NEED_PDF_PRINTER();
    // Earlier output is cleared first, so that the PDF waited for below can only come from this
    // print job.
    RemovePdfs();
    SeenBox question;
    {
        ModalScript script({AnswerAnyBox(IDYES, &question), AnswerPrintDialog});
        SendCommand(terms->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfText(pdf, 1);
    EXPECT_NE(text.find(Utf8("１学期")), std::string::npos) << text;
    // Class names are stored padded with blanks. The padding is cut off before the search, because
    // the text taken from the PDF need not contain it.
    std::string className = view->Input().Classes()[0];
    while (!className.empty() && className.back() == ' ') className.pop_back();
    EXPECT_NE(text.find(Utf8(className)), std::string::npos) << text;
    SettleQueue();
}

// Pixels of a PDF page (36 dpi, colour) near the colour.
// Where the first row's first bar starts on 1 April: inside its middle line.
POINT FirstBarStart(const calendar_ui::CCurriculumView& view) {
    const ChartLayout& layout = view.Layout();
    // A week's column is divided into slices. The year may begin within its first week, so the
    // widths of the slices before 1 April are added up from two pixels right of the chart's left
    // edge. When the year begins with the week, nothing is added. One more pixel lands inside the
    // bar, and one and a half line heights below the row's top is the middle of its second line.
    const auto slices = SplitColumnWidth(layout.columnWidth);
    int x = layout.chartLeft + 2;
    for (int s = 0; s < FirstWeekOffset(view.Columns(), 0); ++s)
        x += slices[static_cast<std::size_t>(s)];
    return {x + 1, layout.RowTop(0) + layout.lineHeight + layout.lineHeight / 2};
}

int PixelsNear(const std::string& pdf, int red, int green, int blue) {
    const std::string ppm = PdfFolder() + "/chart";
    // With -singlefile the tool adds no page number to the name, so the image is known to be
    // chart.ppm. Only the first page is drawn.
    RunTool("pdftoppm -f 1 -l 1 -r 36 -singlefile '" + pdf + "' '" + ppm + "'");
    std::ifstream image(Local(ppm + ".ppm"), std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    image >> magic >> width >> height >> maxValue;
    // Exactly one whitespace byte separates the header from the pixels, and reading the numbers
    // leaves it in the stream. Without this call all colour values would be shifted by one byte.
    image.get();
    // If the image could not be read, width and height are still 0. The buffer is then empty, the
    // loop doesn't run and the result is 0, which makes the caller's comparison fail.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3));
    image.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    int count = 0;
    for (std::size_t n = 0; n + 2 < pixels.size(); n += 3) {
        // A part matches when it differs by less than 24, so 200 accepts 177 to 223. The tolerance
        // takes in colours that drawing at low resolution has blended a little.
        if (std::abs(pixels[n] - red) < 24 && std::abs(pixels[n + 1] - green) < 24 &&
            std::abs(pixels[n + 2] - blue) < 24)
            ++count;
    }
    return count;
}

// A step that waits for 対象ｸﾗｽ選択 as the chart runs it and acts on it.
ModalScript::Step OnTargetDialog(
    std::function<void(HWND, const calendar_ui::CTargetClassDlg&)> act) {
    // The action is copied into the step, since the step runs long after this function has
    // returned. It runs once, when the dialog is visible and its object can be reached. Until then
    // the step reports that it is not ready.
    return [act] {
        HWND dialog = FindDialog("対象ｸﾗｽ選択");
        const auto* object =
            dynamic_cast<const calendar_ui::CTargetClassDlg*>(fw::Window::FromHandle(dialog));
        if (object == nullptr || !IsWindowVisible(dialog)) return false;
        act(dialog, *object);
        return true;
    };
}

void ClickFirstRow(HWND dialog, const calendar_ui::CTargetClassDlg& object) {
    const CListTable& table = object.Table();
    // Two heading lines lie above the first row; half a line more is the row's middle. A click
    // there turns the row's tick over, so a second click undoes the first as long as the dialog
    // has kept the state.
    const POINT row0{table.left + 5, table.top + 2 * table.lineHeight + table.lineHeight / 2};
    MousePress(dialog, row0);
    MouseRelease(dialog, row0);
}

TEST_F(UnitScreen, TheCurriculumChartDrawsAndPrintsTheUnitsAsBars) {
    // A format with a title, as 書式設定 would have written it.
    g_curriculumFormats.fill(DefaultCurriculumFormat("ＭＳ ゴシック", 96));
    // sizeof a literal counts its terminating zero, so the copy ends the title properly.
    std::memcpy(g_curriculumFormats[0].title, "年間指導計画", sizeof "年間指導計画");
    g_curriculumFormats[0].titleMode = 0;
    ASSERT_TRUE(WriteCurriculumPrintFormat(g_baseDir, kPlanFormatFile));
    // The formats in memory are emptied once the file is written. What the chart draws and prints
    // from here on has to come from the file.
    g_curriculumFormats = {};

    auto* view = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "カリキュラム表示");
    EXPECT_EQ(g_curriculumFormats[0].titleMode, 0);  // read when it opened
    const int teacher = TeacherWithSubjects(view->Input().Teachers());
    ASSERT_GE(teacher, 0);
    CloseUp(view->hwnd(), IDC_CURRICULUM_TEACHER, teacher);
    const int record = view->Input().Teachers()[static_cast<std::size_t>(teacher)].record;
    const SubjectChoice subject = SubjectChoices(record, false)[0];
    // AddUnit appends to the list, so back() is the unit just added and its colour has to be set
    // before the next call. One hour of red followed by 999 hours of blue makes a short first bar
    // with a long one after it. The units go in before the subject is chosen below, so that this
    // choice brings them onto the chart.
    AddUnit(view->Input().TeacherCode(), subject.code.data(), "red unit", "赤", 1);
    g_unitList.back().red = 200;
    g_unitList.back().green = 30;
    g_unitList.back().blue = 30;
    AddUnit(view->Input().TeacherCode(), subject.code.data(), "blue unit", "青", 999);
    g_unitList.back().red = 30;
    g_unitList.back().green = 30;
    g_unitList.back().blue = 200;
    CloseUp(view->hwnd(), IDC_CURRICULUM_SUBJECT, 0);
    ASSERT_FALSE(view->Input().Classes().empty());
    UpdateWindow(view->hwnd());
    DrainMessages();
    // The first unit's bar starts on 1 April in its colour.
    const ChartLayout& layout = view->Layout();
    ASSERT_GT(layout.visibleColumns, 4);
    const POINT start = FirstBarStart(*view);
    const int x = start.x;
    const int y = start.y;
    EXPECT_EQ(ClientPixel(view->hwnd(), x, y), RGB(200, 30, 30));
    // The hit test must agree with the painting: the point that shows the first unit's colour
    // belongs to unit index 0.
    EXPECT_EQ(ChartUnitAt(layout, view->Columns(), view->Units(), view->Rows(), x, y), 0);

    // A click on a bar shows its unit's name and hours in a popup of its own
    // below the pointer; a click beside the bars and the focus leaving close it.
    const fw::PopupTip& popup = view->Popup();
    // All clicks are made at the height of the first bar and differ only in their x position.
    const auto click = [&](int at) {
        MousePress(view->hwnd(), POINT{at, y});
        MouseRelease(view->hwnd(), POINT{at, y});
        DrainMessages();
    };
    click(x + 1);
    ASSERT_NE(popup.hwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(popup.hwnd()));
    // Of the name "red unit" the popup shows only the part before the blank.
    EXPECT_EQ(popup.TipText(), "red[1(1)]");
    EXPECT_EQ(GetWindow(popup.hwnd(), GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(popup.hwnd()), nullptr);
    RECT placed{};
    GetWindowRect(popup.hwnd(), &placed);
    // The popup's rectangle is in screen coordinates, so the clicked point is converted from the
    // view's client area before the two are compared.
    POINT pointer{x + 1, y};
    ClientToScreen(view->hwnd(), &pointer);
    EXPECT_GT(placed.left, pointer.x);
    EXPECT_GT(placed.top, pointer.y);
    click(layout.chartLeft - layout.charWidth);
    EXPECT_FALSE(IsWindowVisible(popup.hwnd()));
    click(x + 1);
    EXPECT_TRUE(IsWindowVisible(popup.hwnd()));
    // The popup must take neither the focus nor the activation. If showing it drew the focus away
    // from the chart, that alone would close it again.
    EXPECT_EQ(GetFocus(), view->hwnd());
    EXPECT_NE(GetActiveWindow(), popup.hwnd());
    SetFocus(GetDlgItem(view->hwnd(), IDC_CURRICULUM_TEACHER));
    DrainMessages();
    EXPECT_FALSE(IsWindowVisible(popup.hwnd()));

    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    SeenBox question;
    {
        // The classes and months asked first: all of them, April to March.
        ModalScript script(
            {OnTargetDialog([](HWND dialog, const auto&) { PostButton(dialog, IDC_TARGET_RUN); }),
             AnswerAnyBox(IDYES, &question), AnswerPrintDialog});
        SendCommand(view->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    // Two of the format's three months a page, the term block keeping the
    // room of the third: April to March in six month bands, by bands of
    // five classes.
    const int classes = static_cast<int>(view->Input().Classes().size());
    // Twelve months at two a page give six bands. The classes are divided by five and rounded up:
    // five classes make 6 pages, six make 12.
    EXPECT_EQ(PdfPages(pdf), 6 * ((classes + 4) / 5));
    const std::string text = PdfText(pdf, 1);
    EXPECT_NE(text.find(Utf8("４月")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8("年間指導計画")), std::string::npos) << text;
    EXPECT_GT(PixelsNear(pdf, 200, 30, 30), 20);
    // The painted cells print in three quarters of the print font: the
    // month heading's glyphs against the title's.
    const std::vector<Word> words = PageWords(pdf, 1);
    // Gives the height of the first word that contains the text, or 0 when there is none. The
    // title's height is asserted to be above 0 before it is used as a divisor.
    const auto height = [&](const char* sjis) {
        for (const Word& word : words)
            if (word.text.find(Utf8(sjis)) != std::string::npos) return word.yMax - word.yMin;
        return 0.0;
    };
    ASSERT_GT(height("年間指導計画"), 0.0);
    EXPECT_NEAR(height("４月") / height("年間指導計画"), 0.75, 0.08);
    SettleQueue();
}

TEST_F(UnitScreen, TheCurriculumResultsShowALessonBookedInTheResultsScreen) {
    auto* chart = OpenScreen<calendar_ui::CCurriculumView>(32904);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(Caption(Active()), "カリキュラム実績表示");
    ASSERT_TRUE(chart->IsResults());
    const int teacher = TeacherWithSubjects(chart->Input().Teachers());
    ASSERT_GE(teacher, 0);
    CloseUp(chart->hwnd(), IDC_CURRICULUM_TEACHER, teacher);
    CloseUp(chart->hwnd(), IDC_CURRICULUM_SUBJECT, 0);
    ASSERT_FALSE(chart->Input().Classes().empty());
    AddUnit(chart->Input().TeacherCode(), chart->Input().SubjectCode(), "green", "緑", 5);
    g_unitList.back().red = 20;
    g_unitList.back().green = 160;
    g_unitList.back().blue = 20;
    // The number is a field of four characters without a terminating zero. The copy of fixed
    // length supplies one, which c_str() below needs.
    const std::string seqNo(g_unitList.back().seqNo, 4);

    // Booked in 授業実績入力 (week 2, the first class), then back to the chart.
    auto* results = OpenScreen<calendar_ui::CActualInputView>(32902);
    ASSERT_NE(results, nullptr);
    // The hours go straight into the stored results, under the key of the chart's first row: 3
    // hours of this unit in week 2. The chart in the background is not told; it has to pick them
    // up when it is activated again.
    SetResultHours(chart->Input().KeyOf(0), seqNo.c_str(), 2, 3);
    // The view's parent is its child frame, and that frame's parent is the MDI client, which takes
    // the message with the frame to activate.
    SendMessageW(GetParent(GetParent(chart->hwnd())), WM_MDIACTIVATE,
                 reinterpret_cast<WPARAM>(GetParent(chart->hwnd())), 0);
    DrainMessages();
    ASSERT_EQ(Active()->View(), chart);
    UpdateWindow(chart->hwnd());
    DrainMessages();
    const ChartLayout& layout = chart->Layout();
    ASSERT_GT(layout.visibleColumns, 2);
    // Week 2 is the second column; its first line of results 2.5 lines down,
    // its label centred one pixel below the cell's top.
    const int x = layout.chartLeft + layout.columnWidth + layout.columnWidth / 2;
    const int y = layout.RowTop(0) + 5 * layout.lineHeight / 2;
    EXPECT_EQ(ClientPixel(chart->hwnd(), x, y), RGB(20, 160, 20));
    // A click on the lessons held names their unit and hours.
    MousePress(chart->hwnd(), POINT{x, y});
    MouseRelease(chart->hwnd(), POINT{x, y});
    DrainMessages();
    EXPECT_TRUE(IsWindowVisible(chart->Popup().hwnd()));
    EXPECT_EQ(chart->Popup().TipText(), "green[3]");
    // The scroll bar stands right of the whole term block: the cells of the
    // lessons held stay the chart's own.
    ASSERT_EQ(g_curriculumItems.showTermHours, 1);
    const int W = layout.charWidth;
    // The key to the bar labels above the chart: its cell's left edge.
    EXPECT_EQ(ClientPixel(chart->hwnd(), 2 * W, 4 * layout.lineHeight), RGB(0, 0, 0));
    const int termTop = layout.RowTop(0) + layout.lineHeight;
    int covered = 0;
    // Goes over the term cells pixel by pixel. When no visible child lies at a point, the call
    // returns the chart's own window, so any other result means that a control covers that pixel.
    for (int at = layout.termLeft + 11 * W + 1; at < layout.termLeft + 16 * W; ++at)
        if (ChildWindowFromPointEx(chart->hwnd(), POINT{at, termTop}, CWP_SKIPINVISIBLE) !=
            chart->hwnd())
            ++covered;
    EXPECT_EQ(covered, 0);
}

// Both charts' " 先生 " and " 科目 " are raised cells a line and a half
// high painted by the chart, no controls; the results chart's key to its bar
// labels starts below them and below the combo boxes, where nothing covers it.
TEST_F(UnitScreen, TheChartsChoiceLabelsArePaintedCellsAndTheKeyStandsBelowThem) {
    for (const int command : {32801, 32904}) {
        SCOPED_TRACE(command);
        auto* chart = OpenScreen<calendar_ui::CCurriculumView>(command);
        ASSERT_NE(chart, nullptr);
        UpdateWindow(chart->hwnd());
        DrainMessages();
        HWND view = chart->hwnd();
        const ChartLayout& layout = chart->Layout();
        const int W = layout.charWidth, L = layout.lineHeight;
        // The labels start one line down and are one and a half lines high. With a line of 16
        // pixels they end at 40, and their lowest row of pixels is 39.
        const int bottom = L + 3 * L / 2;
        for (const int left : {2 * W, 28 * W}) {
            const int x = left + 21 * W / 2;  // right of the text
            // A raised cell shows a white edge at the top and a grey one at the bottom. Both are
            // probed right of the text, so that no glyph is hit. The third check makes sure that
            // no control lies there.
            EXPECT_EQ(ClientPixel(view, x, L), RGB(255, 255, 255)) << left;
            EXPECT_EQ(ClientPixel(view, x, bottom - 1), RGB(128, 128, 128)) << left;
            EXPECT_EQ(ChildWindowFromPointEx(view, POINT{x, L + L / 2}, CWP_SKIPINVISIBLE), view);
        }
        if (!chart->IsResults()) continue;
        RECT combo{};
        GetWindowRect(GetDlgItem(view, IDC_CURRICULUM_TEACHER), &combo);
        // Two points are converted, so the whole rectangle goes from screen to client coordinates
        // and can be compared with the layout.
        MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&combo), 2);
        EXPECT_GT(layout.keyTop, combo.bottom);
        EXPECT_GT(layout.keyTop, bottom);
        EXPECT_LT(layout.keyTop + L, layout.monthLine);
        // The key's frame under the teacher combo's columns shows.
        const POINT under{20 * W, layout.keyTop};
        EXPECT_EQ(ChildWindowFromPointEx(view, under, CWP_SKIPINVISIBLE), view);
        EXPECT_EQ(ClientPixel(view, under.x, under.y), RGB(0, 0, 0));
    }
}

// A chart printed on the default format (A4 portrait, 84 characters, three
// months a page): every page holds the whole term block, "学期" and "計画"
// (and the results' "実績") over the terms, inside the paper's right
// margin; the pages take the months that leave room for it, two a page.
void ExpectTermBlockInsideEveryPage(calendar_ui::CCurriculumView* chart, bool results) {
    const CurriculumPrintFormatRec& format = g_curriculumFormats[0];
    // These three settings are what the figures further down rest on: two months a page beside the
    // term block, and a sheet 595 points wide. With any other format the checks would mean
    // nothing, so the function stops here.
    ASSERT_EQ(format.paper, 0);
    ASSERT_EQ(format.orientation, 0);
    ASSERT_EQ(format.monthsPerPage, 3);
    RemovePdfs();
    {
        ModalScript script(
            {OnTargetDialog([](HWND dialog, const auto&) { PostButton(dialog, IDC_TARGET_RUN); }),
             AnswerAnyBox(IDYES, nullptr), AnswerPrintDialog});
        SendCommand(chart->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    const int pages = PdfPages(pdf);
    const int classes = static_cast<int>(chart->Input().Classes().size());
    // Rounded up, so that a started group of classes gets its own set of pages.
    const int classPages = (classes + format.classesPerPage - 1) / format.classesPerPage;
    EXPECT_EQ(pages, 6 * classPages);
    // The first and last page stand for the rest. With six month bands there are at least six
    // pages, so these are two different ones.
    for (const int page : {1, pages}) {
        SCOPED_TRACE(page);
        const std::vector<Word> words = PageWords(pdf, page);
        const Word* term = FindWord(words, Utf8("学期"));
        ASSERT_NE(term, nullptr);
        bool plan = false, held = false;
        double right = 0;
        for (const Word& word : words) {
            right = std::max(right, word.xMax);
            // Only words to the right of 学期 and starting no lower than its bottom edge count. The
            // same words elsewhere on the page therefore can't pass for the block's headings.
            if (word.xMin <= term->xMax || word.yMin > term->yMax) continue;
            plan = plan || word.text == Utf8("計画");
            held = held || word.text == Utf8("実績");
        }
        EXPECT_TRUE(plan);
        // Checked both ways: the results chart must have the 実績 heading and the plan chart must
        // not.
        EXPECT_EQ(held, results);
        // A4 is 595 points wide, the right margin 10 mm (28 points).
        EXPECT_LT(right, 595 - 28 + 2);
    }
    SettleQueue();
}

TEST_F(UnitScreen, TheResultsChartPrintsItsTermBlockInsideThePage) {
    KVR_NEED_PDF_PRINTER();
    g_curriculumFormats.fill(DefaultCurriculumFormat("ＭＳ ゴシック", 96));
    // The results chart keeps its print format in a file of its own, apart from the plan chart's.
    ASSERT_TRUE(WriteCurriculumPrintFormat(g_baseDir, kResultsFormatFile));
    g_curriculumFormats = {};
    auto* chart = OpenScreen<calendar_ui::CCurriculumView>(32904);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(ChoosePairOfClasses(*chart, 1));
    ExpectTermBlockInsideEveryPage(chart, true);
}

TEST_F(UnitScreen, ThePlanChartPrintsItsTermBlockInsideThePage) {
    KVR_NEED_PDF_PRINTER();
    g_curriculumFormats.fill(DefaultCurriculumFormat("ＭＳ ゴシック", 96));
    ASSERT_TRUE(WriteCurriculumPrintFormat(g_baseDir, kPlanFormatFile));
    g_curriculumFormats = {};
    auto* chart = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(ChoosePairOfClasses(*chart, 1));
    ExpectTermBlockInsideEveryPage(chart, false);
}

}  // namespace
}  // namespace kvr::uitest

namespace kvr::uitest {
namespace {

// The page of the format sheet that holds the control.
HWND SheetPageWith(HWND sheet, int id) {
    // Only the sheet's direct children are tried, and visibility is not asked for, so a page
    // behind the current tab is found too. Several pages use the same control ids; callers
    // therefore name a control that leads to the right page.
    for (HWND child = GetWindow(sheet, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, id) != nullptr) return child;
    return nullptr;
}

void SendToPage(HWND page, int id, int code) {
    // Changing a control from the program does not bring the notifications that the pages react
    // to. This one is sent, not posted, so the page has dealt with it when the next line reads a
    // result.
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

std::string ItemText(HWND page, int id) {
    wchar_t text[64] = {};
    GetDlgItemTextW(page, id, text, 64);
    std::string sjis;
    // Each character is narrowed to one byte. That holds for the digits, blanks, dashes and
    // brackets this is used on, but not for Japanese text. At most 63 characters are read.
    for (const wchar_t* c = text; *c != 0; ++c) sjis += static_cast<char>(*c);
    return sjis;
}

short PrinterPaper() {
    const std::string mode = fw::ApplicationPrinter().DevModeBytes({});
    // A mode that is too short to hold the structure counts as having no paper, reported as 0. The
    // bytes are copied into a real DEVMODEW because a string's buffer need not be aligned for one.
    if (mode.size() < sizeof(DEVMODEW)) return 0;
    DEVMODEW fields;
    std::memcpy(&fields, mode.data(), sizeof fields);
    return fields.dmPaperSize;
}

// Chooses a paper on 用紙設定 and reads the length it shows.
ModalScript::Step ChoosePaper(int paperIndex, HWND* sheetOut, std::string* height) {
    // The step keeps the two pointers and writes through them when it runs, so the variables have
    // to outlive the script. The sheet's handle stored here is what the later steps work with.
    return [paperIndex, sheetOut, height] {
        HWND sheet = ThreadDialogWith(IDC_CFMT_TABS);
        if (sheet == nullptr) return false;
        *sheetOut = sheet;
        HWND paper = SheetPageWith(sheet, IDC_CFMT_PAPER);
        SendDlgItemMessageW(paper, IDC_CFMT_PAPER, CB_SETCURSEL, static_cast<WPARAM>(paperIndex),
                            0);
        // The page fills in the paper's measures in answer to this message, so it has to come
        // before the length is read.
        SendToPage(paper, IDC_CFMT_PAPER, CBN_SELCHANGE);
        *height = ItemText(paper, IDC_CFMT_BOX1);
        return true;
    };
}

// B4 and a title, cancelled: no file, the printer's paper as it was; A3 and
// OK: print1.dat holds them and the next page is A3.
TEST_F(UnitScreen, TheChartsFormatSheetWritesPrint1OnOkAndNothingOnCancel) {
    KVR_NEED_PDF_PRINTER();
    auto* view = OpenChartWithoutFormat();
    ASSERT_NE(view, nullptr);
    const fs::path file = folder_ / "print1.dat";
    // The printer needs its settings before its paper can be noted; otherwise the value kept for
    // comparison would be 0.
    ASSERT_TRUE(fw::ApplicationPrinter().EnsureDefaults());
    const short paperBefore = PrinterPaper();
    HWND sheet = nullptr;
    std::string height;
    std::string droppedMargin;
    // A title on every page, then the sheet closed by this button.
    const auto titleThen = [&sheet](int button) -> ModalScript::Step {
        // The sheet is captured by reference because its handle is still nullptr when the step is
        // built. The first step of the script fills it in before this one runs.
        return [&sheet, button] {
            HWND title = SheetPageWith(sheet, IDC_CFMT_TITLE);
            SetDlgItemTextW(title, IDC_CFMT_TITLE, L"plan");
            SendToPage(title, IDC_CFMT_RADIO1, BN_CLICKED);
            PostButton(sheet, button);
            return true;
        };
    };
    {
        ModalScript script({ChoosePaper(2, &sheet, &height),
                            [&] {
                                HWND margins = SheetPageWith(sheet, IDC_CFMT_UD4);
                                // The chosen paper is 364 mm high and a margin may take a quarter
                                // of it, so 92 is just over the limit of 91. When the field loses
                                // the focus, the value is dropped and the earlier 10 comes back.
                                SetDlgItemTextW(margins, IDC_CFMT_BOX1, L"92");  // 364 / 4 = 91
                                SendToPage(margins, IDC_CFMT_BOX1, EN_KILLFOCUS);
                                droppedMargin = ItemText(margins, IDC_CFMT_BOX1);
                                return true;
                            },
                            titleThen(IDCANCEL)});
        SendCommand(view->hwnd(), ID_CURRICULUM_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(height, "364");
    EXPECT_EQ(droppedMargin, "10");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(g_curriculumFormats[0].paper, 0);  // the format of before
    EXPECT_EQ(PrinterPaper(), paperBefore);
    // Measured in tenths of a millimetre: A4 is 2100 by 2970. The page is asked for as well as the
    // setting, since what gets printed depends on it.
    const SIZE a4 = NextPrinterPage();
    EXPECT_NEAR(a4.cx, 2100, 20);
    EXPECT_NEAR(a4.cy, 2970, 20);

    {
        ModalScript script({ChoosePaper(3, &sheet, &height), titleThen(IDOK)});
        SendCommand(view->hwnd(), ID_CURRICULUM_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(height, "420");
    EXPECT_EQ(PrinterPaper(), DMPAPER_A3);
    const SIZE a3 = NextPrinterPage();
    EXPECT_NEAR(a3.cx, 2970, 20);
    EXPECT_NEAR(a3.cy, 4200, 20);
    // Emptied so that the values checked next are known to have been read from the file, not left
    // over from the sheet.
    g_curriculumFormats = {};
    ASSERT_TRUE(ReadCurriculumPrintFormat(g_baseDir, kPlanFormatFile, "", 96));
    EXPECT_EQ(g_curriculumFormats[0].paper, 3);
    EXPECT_EQ(g_curriculumFormats[0].paperHeight, 420);
    EXPECT_EQ(g_curriculumFormats[0].titleMode, 0);
    EXPECT_STREQ(g_curriculumFormats[0].title, "plan");
    EXPECT_EQ(ReadAll(file).size() > static_cast<std::size_t>(kFormatImageBytes), true);
    // Puts the application's printer back on A4. Otherwise a later test in the same process would
    // print on A3.
    fw::KeepPaperChoice(fw::ApplicationPrinter(), {0, DMPAPER_A4, 0, 0});
}

// The sheet's tabs stand above its pages, where a click reaches them; with
// the focus in the paper box Ctrl+PgDn and Ctrl+PgUp turn the pages (round
// the end) and leave the paper as it was.
TEST_F(UnitScreen, TheFormatSheetShowsItsTabsAndTurnsPagesByKey) {
    KVR_NEED_PDF_PRINTER();
    auto* view = OpenChartWithoutFormat();
    ASSERT_NE(view, nullptr);
    HWND sheet = nullptr, tabs = nullptr, combo = nullptr;
    // The two paper values start out different, so the comparison at the end fails if the steps
    // that set them did not run.
    int tabCount = 0, tabsReached = 0, pagesBelowTabs = 0, paperBefore = -1, paperAfter = -2;
    std::vector<int> pagesShown;
    std::vector<bool> marginsShown;
    // Notes the current tab and whether the page with the margins is visible. The two lists
    // together show that the page changed along with the tab.
    const auto shown = [&] {
        pagesShown.push_back(static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)));
        marginsShown.push_back(IsWindowVisible(SheetPageWith(sheet, IDC_CFMT_UD4)) != FALSE);
    };
    {
        ModalScript script(
            {[&] {
                 sheet = ThreadDialogWith(IDC_CFMT_TABS);
                 if (sheet == nullptr) return false;
                 tabs = GetDlgItem(sheet, IDC_CFMT_TABS);
                 tabCount = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
                 HWND paper = SheetPageWith(sheet, IDC_CFMT_PAPER);
                 RECT page{};
                 GetWindowRect(paper, &page);
                 for (int i = 0; i < tabCount; ++i) {
                     RECT item{};
                     SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i),
                                  reinterpret_cast<LPARAM>(&item));
                     // The tab's rectangle is relative to the tab control and is converted to
                     // screen coordinates, as WindowFromPoint and the page's rectangle need. If
                     // the tab control is the window at a tab's centre, a click there would reach
                     // the tab.
                     MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&item), 2);
                     const POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
                     tabsReached += WindowFromPoint(centre) == tabs ? 1 : 0;
                     pagesBelowTabs += page.top >= item.bottom ? 1 : 0;
                 }
                 combo = GetDlgItem(paper, IDC_CFMT_PAPER);
                 SetFocus(combo);
                 paperBefore = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
                 shown();
                 // Ctrl stays down from here until the last step lets it go, so the page keys
                 // posted in this step and the next arrive as Ctrl+PgDn and Ctrl+PgUp.
                 PostHeldKey(combo, VK_CONTROL);
                 PostKey(combo, VK_NEXT);
                 return true;
             },
             [&] {
                 shown();
                 // From page 1 the first press leads to page 0 and the second round the end to
                 // page 3. The key goes to the window that has the focus at that moment, since
                 // turning the page may have moved it.
                 PostKey(GetFocus(), VK_PRIOR);
                 PostKey(GetFocus(), VK_PRIOR);
                 return true;
             },
             [&] {
                 shown();
                 paperAfter = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
                 // The key is let go before the sheet closes, so that nothing after it still sees
                 // Ctrl held.
                 ReleaseHeldKey(VK_CONTROL);
                 PostButton(sheet, IDCANCEL);
                 return true;
             }});
        SendCommand(view->hwnd(), ID_CURRICULUM_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(tabCount, 4);
    EXPECT_EQ(tabsReached, 4);
    EXPECT_EQ(pagesBelowTabs, 4);
    EXPECT_EQ(pagesShown, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(marginsShown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(paperAfter, paperBefore);
}

TEST_F(UnitScreen, ShownClassesAreTheChartsRowsAndPrintingTakesTheClassesAndMonthsChosen) {
    g_curriculumFormats.fill(DefaultCurriculumFormat("ＭＳ ゴシック", 96));
    ASSERT_TRUE(WriteCurriculumPrintFormat(g_baseDir, kPlanFormatFile));
    auto* view = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(view, nullptr);
    // A pair of the sample taught in two classes or more.
    ASSERT_TRUE(ChoosePairOfClasses(*view, 2));
    // A copy made before any class is hidden. At least two classes are there, so the rest is not
    // empty.
    const std::vector<std::string> classes = view->Input().Classes();
    const std::vector<std::string> rest(classes.begin() + 1, classes.end());

    // 表示クラス設定: the first class unticked, 実 行; the chart keeps the others.
    bool monthsHidden = false;
    {
        ModalScript script({OnTargetDialog([&](HWND dialog, const auto& object) {
            // In this dialog the month controls have to be hidden, as it only asks for classes.
            // The same dialog opened for printing uses them.
            monthsHidden = !IsWindowVisible(GetDlgItem(dialog, IDC_TARGET_START_SPIN));
            ClickFirstRow(dialog, object);
            PostButton(dialog, IDC_TARGET_RUN);
        })});
        SendCommand(view->hwnd(), ID_CURRICULUM_CLASSES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(monthsHidden);
    EXPECT_EQ(view->Rows().classes, rest);
    EXPECT_EQ(view->PrintedRows().classes, rest);
    // 取 消 after ticking it again changes nothing.
    {
        ModalScript script({OnTargetDialog([](HWND dialog, const auto& object) {
            ClickFirstRow(dialog, object);
            PostButton(dialog, IDC_TARGET_CANCEL);
        })});
        SendCommand(view->hwnd(), ID_CURRICULUM_CLASSES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Rows().classes, rest);

    // Printing asks again with the months: July to September of the classes left.
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    SeenBox question;
    {
        ModalScript script({OnTargetDialog([](HWND dialog, const auto&) {
                                // Each press moves the month on by one: three lead from April to
                                // July, and the six below lead the last month from March to
                                // September.
                                for (int i = 0; i < 3; ++i)
                                    SendSpin(dialog, IDC_TARGET_START_SPIN, -1);
                                for (int i = 0; i < 6; ++i)
                                    SendSpin(dialog, IDC_TARGET_END_SPIN, -1);
                                PostButton(dialog, IDC_TARGET_RUN);
                            }),
                            AnswerAnyBox(IDYES, &question), AnswerPrintDialog});
        SendCommand(view->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    EXPECT_EQ(view->ClassChoice().FirstMonth(), 7);
    EXPECT_EQ(view->ClassChoice().LastMonth(), 9);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    // Three months a page: one band of months by bands of five classes.
    const int pages = static_cast<int>(rest.size() + 4) / 5;
    ASSERT_EQ(PdfPages(pdf), pages);
    std::string text;
    // The pages are joined because a class may stand on any one of them.
    for (int p = 1; p <= pages; ++p) text += PdfText(pdf, p);
    EXPECT_NE(text.find(Utf8("７月")), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8("９月")), std::string::npos) << text;
    EXPECT_EQ(text.find(Utf8("４月")), std::string::npos) << text;
    const auto trimmed = [](std::string name) {
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    };
    EXPECT_NE(text.find(Utf8(trimmed(rest[0]))), std::string::npos) << text;
    // A hidden class's name can be part of a shown one, as "1-1" is of "1-10". It would then be
    // found in the text although it was not printed, so its absence is checked only when no such
    // name exists.
    bool hiddenIsPartOfAnother = false;
    for (const std::string& name : rest)
        hiddenIsPartOfAnother |= name.find(trimmed(classes[0])) != std::string::npos;
    if (!hiddenIsPartOfAnother) {
        EXPECT_EQ(text.find(Utf8(trimmed(classes[0]))), std::string::npos) << text;
    }

    // The preview shows the same pages without asking again.
    SendCommand(view->hwnd(), ID_FILE_PRINT_PREVIEW);
    DrainMessages();
    ASSERT_TRUE(view->Preview().IsOpen());
    // The preview uses the classes and months chosen for printing, so it has to come to the same
    // number of pages.
    EXPECT_EQ(view->Preview().LastPage(), pages);
    view->Preview().Close();
    SettleQueue();
}

// With a class hidden the chart scrolls over the shown classes only: its
// last row at the bottom, no blank row after it.
TEST_F(UnitScreen, HiddenClassesAreNoRowsToScrollTo) {
    g_curriculumFormats.fill(DefaultCurriculumFormat("ＭＳ ゴシック", 96));
    ASSERT_TRUE(WriteCurriculumPrintFormat(g_baseDir, kPlanFormatFile));
    auto* view = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(view, nullptr);
    // Three classes leave at least two after one is hidden. With fewer, a chart one row high would
    // have nowhere to scroll.
    ASSERT_TRUE(ChoosePairOfClasses(*view, 3));
    // A chart one row high.
    RECT client{};
    GetClientRect(view->hwnd(), &client);
    const int W = app::g_charWidth, L = app::g_rowHeight;
    MoveWindow(view->hwnd(), 0, 0, client.right, W + L * 3 / 2 + 11 * L, TRUE);
    DrainMessages();
    ASSERT_EQ(view->Layout().visibleRows, 1);
    {
        ModalScript script({OnTargetDialog([&](HWND dialog, const auto& object) {
            ClickFirstRow(dialog, object);
            PostButton(dialog, IDC_TARGET_RUN);
        })});
        SendCommand(view->hwnd(), ID_CURRICULUM_CLASSES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const int shown = static_cast<int>(view->Rows().classes.size());
    ASSERT_EQ(shown + 1, static_cast<int>(view->Input().Classes().size()));
    // Position 99 lies far beyond the end and has to be held back to the last row. With three
    // classes, one hidden and one row visible, the first row shown can be at most 1.
    SendMessageW(view->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 99),
                 reinterpret_cast<LPARAM>(GetDlgItem(view->hwnd(), IDC_CURRICULUM_VBAR)));
    EXPECT_EQ(view->Layout().firstRow, shown - 1);
    // At the end, a further page down must not move the chart.
    SendMessageW(view->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                 reinterpret_cast<LPARAM>(GetDlgItem(view->hwnd(), IDC_CURRICULUM_VBAR)));
    EXPECT_EQ(view->Layout().firstRow, shown - 1);
}

// The largest value of a range label "(%3d-%3d)".
int RangeHigh(const std::string& label) {
    // For "( 10- 84)" the result is 84: the number is read from behind the dash, and its leading
    // blanks are skipped. A text without a dash gives -1.
    const std::size_t dash = label.find('-');
    return dash == std::string::npos ? -1 : std::atoi(label.c_str() + dash + 1);
}

// フォント on 用紙設定 opens the system's font choice; 20 points chosen there
// narrow the columns' range and OK writes the font into print1.dat.
TEST_F(UnitScreen, TheFormatSheetsFontButtonChoosesThePrintFont) {
    KVR_NEED_PDF_PRINTER();
    auto* view = OpenChartWithoutFormat();
    ASSERT_NE(view, nullptr);
    const fs::path file = folder_ / "print1.dat";
    HWND sheet = nullptr;
    HWND paper = nullptr;
    bool enabled = false;
    std::string before, after, face;
    ModalScript script({
        [&] {
            sheet = ThreadDialogWith(IDC_CFMT_TABS);
            if (sheet == nullptr) return false;
            paper = SheetPageWith(sheet, IDC_CFMT_PAPER);
            enabled = IsWindowEnabled(GetDlgItem(paper, IDC_CFMT_FONT)) != FALSE;
            before = ItemText(paper, IDC_CFMT_RANGE4);
            PostButton(paper, IDC_CFMT_FONT);
            return true;
        },
        [&] {
            HWND fonts = FindFontDialog();
            if (fonts == nullptr) return false;
            face = ChooseFontSize(fonts, 20);
            return true;
        },
        [&] {
            // The range may be read only after the font dialog has gone, because the sheet takes
            // the font over once that dialog has closed.
            if (FindFontDialog() != nullptr) return false;
            after = ItemText(paper, IDC_CFMT_RANGE4);
            PostButton(sheet, IDOK);
            return true;
        },
    });
    SendCommand(view->hwnd(), ID_CURRICULUM_FORMAT);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_TRUE(enabled);
    // Wider characters leave room for fewer of them on a line, so the upper limit has to fall.
    EXPECT_GT(RangeHigh(before), RangeHigh(after)) << before << " " << after;
    ASSERT_TRUE(fs::exists(file));
    g_curriculumFormats = {};
    ASSERT_TRUE(ReadCurriculumPrintFormat(g_baseDir, kPlanFormatFile, "", 96));
    const CurriculumPrintFormatRec& f = g_curriculumFormats[0];
    // 20 points in the screen's pixels, as the dialog gives them.
    const int screenDpi = calendar_ui::ChartScreenDpi();
    // At 96 dots per inch 20 points are 20 * 96 / 72 = 26 pixels, give or take one for rounding.
    // The sign is dropped because Windows gives a height measured by the characters as a negative
    // number.
    EXPECT_NEAR(std::abs(StoredFontHeight(f.printFont)), 20 * screenDpi / 72, 1);
    EXPECT_FALSE(face.empty());
    EXPECT_EQ(StoredFontFace(f.printFont), face);
    // The sheet had a column count before the font changed. It must not be written with more
    // columns than the new font allows.
    EXPECT_LE(f.columnsPerPage, RangeHigh(after));
}

// The buttons of a toolbar in order, 0 for a separator.
std::vector<int> ToolButtons(HWND bar) {
    std::vector<int> commands;
    const auto count = static_cast<int>(SendMessageW(bar, TB_BUTTONCOUNT, 0, 0));
    for (int n = 0; n < count; ++n) {
        TBBUTTON button{};
        SendMessageW(bar, TB_GETBUTTON, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(&button));
        // A separator may carry any command number, so its style decides and 0 is entered for it.
        commands.push_back((button.fsStyle & BTNS_SEP) != 0 ? 0 : button.idCommand);
    }
    return commands;
}

// A click on the button, as the mouse gives it.
void ClickToolButton(HWND bar, int command) {
    // The rectangle is asked for by position, so the command is first turned into its index. The
    // click then goes to the button's centre.
    const LRESULT index = SendMessageW(bar, TB_COMMANDTOINDEX, static_cast<WPARAM>(command), 0);
    RECT box{};
    SendMessageW(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&box));
    const LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(bar, WM_LBUTTONUP, 0, at);
    DrainMessages();
}

// The toolbars of 802, 804 and 803 show with their screens, and their
// buttons reach the screen: preview, print, 書式設定, and the screens they open.
TEST_F(UnitScreen, TheChartsAndTheResultsInputShowTheirToolbarsWhoseButtonsSendTheirCommands) {
    const auto visibleBar = [this](int id) -> HWND {
        // A toolbar that doesn't exist and one that is hidden both give nullptr. The checks can
        // thus use one call for shown and not shown.
        fw::ToolBar* bar = frame->ScreenToolBar(id);
        return bar != nullptr && IsWindowVisible(bar->hwnd()) ? bar->hwnd() : nullptr;
    };
    auto* chart = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(chart, nullptr);
    // Idle processing is run after each change of screen in this test, before a toolbar is looked
    // for.
    Idle();
    HWND plan = visibleBar(230);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(ToolButtons(plan),
              (std::vector<int>{ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0, ID_CURRICULUM_FORMAT, 0,
                                ID_CURRICULUM_UNITS, ID_CURRICULUM_CLASSES}));
    for (int command : {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, ID_CURRICULUM_FORMAT,
                        static_cast<int>(ID_CURRICULUM_UNITS), ID_CURRICULUM_CLASSES})
        EXPECT_TRUE(SendMessageW(plan, TB_ISBUTTONENABLED, static_cast<WPARAM>(command), 0))
            << command;
    const int teacher = TeacherWithSubjects(chart->Input().Teachers());
    ASSERT_GE(teacher, 0);
    CloseUp(chart->hwnd(), IDC_CURRICULUM_TEACHER, teacher);
    CloseUp(chart->hwnd(), IDC_CURRICULUM_SUBJECT, 0);
    ASSERT_FALSE(chart->Input().Classes().empty());

    KVR_NEED_PDF_PRINTER();
    ClickToolButton(plan, ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(chart->Preview().IsOpen());
    EXPECT_GE(chart->Preview().LastPage(), 4);  // April to March, three months a page
    chart->Preview().Close();
    SeenBox question;
    {
        // The question is answered with No, so no print dialog follows and the script needs no
        // step for one.
        ModalScript script(
            {OnTargetDialog([](HWND dialog, const auto&) { PostButton(dialog, IDC_TARGET_RUN); }),
             AnswerBox("印字", IDNO, &question)});
        ClickToolButton(plan, ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    bool sheetShown = false;
    {
        ModalScript script({[&] {
            HWND sheet = ThreadDialogWith(IDC_CFMT_TABS);
            if (sheet == nullptr) return false;
            sheetShown = true;
            PostButton(sheet, IDCANCEL);
            return true;
        }});
        ClickToolButton(plan, ID_CURRICULUM_FORMAT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(sheetShown);
    ClickToolButton(plan, ID_CURRICULUM_UNITS);
    Idle();
    EXPECT_EQ(Caption(Active()), "単元入力");
    EXPECT_NE(visibleBar(250), nullptr);
    // The chart's toolbar has to leave when another screen comes to the front, not just be joined
    // by the new one.
    EXPECT_EQ(visibleBar(230), nullptr);

    auto* results = OpenScreen<calendar_ui::CCurriculumView>(32904);
    ASSERT_NE(results, nullptr);
    Idle();
    HWND actual = visibleBar(248);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(
        ToolButtons(actual),
        (std::vector<int>{ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0, ID_CURRICULUM_RESULTS_FORMAT, 0,
                          ID_CURRICULUM_ACTUAL_INPUT, ID_CURRICULUM_CLASSES}));
    ClickToolButton(actual, ID_CURRICULUM_ACTUAL_INPUT);
    Idle();
    EXPECT_EQ(Caption(Active()), "授業実績入力");
    auto* input = dynamic_cast<calendar_ui::CActualInputView*>(Active()->View());
    ASSERT_NE(input, nullptr);
    HWND booking = visibleBar(229);
    ASSERT_NE(booking, nullptr);
    EXPECT_EQ(ToolButtons(booking), (std::vector<int>{ID_TERM_RESULTS}));
    // The choice is made before the button is pressed, since the term results take over the
    // teacher, subject and classes from this screen.
    CloseUp(input->hwnd(), IDC_ACTUAL_TEACHER, TeacherWithSubjects(input->Input().Teachers()));
    CloseUp(input->hwnd(), IDC_ACTUAL_SUBJECT, 0);
    ASSERT_TRUE(input->Input().HasChoice());
    ClickToolButton(booking, ID_TERM_RESULTS);
    Idle();
    EXPECT_EQ(Caption(Active()), "学期実績表示");
    EXPECT_NE(visibleBar(237), nullptr);
}

// The sample as scripts/run gives it: 鈴木花子's mathematics has its four
// units as bars, the first in its colour from 1 April, and the summer
// holidays leave August without a week.
TEST_F(UnitScreen, TheSamplesTeacherHasHerMathematicsUnitsAsBars) {
    // SetUp removed these two files and read the lists without them. They are copied back, and the
    // lists are read again before the chart opens.
    for (const char* name : {"tangen.dat", "jiseki.dat"})
        fs::copy_file(fs::path(KVR_SAMPLES_DIR) / "junior-high" / name, folder_ / name);
    ReadYearLists(g_baseDir);
    auto* view = OpenScreen<calendar_ui::CCurriculumView>(32801);
    ASSERT_NE(view, nullptr);
    // Months are counted from April as 0, so 4 is August.
    EXPECT_EQ(view->Columns().ColumnsOf(4), 0);
    const std::vector<TeacherChoice>& teachers = view->Input().Teachers();
    int teacher = -1;
    for (std::size_t n = 0; n < teachers.size(); ++n)
        if (teachers[n].name.starts_with("鈴木花子")) teacher = static_cast<int>(n);
    ASSERT_GE(teacher, 0);
    CloseUp(view->hwnd(), IDC_CURRICULUM_TEACHER, teacher);
    const std::vector<SubjectChoice> subjects =
        SubjectChoices(teachers[static_cast<std::size_t>(teacher)].record, false);
    int mathematics = -1;
    // The code is ten characters without a terminating zero, so the length is given. The position
    // found is also the one in the subject combo box.
    for (std::size_t n = 0; n < subjects.size(); ++n)
        if (std::string(subjects[n].code.data(), 10) == "L000000003")
            mathematics = static_cast<int>(n);
    ASSERT_GE(mathematics, 0);
    CloseUp(view->hwnd(), IDC_CURRICULUM_SUBJECT, mathematics);
    ASSERT_FALSE(view->Input().Classes().empty());
    EXPECT_EQ(view->Units().size(), 4u);
    UpdateWindow(view->hwnd());
    DrainMessages();
    // The colour expected here comes from the sample's own unit file, as this test adds no units
    // itself.
    const POINT start = FirstBarStart(*view);
    EXPECT_EQ(ClientPixel(view->hwnd(), start.x, start.y), RGB(255, 128, 128));
}

}  // namespace
}  // namespace kvr::uitest
