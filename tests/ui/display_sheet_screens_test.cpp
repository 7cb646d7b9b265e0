#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../construction/board_cells.h"
#include "app/display_fonts.h"
#include "app/edition.h"
#include "app/navigation_pane.h"
#include "app/screen_views.h"
#include "app/span_bar.h"
#include "app_rules/calendar_data.h"
#include "app_rules/environment_file.h"
#include "app_rules/save_all_master_data.h"
#include "app_rules/screen_entry.h"
#include "app_rules/sheet_change_load.h"
#include "base/canvas.h"
#include "base/screen_types.h"
#include "board_fixture.h"
#include "construction/piece_lists.h"
#include "construction/piece_shape.h"
#include "construction/rescore.h"
#include "construction/sheet_change_files.h"
#include "construction/timetable_files.h"
#include "construction_ids.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/meeting_rec.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/rooms.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/span_list.h"
#include "data/special_subject_rec.h"
#include "data/special_subjects.h"
#include "data/structure_kinds.h"
#include "data/table_snapshot.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "datasets/span_bar_layout.h"
#include "datasets/span_dates.h"
#include "datasets/span_propagation.h"
#include "datasets/span_select.h"
#include "datasets/timetable_file_ops.h"
#include "datasets/ui/data_set_screens.h"
#include "datasets/ui/timetable_file_commands.h"
#include "datasets_ids.h"
#include "delete_elsewhere_steps.h"
#include "display/sheet_pages.h"
#include "display/ui/display_sheet_view.h"
#include "display/ui/entity_sheet_view.h"
#include "display/ui/print_commands.h"
#include "display/ui/sheet_print_dialogs.h"
#include "display_ids.h"
#include "framework/dialog_bar.h"
#include "framework/gdi_object_count.h"
#include "framework/message_pump.h"
#include "framework/printer.h"
#include "framework/sjis_text.h"
#include "framework/tool_bar.h"
#include "master/master_columns.h"
#include "master/master_list_kind.h"
#include "master/piece_detail.h"
#include "master/ui/master_list_view.h"
#include "master/ui/piece_detail_view.h"
#include "modal_script.h"
#include "mouse_drag.h"
#include "painted_text.h"
#include "print_format_ids.h"
#include "print_pdf.h"
#include "recorded_help.h"
#include "sheet/compare_table.h"
#include "sheet/print_content_store.h"
#include "sheet/print_template_file.h"
#include "sheet/sheet_change_records.h"
#include "sheet/sheet_common.h"
#include "sheet/sheet_table.h"
#include "sheet/template_kinds.h"
#include "span_steps.h"
#include "subject_pick_steps.h"
#include "ui_driver.h"
#include "x_screen.h"

#include "../sheet/moved_piece.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kAllClassesCommand = 32790;
constexpr int kAllTeachersCommand = 32792;
constexpr int kAllRoomsCommand = 32794;
constexpr int kClassTimetableCommand = 32791;
constexpr int kCompareAllTeachersCommand = 32839;
constexpr int kTeacherInfoCommand = 32777;
constexpr int kClassInfoCommand = 32806;

// The dialog of this thread that holds the timetable name box.
HWND FindFileDialog() {
    return FindShownThreadWindow(
        [](HWND window) { return GetDlgItem(window, IDC_TIMETABLE_FILE_NAME) != nullptr; });
}

// Both pictures kept under the build tree, for a person to look at, when
// they differ in the area.
void KeepWhenDiffering(int differing, const ScreenPicture& shown, const ScreenPicture& repainted,
                       const std::string& stem) {
    if (differing == 0) return;
    SavePicture(shown, KvrBuildPath(("tests/ui/" + stem + "-shown.png").c_str()));
    SavePicture(repainted, KvrBuildPath(("tests/ui/" + stem + "-repainted.png").c_str()));
}

// The pixels of a sheet's area that differ between two pictures but for its
// entity list, which shows the same name selected once it has the focus.
int SheetPixelsDiffering(const ScreenPicture& one, const ScreenPicture& other, const RECT& area,
                         HWND list) {
    RECT own{};
    int differing = DifferingPixels(one, other, area);
    if (GetWindowRect(list, &own) && IntersectRect(&own, &own, &area))
        differing -= DifferingPixels(one, other, own);
    return differing;
}

// The window's client area in screen coordinates, as a picture of the
// screen holds it.
RECT ClientOnScreen(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

// A one-entity sheet's list closed on the item, as a teacher picks it.
void ChooseListed(display::EntitySheetView* view, LRESULT item) {
    HWND list = GetDlgItem(view->hwnd(), IDC_ENTITY_LIST);
    SendMessageW(list, CB_SETCURSEL, item, 0);
    SendMessageW(view->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_ENTITY_LIST, CBN_CLOSEUP),
                 reinterpret_cast<LPARAM>(list));
    DrainMessages();
}

void ChooseLastListed(display::EntitySheetView* view) {
    ChooseListed(view,
                 SendMessageW(GetDlgItem(view->hwnd(), IDC_ENTITY_LIST), CB_GETCOUNT, 0, 0) - 1);
}

// The item of the list that reads the name; CB_ERR for none.
LRESULT ListedItem(HWND list, const std::string& name) {
    const std::wstring wide = fw::ToWide(name);
    return SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(wide.c_str()));
}

// The codes of a table's rows in their order.
template <class Rec>
std::vector<std::string> CodesInOrder(const Rec* rows, int count) {
    std::vector<std::string> codes;
    for (int n = 0; n < count; ++n) codes.emplace_back(rows[n].code, 10);
    return codes;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ModalScript::Step ChooseTimetable(std::string name) {
    return [name] {
        HWND dialog = FindFileDialog();
        if (dialog == nullptr) return false;
        SetText(GetDlgItem(dialog, IDC_TIMETABLE_FILE_NAME), name);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    };
}

class DisplaySheetScreens : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        app::RegisterScreenViews({SCREEN_ALL_CLASSES_TIMETABLE, SCREEN_ALL_TEACHERS_TIMETABLE,
                                  SCREEN_COMPARE_ALL_TEACHERS, SCREEN_PRINALTO_ALL_CLASSES_H,
                                  SCREEN_TEACHER_INFO, SCREEN_CLASS_INFO});
        g_compareLoaded = 0;
    }
    void TearDown() override {
        g_compareLoaded = 0;
        g_prinaltoMode = 0;
        FreeYearLists();
        BoardTest::TearDown();
    }
    display::DisplaySheetView* Open(int command) {
        return OpenBoard<display::DisplaySheetView>(command);
    }
    // 全クラス時間割 opened, then the master list the command opens in front
    // of it with the row deleted by the key, its question answered Yes. The
    // list is left in front; nullptr when it did not open.
    master_ui::CMasterListView* DeleteOverTheSheet(int command, int row,
                                                   display::DisplaySheetView*& sheet) {
        sheet = Open(kAllClassesCommand);
        if (sheet == nullptr) return nullptr;
        DrainMessages();
        Command(command);
        auto* list = Active() != nullptr
                         ? dynamic_cast<master_ui::CMasterListView*>(Active()->View())
                         : nullptr;
        if (list == nullptr) {
            ADD_FAILURE() << "the list of command " << command << " did not open";
            return nullptr;
        }
        list->List().SelectRow(row);
        SeenBox question;
        ModalScript script({AnswerAnyBox(IDYES, &question)});
        PressKey(list->List().hwnd(), VK_DELETE);
        EXPECT_TRUE(script.WaitUntilFinished());
        return list;
    }
    // 全クラス時間割 exported, its last box closed, six periods scrolled.
    void ScrollSixPeriodsAfterTheExportsBox();
    // The screen's layout and page with xsu tables across and ysu down.
    struct Template {
        SheetLayoutRec layout;
        PageSetupRec page;
    };
    static Template ScreenTemplate(display::DisplaySheetView* view, int xsu, int ysu) {
        Template t{view->Sheet().Layout(), view->Sheet().Page()};
        t.layout.xsu = xsu;
        t.layout.ysu = ysu;
        return t;
    }
    // The screen on an automatic template file of one column and two rows,
    // and what printing computes of that template for the chosen classes.
    static PreparedTemplate OnAutomaticTemplate(display::DisplaySheetView* view) {
        Template t = ScreenTemplate(view, 1, 2);
        t.page.type = TEMPLATE_TYPE_AUTO;
        if (WritePrintTemplate(g_baseDir, "KVRPRN1-001", t.layout, t.page) != 0) return {};
        view->Sheet().SetTemplateFile("KVRPRN1-001.DAT");
        view->Sheet().Layout() = t.layout;
        view->Sheet().Page() = t.page;
        return display::PrepareSheetPrinting(SCREEN_ALL_CLASSES_TIMETABLE, 0, "KVRPRN1-001.DAT");
    }
    // The screen lays its sheet out as the computed template does.
    static void ExpectShowsTemplate(display::DisplaySheetView* view,
                                    const PreparedTemplate& computed) {
        const SheetLayoutRec& shown = view->Sheet().Layout();
        EXPECT_EQ(shown.xsu, computed.entry.layout.xsu);
        EXPECT_EQ(shown.ysu, computed.entry.layout.ysu);
        EXPECT_EQ(view->Sheet().Page().lin, computed.entry.page.lin);
        EXPECT_EQ(view->Sheet().Page().col, computed.entry.page.col);
    }
    // The board with one teacher's piece moved is saved as HIKAKU; the board
    // is the work copy again after. Teacher 0 when that could not be done.
    static MovedPiece SaveMovedTimetable() {
        const MovedPiece moved = MoveTeacherPieceToPeriodThree();
        if (moved.teacher == 0 || WriteTimetableFile(g_baseDir, "HIKAKU", 0) != 0) return {};
        ResetTimetableBuild();
        if (ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 0) != 0) return {};
        RelinkAndRescoreBoard();
        return moved;
    }
    // 全先生比較時間割 compared with the board with one teacher's piece moved
    // (in *moved): the screen, null when any step failed.
    display::DisplaySheetView* CompareWithMovedPiece(MovedPiece* moved) {
        *moved = SaveMovedTimetable();
        if (moved->teacher == 0) return nullptr;
        display::DisplaySheetView* view = Open(kCompareAllTeachersCommand);
        // The spans are read, the whole year shown, as at start-up.
        if (view == nullptr || LoadCalendarData() != 1) return nullptr;
        Compare(view->hwnd(), ChooseTimetable("HIKAKU.KVR"));
        return g_compareLoaded == 1 ? view : nullptr;
    }
    // 比較, the file dialog answered by the step.
    static void Compare(HWND view, ModalScript::Step answer) {
        ModalScript script({std::move(answer)});
        SendCommand(view, ID_SHEET_COMPARE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // The one-entity sheet of the screen type opened, its view registered,
    // and its list closed on its last entry, as the teacher leaves it; null
    // when any step failed.
    display::EntitySheetView* OpenOnLastListed(int screenType);
    // The sheet printed on the PDF printer, a comparison through its own
    // print, any other sheet from the template manager: each page's text.
    std::vector<std::string> PrintedPages(HWND view, bool comparison);
    // Ctrl+F6 until the view's screen is in front; whether it is.
    bool BackOn(const fw::FormView* view) {
        for (std::size_t n = 0; n < Screens().size() && !IsActive(view); ++n) NextScreen(*frame);
        return IsActive(view);
    }
    bool IsActive(const fw::FormView* view) {
        return Active() != nullptr && Active()->View() == view;
    }
    // The sheet's texts and print, the change made on another screen that
    // stays open, and the teacher back on the sheet with Ctrl+F6: the sheet
    // shows and prints what it did before, no unresolved mark among it.
    // What it shows after.
    std::vector<std::string> ShowsAndPrintsAsBefore(display::DisplaySheetView* view,
                                                    const std::function<void()>& change);
    // The texts the view's sheet paints.
    static std::vector<std::string> PaintedTexts(display::DisplaySheetView* view) {
        RecordingCanvas canvas;
        view->Sheet().Paint(canvas);
        std::vector<std::string> texts;
        for (const auto& op : canvas.ops)
            if (op.kind == RecordingCanvas::Op::Kind::kText) texts.push_back(op.text);
        return texts;
    }
};

TEST_F(DisplaySheetScreens, AllClassesShowsEveryClassWithItsCells) {
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(Caption(Active()), "全クラス時間割 ");
    ASSERT_EQ(g_classCount, 6);
    ASSERT_GE(view->Sheet().Layout().yy, 6);
    const std::vector<std::string> texts = PaintedTexts(view);
    SheetLayoutRec names = view->Sheet().Layout();
    for (int cls = 1; cls <= 6; ++cls) {
        const std::string name = SheetEntityName(names, 1, cls);
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.rfind(name, 0) == 0; }),
                  texts.end())
            << cls;
    }
    // Headings, names and at least one text per cell of a class's row.
    EXPECT_GT(texts.size(), static_cast<std::size_t>(6 + 6 * view->Sheet().Layout().xx));
    SaveWindowPng(Active()->hwnd(), "all_classes.png");
}

// Messages taken as the program's own loop takes them, its pre-translation
// first.
void PumpAsTheProgram(int milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (fw::PumpWaitingMessages() && GetTickCount64() < deadline)
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
}

// The screen once the window and its children have painted themselves
// afresh, its messages taken by drain: what the picture before should equal.
std::optional<ScreenPicture> RepaintedScreen(HWND window, void (*drain)()) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    drain();
    return ReadXScreen(KVR_SCREEN_READER);
}

void PressKeyInProgram(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 1 | (3u << 30));
    DrainThroughFramework();
}

// The text of the tooltip shown over the view once the pointer rests at
// point, "" when none shows within the wait limit. A paint gives the tips
// afresh, and the control forgets the pointer resting over one: it comes
// onto the cell again now and then, as a hand on the mouse would.
std::string RestingTip(HWND view, HWND tips, POINT point) {
    POINT screen = point;
    ClientToScreen(view, &screen);
    std::vector<wchar_t> text(2048, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    const ULONGLONG deadline = GetTickCount64() + kDefaultTimeoutMs;
    while (GetTickCount64() < deadline) {
        DrainThroughFramework();
        SetCursorPos(screen.x, screen.y);
        PostMessageW(view, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        // The tip shows after its delay; a pointer the control forgot is
        // brought onto the cell again now and then.
        const ULONGLONG again = GetTickCount64() + 2000;
        while (GetTickCount64() < again) {
            PumpAsTheProgram(100);
            if (SendMessageW(tips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
                tool.lpszText = text.data();
                SendMessageW(tips, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
                return fw::ToSjis(text.data());
            }
        }
    }
    return {};
}

TEST_F(DisplaySheetScreens, ACellShowsItsTooltipWhereThePointerRests) {
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    // The window is painted three times; each paint gives the cells' tips
    // afresh.
    for (int i = 0; i < 2; ++i) {
        InvalidateRect(view->hwnd(), nullptr, FALSE);
        UpdateWindow(view->hwnd());
    }
    RecordingCanvas canvas;
    view->Sheet().Paint(canvas);
    std::vector<RecordingCanvas::Op> cells;
    for (const auto& op : canvas.ops)
        if (op.kind == RecordingCanvas::Op::Kind::kTooltip) cells.push_back(op);
    ASSERT_GT(cells.size(), 6u);
    EXPECT_EQ(view->CellTips().Count(), static_cast<int>(cells.size()));
    // A second before a tip shows, ten seconds shown, long lines kept whole,
    // and a name's "&" shown as it is.
    const HWND tips = view->CellTips().hwnd();
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 1000);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 1000);
    EXPECT_EQ(SendMessageW(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 10000);
    EXPECT_EQ(SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0), 1000);
    EXPECT_NE(GetWindowLongW(tips, GWL_STYLE) & TTS_NOPREFIX, 0);

    const RecordingCanvas::Op& cell = cells[cells.size() / 2];
    EXPECT_NE(cell.text.find("科目名"), std::string::npos);
    const POINT middle{(cell.rect.left + cell.rect.right) / 2,
                       (cell.rect.top + cell.rect.bottom) / 2};
    EXPECT_EQ(RestingTip(view->hwnd(), tips, middle), cell.text);
}

TEST_F(DisplaySheetScreens, TheHelpKeyOpensTheSheetsTopicOrSaysTheFileIsMissing) {
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    {
        RecordedHelp help;
        PressKeyInProgram(view->hwnd(), VK_F1);
        // Pressed with the frame's own window in front: its screen's topic.
        PressKeyInProgram(frame->hwnd(), VK_F1);
        EXPECT_EQ(help.Topics(), (std::vector<int>{184000, 184000}));
    }
    RecordedHelp missing(false);
    SeenBox seen;
    ModalScript script({AnswerBox("ヘルプ", IDOK, &seen)});
    PressKeyInProgram(view->hwnd(), VK_F1);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(seen.text.rfind("ヘルプファイルが見つかりません。", 0), 0u) << seen.text;
    EXPECT_TRUE(missing.Topics().empty());
}

TEST_F(DisplaySheetScreens, TheCloseBoxKeepsTheChoiceAndEndKeepsTheLayout) {
    const fs::path selection = folder_ / SelectionFileName(TemplateGroupOfKind(501));
    const fs::path layout = folder_ / "KVRPRN1C.DAT";
    fs::remove(selection);
    fs::remove(layout);
    ASSERT_NE(Open(kAllClassesCommand), nullptr);
    CloseActive();
    EXPECT_TRUE(fs::exists(selection));
    EXPECT_FALSE(fs::exists(layout));

    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    SendCommand(view->hwnd(), ID_SHEET_END);
    DrainMessages();
    EXPECT_TRUE(fs::exists(layout));
    EXPECT_TRUE(Screens().empty());
}

TEST_F(DisplaySheetScreens, FontStepsStopAtSixteenAndFourAndLeakNothing) {
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 20; ++i) SendCommand(view->hwnd(), ID_SHEET_FONT_LARGER);
    EXPECT_EQ(g_fontSizeChg, 16);
    for (int i = 0; i < 20; ++i) SendCommand(view->hwnd(), ID_SHEET_FONT_SMALLER);
    EXPECT_EQ(g_fontSizeChg, 4);
    // A handle lost per step would pass the margin of two within three
    // steps: ten show it, and each step repaints the whole sheet.
    const int before = fw::GdiObjectCount();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 10; ++i) {
        SendCommand(view->hwnd(), ID_SHEET_FONT_LARGER);
        SendCommand(view->hwnd(), ID_SHEET_FONT_SMALLER);
    }
    DrainMessages();
    EXPECT_LE(fw::GdiObjectCount(), before + 2);

    // Screens opened and closed give back what they made (five show a
    // handle lost per screen past the margin).
    CloseActive();
    const int closed = fw::GdiObjectCount();
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Open(kAllClassesCommand), nullptr);
        CloseActive();
    }
    EXPECT_LE(fw::GdiObjectCount(), closed + 2);
}

// The frame's keys work whatever has the focus: after a click on the week
// bar's ２週目 the focus is the bar's, and Ctrl+P opens the print as the
// menu's 印刷 does.
TEST_F(DisplaySheetScreens, CtrlPAfterAClickOnTheWeekBarOpensThePrint) {
    // A two-week cycle, whose screens show the week bar.
    struct WeekModeKept {
        int mode = g_weekMode;
        ~WeekModeKept() { g_weekMode = mode; }
    } kept;
    g_weekMode = 2;
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_DISPLAY);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(IsWindowVisible(bar->hwnd()));
    HWND second = GetDlgItem(bar->hwnd(), ID_SHEET_WEEK_TWO);
    ASSERT_NE(second, nullptr);
    SetForegroundWindow(frame->hwnd());
    RECT button{};
    GetClientRect(second, &button);
    SystemMouseClick(second, POINT{button.right / 2, button.bottom / 2});
    DrainMessages();
    const HWND focus = GetFocus();
    EXPECT_TRUE(focus == bar->hwnd() || IsChild(bar->hwnd(), focus)) << "the bar has no focus";

    bool opened = false;
    ModalScript script({[&] {
        HWND manager = FindDialog("書式テンプレート管理");
        if (manager == nullptr) return false;
        opened = true;
        PostMessageW(manager, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }});
    SystemKeys({VK_CONTROL, 'P'});
    // The program's own loop: its keys pass the frame on their way.
    while (!script.Finished() && !script.GaveUp()) {
        fw::PumpWaitingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    EXPECT_TRUE(opened) << "Ctrl+P opened no print";
    EXPECT_TRUE(script.WaitUntilFinished());
}

// プリンタの設定 with a printer whose queue refuses every job chosen, the
// print server running: 印刷 from 全クラス時間割 (the template manager's
// pages) and the preview's own 印刷 each tell 「プリンタが利用できません。」.
TEST_F(DisplaySheetScreens, APrintTheQueueRefusesSaysThePrinterCannotBeUsed) {
    KVR_NEED_PDF_PRINTER();
    const char* refusing = std::getenv("KVR_REFUSING_PRINTER");
    ASSERT_NE(refusing, nullptr) << "the run's print server has no queue that refuses jobs";
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    struct PrinterKept {
        ~PrinterKept() { fw::ApplicationPrinter().Clear(); }
    } kept;
    {
        ModalScript script({[&] {
            HWND dialog = FindShownThreadWindow(
                [](HWND window) { return GetDlgItem(window, cmb1) != nullptr; });
            if (dialog == nullptr) return false;
            HWND printers = GetDlgItem(dialog, cmb1);
            const std::wstring name = fw::ToWide(refusing);
            const LRESULT found =
                SendMessageW(printers, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(name.c_str()));
            if (found == CB_ERR) return false;
            SendMessageW(printers, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(printers));
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            return true;
        }});
        Command(ID_FILE_PRINT_SETUP);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_EQ(fw::ApplicationPrinter().DeviceName(), refusing);

    HWND manager = nullptr;
    SeenBox printed;
    {
        ModalScript script(
            {[&] { return (manager = FindDialog("書式テンプレート管理")) != nullptr; },
             [&] {
                 PostMessageW(manager, WM_COMMAND, MAKEWPARAM(IDC_TM_PRINT, BN_CLICKED),
                              reinterpret_cast<LPARAM>(GetDlgItem(manager, IDC_TM_PRINT)));
                 return true;
             },
             AnswerBox("印字", IDYES, nullptr),
             AnswerBox(app::EditionMessageCaption(), IDOK, &printed),
             [&] {
                 PostMessageW(manager, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                 return true;
             }});
        SendCommand(view->hwnd(), display::kPrintCommand);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(printed.text, "プリンタが利用できません。") << "the template manager's pages";

    SendCommand(view->hwnd(), display::kPrintPreviewCommand);
    ASSERT_TRUE(view->Preview().IsOpen());
    SeenBox fromPreview;
    {
        ModalScript script({[] { return AnswerPrintDialog(); },
                            AnswerBox(app::EditionMessageCaption(), IDOK, &fromPreview)});
        SendMessageW(GetDlgItem(view->Preview().hwnd(), fw::PrintPreview::kPrint), BM_CLICK, 0, 0);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(fromPreview.text, "プリンタが利用できません。") << "the preview's 印刷";
    EXPECT_FALSE(view->Preview().IsOpen());
    CloseActive();

    // A comparison prints its own pages: the job the queue refuses ends
    // part-way, at the end of the document.
    MovedPiece moved;
    display::DisplaySheetView* compared = CompareWithMovedPiece(&moved);
    ASSERT_NE(compared, nullptr);
    SeenBox fromComparison;
    {
        ModalScript script({AnswerBox("時間割比較表示", IDYES, nullptr),
                            [] { return AnswerPrintDialog(); },
                            AnswerBox(app::EditionMessageCaption(), IDOK, &fromComparison)});
        SendCommand(compared->hwnd(), display::kPrintCommand);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(fromComparison.text, "プリンタが利用できません。") << "the comparison's 印刷";
}

// The sheet as the X screen shows it against the same sheet painted afresh:
// the pixels of its client area that differ, the scroll bars (controls that
// paint themselves) left out; a picture is kept under name when any do. A
// sheet has rules, headings and cells in several colours.
void ExpectShownAsRepainted(HWND sheet, const char* name, const std::string& otherwise) {
    const RECT area = ClientOnScreen(sheet);
    const auto shown = ReadXScreen(KVR_SCREEN_READER);
    ASSERT_TRUE(shown.has_value()) << "the X screen could not be read";
    const auto repainted = RepaintedScreen(sheet, DrainMessages);
    ASSERT_TRUE(repainted.has_value());
    EXPECT_GE(ColoursIn(*repainted, area), 4);
    int differing = DifferingPixels(*shown, *repainted, area);
    for (HWND bar = GetWindow(sheet, GW_CHILD); bar != nullptr; bar = GetWindow(bar, GW_HWNDNEXT)) {
        RECT own{};
        if (IsWindowVisible(bar) && GetWindowRect(bar, &own) && IntersectRect(&own, &own, &area))
            differing -= DifferingPixels(*shown, *repainted, own);
    }
    KeepWhenDiffering(differing, *shown, *repainted, name);
    EXPECT_EQ(differing, 0) << "of " << (area.right - area.left) * (area.bottom - area.top)
                            << " pixels of the sheet, " << otherwise;
}

// The first sheet screen opened after a master row was deleted, from the
// menu as the program opens it: the screen as the X server shows it holds
// the sheet a full repaint draws, not a window left blank. A Prinalto sheet
// reads the timetable its saved sheet changes were made on behind a
// progress window, whose messages let a paint reach the screen while it
// opens; the sheets of each kind and axis, after a teacher or a class was
// deleted.
TEST_F(DisplaySheetScreens, TheFirstSheetOpenedAfterADeletePaintsItsSheet) {
    const struct {
        const char* what;
        int listCommand;
        int sheetScreen;
    } cases[] = {
        {"a teacher deleted, all classes across", kTeacherInfoCommand,
         SCREEN_PRINALTO_ALL_CLASSES_H},
        {"a class deleted, all teachers down", kClassInfoCommand, SCREEN_PRINALTO_ALL_TEACHERS_V},
        {"a class deleted, all rooms across", kClassInfoCommand, SCREEN_PRINALTO_ALL_ROOMS_H},
    };
    app::RegisterScreenViews({SCREEN_PRINALTO_ALL_TEACHERS_V, SCREEN_PRINALTO_ALL_ROOMS_H});
    // The timetable as start-up loads it, its work copy written.
    ASSERT_EQ(LoadTimetable("SAMPLE.KVR"), 1);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_prinaltoMode = 0;
        Command(c.listCommand);
        ASSERT_NE(Active(), nullptr);
        auto* list = dynamic_cast<master_ui::CMasterListView*>(Active()->View());
        ASSERT_NE(list, nullptr);
        list->List().SelectRow(list->List().RowCount() - 1);
        SeenBox question;
        {
            ModalScript script({AnswerAnyBox(IDYES, &question)});
            PressKey(list->List().hwnd(), VK_DELETE);
            script.WaitUntilFinished();
            EXPECT_TRUE(script.WaitUntilFinished());
        }
        CloseActive();
        ASSERT_TRUE(Screens().empty());
        ASSERT_EQ(g_rebuildNeeded, 3);

        // The sheet's changes saved while another timetable was loaded.
        const std::string compared = "HIKAKU" + std::to_string(++n);
        const std::string changes = "SAVED" + std::to_string(n);
        const int sheet = SheetIndexOfScreenType(c.sheetScreen);
        const std::string loaded = g_timetableName;
        ASSERT_EQ(WriteTimetableFile(g_baseDir, compared, 0), 0);
        g_timetableName = compared + ".KVR";
        ASSERT_EQ(WriteSheetChangeHead(g_dataSetDir, changes), 0);
        ASSERT_EQ(WriteSheetChangeFile(g_dataSetDir, changes, sheet), 0);
        g_timetableName = loaded;

        g_prinaltoMode = 1;
        g_sheetChangeName = changes;
        g_sheetChanged[sheet] = 0;
        Command(FindScreenType(c.sheetScreen)->command);
        ASSERT_NE(Active(), nullptr);
        auto* view = dynamic_cast<display::DisplaySheetView*>(Active()->View());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(g_timetableName, compared + ".KVR") << "the changes' timetable";
        DrainMessages();
        ExpectShownAsRepainted(view->hwnd(), "sheet-after-delete",
                               "the first paint shows otherwise");
        CloseActive();
    }
}

// The windows of this thread that redraw anything of themselves, frame or
// client, while the recorder lives.
class PaintedWindows {
  public:
    PaintedWindows() {
        g_painted = &windows_;
        sent_ = SetWindowsHookExW(WH_CALLWNDPROC, &NoteSent, nullptr, GetCurrentThreadId());
        taken_ = SetWindowsHookExW(WH_GETMESSAGE, &NoteTaken, nullptr, GetCurrentThreadId());
    }
    ~PaintedWindows() {
        UnhookWindowsHookEx(taken_);
        UnhookWindowsHookEx(sent_);
        g_painted = nullptr;
    }
    PaintedWindows(const PaintedWindows&) = delete;
    PaintedWindows& operator=(const PaintedWindows&) = delete;
    bool Hooked() const { return sent_ != nullptr && taken_ != nullptr; }
    const std::set<HWND>& Windows() const { return windows_; }

  private:
    static void Note(HWND window, UINT message) {
        if (g_painted != nullptr &&
            (message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND))
            g_painted->insert(window);
    }
    static LRESULT CALLBACK NoteSent(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION) Note(sent->hwnd, sent->message);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK NoteTaken(int code, WPARAM wParam, LPARAM lParam) {
        const auto* taken = reinterpret_cast<const MSG*>(lParam);
        if (code == HC_ACTION && wParam == PM_REMOVE) Note(taken->hwnd, taken->message);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::set<HWND>* g_painted = nullptr;
    std::set<HWND> windows_;
    HHOOK sent_ = nullptr;
    HHOOK taken_ = nullptr;
};

// A window's kind, for a failure's message.
std::string ClassOf(HWND window) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    return fw::ToSjis(kind);
}

// 全クラス時間割 exported from the menu, the 「ファイリングが終了しました。」
// box closed with Enter, then the horizontal scroll arrow clicked six times
// with the mouse: the sheet moves six periods on, and what the screen shows
// is what a full repaint draws. Each step repaints the sheet and its bars
// only; the main window's frame, menu and toolbars stay as they are. The
// sheet holds the focus throughout, and its keys scroll it.
void DisplaySheetScreens::ScrollSixPeriodsAfterTheExportsBox() {
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainThroughFramework();
    const fs::path csv = folder_ / "ALL.CSV";
    SeenBox done;
    {
        ModalScript script({PressInDialog("ファイル形式選択", IDOK), SaveAs(csv.string()), [&done] {
                                HWND box = FindBoxSaying("ファイリングが終了しました。");
                                if (box == nullptr) return false;
                                done.found = true;
                                SystemKeys({VK_RETURN});
                                return true;
                            }});
        Command(ID_SHEET_EXPORT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_TRUE(done.found);
    ASSERT_TRUE(fs::exists(csv));
    DrainThroughFramework();
    // The box gives the focus back to the sheet, not to a bar of it.
    EXPECT_EQ(GetFocus(), view->hwnd()) << "the focus is on " << ClassOf(GetFocus());

    HWND bar = GetDlgItem(view->hwnd(), IDC_SHEET_HSCROLL);
    ASSERT_TRUE(IsWindowVisible(bar));
    RECT size{};
    GetClientRect(bar, &size);
    const POINT rightArrow{size.right - size.bottom / 2, size.bottom / 2};
    const int limit = view->Sheet().TimeScrollLimit();
    ASSERT_GE(limit, 6) << "the window shows too many periods to scroll six";
    std::set<HWND> painted;
    {
        PaintedWindows recorder;
        ASSERT_TRUE(recorder.Hooked());
        for (int click = 0; click < 6; ++click) {
            SystemMouseQuickClick(bar, rightArrow);
            DrainThroughFramework();
        }
        DrainThroughFramework();
        painted = recorder.Windows();
    }
    // Clicks on a bar leave the focus on the sheet: a bar that holds it
    // blinks its thumb.
    ASSERT_EQ(GetFocus(), view->hwnd()) << "the focus is on " << ClassOf(GetFocus());
    EXPECT_EQ(view->Sheet().Layout().sx, 6);
    EXPECT_TRUE(painted.count(view->hwnd()) == 1) << "the sheet was not repainted";
    for (HWND window : painted) {
        EXPECT_TRUE(window == view->hwnd() || IsChild(view->hwnd(), window))
            << "a scroll step redrew " << ClassOf(window) << " outside the sheet";
    }

    RECT area{};
    GetWindowRect(view->hwnd(), &area);
    const auto shown = ReadXScreen(KVR_SCREEN_READER);
    ASSERT_TRUE(shown.has_value()) << "the X screen could not be read";
    const auto repainted = RepaintedScreen(view->hwnd(), DrainThroughFramework);
    ASSERT_TRUE(repainted.has_value());
    EXPECT_GE(ColoursIn(*shown, area), 4);
    const int differing = DifferingPixels(*shown, *repainted, area);
    KeepWhenDiffering(differing, *shown, *repainted, "sheet-scrolled-after-export");
    EXPECT_EQ(differing, 0) << "of " << (area.right - area.left) * (area.bottom - area.top)
                            << " pixels of the screen, the scrolled sheet shows otherwise";

    // The keys scroll the sheet that holds the focus: ← one period back.
    SystemKeys({VK_LEFT});
    DrainThroughFramework();
    EXPECT_EQ(view->Sheet().Layout().sx, 5);
    EXPECT_EQ(GetFocus(), view->hwnd());
}

TEST_F(DisplaySheetScreens, ScrollingAfterTheExportsBoxRepaintsOnlyTheSheet) {
    ScrollSixPeriodsAfterTheExportsBox();
}

TEST_F(DisplaySheetScreens, PreviewTellsWhatIsMissing) {
    display::DisplaySheetView* view = Open(kAllTeachersCommand);
    ASSERT_NE(view, nullptr);
    const int teachers = g_teacherCount;
    g_teacherCount = 0;
    SeenBox seen = AnswerCommand(view->hwnd(), display::kPrintPreviewCommand, "時間割表示", IDOK);
    g_teacherCount = teachers;
    EXPECT_EQ(seen.text, "先生情報が登録されていません。");
    view->Sheet().Layout().xsu = 0;
    seen = AnswerCommand(view->hwnd(), display::kPrintPreviewCommand, "時間割表示", IDOK);
    EXPECT_EQ(seen.text.rfind("書式設定で曜日数が「0」", 0), 0u) << seen.text;
    EXPECT_FALSE(view->Preview().IsOpen());
}

TEST_F(DisplaySheetScreens, CompareShowsTheMovedPieceAndKeepsTheTimetable) {
    const MovedPiece moved = SaveMovedTimetable();
    ASSERT_NE(moved.teacher, 0);
    g_timetableName = "MINE";
    g_timetableUnsaved = 1;
    const std::vector<int> pieces = ClassPieces();

    display::DisplaySheetView* view = Open(kCompareAllTeachersCommand);
    ASSERT_NE(view, nullptr);
    // The spans are read, the whole year shown, as at start-up.
    ASSERT_EQ(LoadCalendarData(), 1);
    ASSERT_NE(g_currentSpan, nullptr);
    Compare(view->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    DrainMessages();
    EXPECT_EQ(g_compareLoaded, 1);
    EXPECT_EQ(Caption(Active()), "全先生比較時間割 ：HIKAKU");
    EXPECT_EQ(ClassPieces(), pieces);
    EXPECT_EQ(g_timetableName, "MINE");
    EXPECT_EQ(g_timetableUnsaved, 1);
    int differing = 0;
    for (int t = 1; t <= g_teacherCount; ++t)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) differing += CompareCellDiffers(2, t, d, p);
    EXPECT_EQ(differing, 2);
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 2));
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 3));
    SaveWindowPng(Active()->hwnd(), "compare_teachers.png");

    const auto files = std::distance(fs::directory_iterator(folder_), {});
    SeenBox seen = AnswerCommand(view->hwnd(), ID_SHEET_EXPORT, "書き出し", IDOK);
    EXPECT_EQ(seen.text, "比較時間割は書き出せません。");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), files);

    seen = AnswerCommand(view->hwnd(), display::kPrintCommand, "時間割比較表示", IDNO);
    EXPECT_EQ(seen.text, "印字してもよろしいですか。");

    view->Sheet().Layout().ty = 1;
    view->Sheet().Layout().xsu = 0;
    seen = AnswerCommand(view->hwnd(), display::kPrintPreviewCommand, "時間割比較表示", IDOK);
    EXPECT_EQ(seen.text, "曜日数が０になっています。");
}

// 比較 cancelled in the file dialog loads nothing: not even the timetable
// compared before, though its file has changed since.
TEST_F(DisplaySheetScreens, ACancelledCompareLoadsNothingAgain) {
    MovedPiece moved;
    display::DisplaySheetView* view = CompareWithMovedPiece(&moved);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 2));
    // The compared file now holds the timetable of the board.
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "HIKAKU", 0), 0);
    Compare(view->hwnd(), [] {
        HWND dialog = FindFileDialog();
        if (dialog == nullptr) return false;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    });
    DrainMessages();
    EXPECT_EQ(Caption(Active()), "全先生比較時間割 ：HIKAKU");
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 2));
    EXPECT_TRUE(CompareCellDiffers(2, moved.teacher, moved.day, 3));
}

// The all-entities screens show their day headings whole, clear of the
// rules of the heading rows, as the program's start-up font draws them and
// at every size 拡大 and 縮小 step to where the glyphs fit their line.
TEST_F(DisplaySheetScreens, DayHeadingsShowWhole) {
    app::RegisterScreenViews({SCREEN_ALL_ROOMS_TIMETABLE});
    for (const int command : {kAllClassesCommand, kAllTeachersCommand, kAllRoomsCommand}) {
        display::DisplaySheetView* view = Open(command);
        ASSERT_NE(view, nullptr) << command;
        DrainMessages();
        ExpectDayHeadingsWhole(
            view->hwnd(), [&]() -> const SheetLayoutRec& { return view->Sheet().Layout(); },
            g_periodsPerDay, ID_SHEET_FONT_SMALLER, ID_SHEET_FONT_LARGER, std::to_string(command));
        CloseActive();
    }
}

TEST_F(DisplaySheetScreens, AComparisonHidesItsEntityBarWhenNoRowFits) {
    // The entity bar of a window too low for a row of teachers, then of one
    // with room for rows.
    auto barShownAt = [&](int command, int height) {
        display::DisplaySheetView* view = Open(command);
        EXPECT_NE(view, nullptr);
        if (view == nullptr) return false;
        EXPECT_EQ(view->Sheet().Layout().ty, 1);
        // The view itself: its frame stands maximized in the main window.
        MoveWindow(view->hwnd(), 0, 0, 700, height, TRUE);
        DrainMessages();
        const bool shown = IsWindowVisible(GetDlgItem(view->hwnd(), IDC_SHEET_VSCROLL)) != FALSE;
        CloseActive();
        return shown;
    };
    EXPECT_FALSE(barShownAt(kCompareAllTeachersCommand, 30));
    EXPECT_TRUE(barShownAt(kCompareAllTeachersCommand, 500));
    EXPECT_TRUE(barShownAt(kAllTeachersCommand, 30));
}

TEST_F(DisplaySheetScreens, PrintedPagesFollowTheTemplate) {
    KVR_NEED_PDF_PRINTER();
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    Template t = ScreenTemplate(view, 1, 4);
    t.page.siz = 3;
    t.page.ang = 1;
    const std::string file = view->Sheet().TemplateFile();
    ASSERT_GT(file.size(), 4u);
    ASSERT_EQ(WritePrintTemplate(g_baseDir, file.substr(0, file.size() - 4), t.layout, t.page), 0);
    RemovePdfs();
    bool deleteShown = true;
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd(), &deleteShown));
    EXPECT_FALSE(deleteShown);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), 2 * g_daysPerCycle);
    // The stretched grid spaces the characters: the text comes back with
    // blanks between them.
    std::string second = PdfText(pdf, 2);
    second.erase(std::remove(second.begin(), second.end(), ' '), second.end());
    EXPECT_NE(second.find(Utf8("3年1組")), std::string::npos) << second;
    EXPECT_NE(second.find(Utf8("3年2組")), std::string::npos) << second;
    EXPECT_EQ(second.find(Utf8("1年1組")), std::string::npos) << second;
    // A3, turned to landscape.
    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("(A3)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page rot:        90"), std::string::npos) << info;
    SettleQueue();
}

// Rooms that hold three pieces in the first slot print on three sub-rows:
// with four rows a page, the first day's pages take one room each, and
// every room prints in every day's block of pages.
// 印刷 on a comparison, its question answered Yes and the print dialog's OK.
void PrintComparison(HWND view) {
    ModalScript script(
        {AnswerBox("時間割比較表示", IDYES, nullptr), [] { return AnswerPrintDialog(); }});
    SendCommand(view, display::kPrintCommand);
    EXPECT_TRUE(script.WaitUntilFinished());
}

// Every page of a PDF as its text, the blanks of the stretched grid left out.
std::vector<std::string> PdfPageTexts(const std::string& pdf) {
    std::vector<std::string> pages;
    for (int p = 1; p <= PdfPages(pdf); ++p) {
        std::string text = PdfText(pdf, p);
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        pages.push_back(text);
    }
    return pages;
}

display::EntitySheetView* DisplaySheetScreens::OpenOnLastListed(int screenType) {
    app::RegisterScreenViews({screenType});
    auto* view = OpenBoard<display::EntitySheetView>(FindScreenType(screenType)->command);
    if (view == nullptr) return nullptr;
    ChooseLastListed(view);
    const bool chosen =
        view->Sheet().Shown() > 1 && !GetText(GetDlgItem(view->hwnd(), IDC_ENTITY_LIST)).empty();
    EXPECT_TRUE(chosen) << "the sheet's list chose nothing";
    return chosen ? view : nullptr;
}

std::vector<std::string> DisplaySheetScreens::PrintedPages(HWND view, bool comparison) {
    RemovePdfs();
    if (comparison)
        PrintComparison(view);
    else
        EXPECT_TRUE(PrintFromTemplateManager(view));
    const std::string printed = WaitForPdf();
    EXPECT_FALSE(printed.empty());
    std::vector<std::string> pages = PdfPageTexts(printed);
    SettleQueue();
    return pages;
}

std::vector<std::string> DisplaySheetScreens::ShowsAndPrintsAsBefore(
    display::DisplaySheetView* view, const std::function<void()>& change) {
    const std::vector<std::string> shown = PaintedTexts(view);
    const std::vector<std::string> printed = PrintedPages(view->hwnd(), false);
    EXPECT_FALSE(printed.empty());
    change();
    if (HasFatalFailure()) return {};
    EXPECT_EQ(Screens().size(), 2u);
    NextScreen(*frame);
    EXPECT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    const std::vector<std::string> after = PaintedTexts(view);
    EXPECT_EQ(after, shown);
    EXPECT_EQ(PrintedPages(view->hwnd(), false), printed);
    for (const std::string& text : after) EXPECT_EQ(text.find("*****"), std::string::npos) << text;
    return after;
}

// A placed piece of the third class deleted in the piece screen while
// 全クラス時間割 stays open: back on it, the screen and its print name every
// lesson as the screen opened afresh does, with no "*****" among them.
TEST_F(DisplaySheetScreens, AnOpenSheetShowsAndPrintsAsReopenedAfterADeleteElsewhere) {
    KVR_NEED_PDF_PRINTER();
    RegisterPieceDeleteScreens();
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    const PlacedCells before = BoardCells();
    const std::string deleted = DeleteClassPiece(*frame, 3, [](int piece) {
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p)
                if (GetClassCellPiece(3, d, p) == piece) return true;
        return false;
    });
    ASSERT_FALSE(deleted.empty());
    PlacedCells expected = before;
    std::erase_if(expected, [&deleted](const auto& cell) { return cell.second == deleted; });
    ASSERT_LT(expected.size(), before.size());
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    EXPECT_EQ(BoardCells(), expected);

    const std::vector<std::string> shown = PaintedTexts(view);
    RemovePdfs();
    ASSERT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string printed = WaitForPdf();
    ASSERT_FALSE(printed.empty());
    const std::vector<std::string> pages = PdfPageTexts(printed);
    SettleQueue();
    CloseActive();

    view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(shown, PaintedTexts(view));
    RemovePdfs();
    ASSERT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string reprinted = WaitForPdf();
    ASSERT_FALSE(reprinted.empty());
    EXPECT_EQ(pages, PdfPageTexts(reprinted));
    for (const std::string& text : shown) EXPECT_EQ(text.find("*****"), std::string::npos) << text;
    for (const std::string& page : pages) EXPECT_EQ(page.find("*****"), std::string::npos) << page;
    SettleQueue();
}

// The first subject deleted through 普通科目情報設定's own Delete while
// 全クラス時間割 stays open, the teacher back on the sheet with Ctrl+F6 and
// the subject screen still open: the screen and its print name every lesson
// as the sheet opened afresh, after the subject screen closed, does.
TEST_F(DisplaySheetScreens, ASubjectDeletedWhileTheSheetStaysOpenLeavesEveryLessonItsSubject) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_REGULAR_SUBJECT_INFO});
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    const int pieces = g_pieceCount;
    EXPECT_EQ(DeleteFirstListRow(*frame, FindScreenType(SCREEN_REGULAR_SUBJECT_INFO)->command,
                                 ScreenDeleteCaption(SCREEN_REGULAR_SUBJECT_INFO)),
              "削除してよろしいですか。");
    ASSERT_LT(g_pieceCount, pieces) << "the first subject took no piece with it";
    ASSERT_EQ(Screens().size(), 2u);
    NextScreen(*frame);
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    const std::vector<std::string> shown = PaintedTexts(view);
    RemovePdfs();
    ASSERT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string printed = WaitForPdf();
    ASSERT_FALSE(printed.empty());
    const std::vector<std::string> pages = PdfPageTexts(printed);
    SettleQueue();
    CloseActive();
    CloseActive();
    ASSERT_TRUE(Screens().empty());

    view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(shown, PaintedTexts(view));
    RemovePdfs();
    ASSERT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string reprinted = WaitForPdf();
    ASSERT_FALSE(reprinted.empty());
    EXPECT_EQ(pages, PdfPageTexts(reprinted));
    SettleQueue();
}

// The subjects sorted by a click on 普通科目情報設定's heading 先生名 while
// 全クラス時間割 stays open, the teacher back on the sheet with Ctrl+F6 and
// the subject screen still open: every lesson keeps its subject, teacher
// and room on the screen and on paper, as before the sort and as the sheet
// opened afresh after the subject screen closed shows them.
TEST_F(DisplaySheetScreens, ASubjectSortWhileTheSheetStaysOpenLeavesEveryLessonItsSubject) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_REGULAR_SUBJECT_INFO});
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    const std::vector<std::string> shown = ShowsAndPrintsAsBefore(view, [&] {
        const std::vector<std::string> order = CodesInOrder(g_subjects, g_subjectCount);
        SortListByHeading(*frame, FindScreenType(SCREEN_REGULAR_SUBJECT_INFO)->command,
                          subject_column::kTeacher);
        ASSERT_NE(CodesInOrder(g_subjects, g_subjectCount), order) << "the heading sorted nothing";
    });
    ASSERT_FALSE(shown.empty());
    CloseActive();
    CloseActive();
    ASSERT_TRUE(Screens().empty());
    view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_EQ(PaintedTexts(view), shown);
}

// 全クラス比較時間割 compared with a saved timetable and クラス別時間割 on the
// last class, the classes sorted by a click on クラス情報設定's heading
// クラス名: the comparison shows and prints every class beside its own saved
// week, as 比較 made afresh after the sort shows it, and the class sheet
// names and shows the same class's week.
TEST_F(DisplaySheetScreens, AClassSortLeavesTheComparisonAndTheClassSheetOnTheirClasses) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_COMPARE_ALL_CLASSES});
    ASSERT_NE(SaveMovedTimetable().teacher, 0);
    display::DisplaySheetView* compared = Open(FindScreenType(SCREEN_COMPARE_ALL_CLASSES)->command);
    ASSERT_NE(compared, nullptr);
    ASSERT_EQ(LoadCalendarData(), 1);
    Compare(compared->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    ASSERT_EQ(g_compareLoaded, 1);
    display::EntitySheetView* sheet = OpenOnLastListed(SCREEN_CLASS_TIMETABLE);
    ASSERT_NE(sheet, nullptr);
    HWND list = GetDlgItem(sheet->hwnd(), IDC_ENTITY_LIST);
    const std::string name = GetText(list);
    const int shownClass = sheet->Sheet().Shown();
    const auto print = [&] { return PrintedPages(compared->hwnd(), true); };

    const std::vector<std::string> order = CodesInOrder(g_classes, g_classCount);
    SortListByHeading(*frame, FindScreenType(SCREEN_CLASS_INFO)->command, class_column::kName);
    ASSERT_NE(CodesInOrder(g_classes, g_classCount), order) << "the heading sorted nothing";
    ASSERT_EQ(Screens().size(), 3u);
    ASSERT_TRUE(BackOn(sheet));
    ASSERT_NE(sheet->Sheet().Shown(), shownClass) << "the sort left the class where it stood";
    EXPECT_EQ(GetText(list), name);
    const RECT area = ClientOnScreen(sheet->hwnd());
    const auto after = RepaintedScreen(sheet->hwnd(), DrainMessages);
    ASSERT_TRUE(after.has_value()) << "the X screen could not be read";
    EXPECT_GE(ColoursIn(*after, area), 4);
    // The class chosen again by its name in the sheet's own list.
    const LRESULT item = ListedItem(list, name);
    ASSERT_NE(item, CB_ERR);
    ChooseListed(sheet, item);
    const auto chosen = RepaintedScreen(sheet->hwnd(), DrainMessages);
    ASSERT_TRUE(chosen.has_value());
    const int differing = SheetPixelsDiffering(*after, *chosen, area, list);
    KeepWhenDiffering(differing, *after, *chosen, "class-sheet-after-sort");
    EXPECT_EQ(differing, 0) << "the sheet shows another class's week";

    ASSERT_TRUE(BackOn(compared));
    const std::vector<std::string> shown = PaintedTexts(compared);
    const std::vector<std::string> printed = print();
    ASSERT_FALSE(printed.empty());
    // 比較 again reads the compared timetable afresh onto the sorted classes.
    Compare(compared->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    ASSERT_EQ(g_compareLoaded, 1);
    DrainMessages();
    EXPECT_EQ(shown, PaintedTexts(compared));
    EXPECT_EQ(printed, print());
}

// Back on a one-entity sheet after a change elsewhere: it names the entity
// and, repainted, shows the week of the picture before (its list aside), and
// so it does once the entity is chosen again by its name in its own list.
void ExpectSheetShowsAsBefore(display::EntitySheetView* sheet, const ScreenPicture& before,
                              const std::string& name, const std::string& stem) {
    HWND list = GetDlgItem(sheet->hwnd(), IDC_ENTITY_LIST);
    const RECT area = ClientOnScreen(sheet->hwnd());
    EXPECT_EQ(GetText(list), name);
    const auto after = RepaintedScreen(sheet->hwnd(), DrainMessages);
    ASSERT_TRUE(after.has_value());
    int differing = SheetPixelsDiffering(before, *after, area, list);
    KeepWhenDiffering(differing, before, *after, stem);
    EXPECT_EQ(differing, 0) << "the sheet shows another entity's week";
    const LRESULT item = ListedItem(list, name);
    ASSERT_NE(item, CB_ERR);
    ChooseListed(sheet, item);
    EXPECT_EQ(GetText(list), name);
    const auto chosen = RepaintedScreen(sheet->hwnd(), DrainMessages);
    ASSERT_TRUE(chosen.has_value());
    differing = SheetPixelsDiffering(before, *chosen, area, list);
    KeepWhenDiffering(differing, before, *chosen, stem + "-chosen");
    EXPECT_EQ(differing, 0) << "choosing it again shows another entity's week";
}

// A list put in another order as a teacher does it, while the comparison
// and the one-entity sheet of its kind stay open.
struct ListOrderChange {
    const char* name;
    int list;
    int comparison;
    int sheet;
    // The change made through the list's command; row is where (1-based) the
    // sheet's entity stands.
    void (*change)(app::CMainFrame& frame, int command, int row);
    // The classes change rows: the board is judged anew in their new order.
    bool classesMove = false;
};

const ListOrderChange kListOrderChanges[] = {
    // The last class (3年2組) comes first: of its lessons and another
    // class's that clash, the one of the later row is charged now, as a load
    // of the data set in the new order charges it.
    {"ClassesSortedByName", SCREEN_CLASS_INFO, SCREEN_COMPARE_ALL_CLASSES, SCREEN_CLASS_TIMETABLE,
     [](app::CMainFrame& frame, int command, int) {
         SortListByHeading(frame, command, class_column::kName);
     },
     true},
    {"TeachersSortedByName", SCREEN_TEACHER_INFO, SCREEN_COMPARE_ALL_TEACHERS,
     SCREEN_TEACHER_TIMETABLE,
     [](app::CMainFrame& frame, int command, int) {
         SortListByHeading(frame, command, teacher_column::kName);
     }},
    // The row before the sheet's room moved down, past it.
    {"RoomsMovedDown", SCREEN_ROOM_INFO, SCREEN_COMPARE_ALL_ROOMS, SCREEN_ROOM_TIMETABLE,
     [](app::CMainFrame& frame, int command, int row) {
         MoveListRowDown(frame, command, row - 2);
     }},
};

// The board as a start of the data set in its present order puts it up:
// the timetable it holds saved, the build reset and the file read and
// judged anew.
void LoadBoardAfresh() {
    ASSERT_EQ(WriteTimetableFile(g_dataSetDir, "AFRESH", 0), 0);
    ResetTimetableBuild();
    ASSERT_EQ(ReadTimetableFile(g_dataSetDir, "AFRESH", 0), 0);
    RelinkAndRescoreBoard();
}

class ListOrderSheets : public DisplaySheetScreens,
                        public ::testing::WithParamInterface<ListOrderChange> {};

// The comparison compared with a saved timetable and the one-entity sheet on
// the last entity listed, the list reordered and the teacher back on each
// with Ctrl+F6: the sheet names the same entity and shows its week as before
// (where the classes moved, as the board loaded afresh in their new order
// shows it), also when it is chosen again by its name in the sheet's own
// list; the comparison shows and prints every entity beside its own compared
// week, as 比較 made afresh after the change does.
TEST_P(ListOrderSheets, TheComparisonAndTheSheetStayOnTheirEntities) {
    KVR_NEED_PDF_PRINTER();
    const ListOrderChange& c = GetParam();
    app::RegisterScreenViews({c.list, c.comparison});
    ASSERT_NE(SaveMovedTimetable().teacher, 0);
    display::DisplaySheetView* compared = Open(FindScreenType(c.comparison)->command);
    ASSERT_NE(compared, nullptr);
    ASSERT_EQ(LoadCalendarData(), 1);
    Compare(compared->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    ASSERT_EQ(g_compareLoaded, 1);
    display::EntitySheetView* sheet = OpenOnLastListed(c.sheet);
    ASSERT_NE(sheet, nullptr);
    HWND list = GetDlgItem(sheet->hwnd(), IDC_ENTITY_LIST);
    const std::string name = GetText(list);
    const int shownRow = sheet->Sheet().Shown();
    ASSERT_GT(shownRow, 1);
    const MasterListKind* kind = FindMasterListKind(c.list);
    ASSERT_NE(kind, nullptr);
    const auto codeAt = [kind](int row) {
        const char* code = kind->recordCode(row);
        return code != nullptr ? std::string(code, 10) : std::string();
    };
    const std::string code = codeAt(shownRow);
    const RECT area = ClientOnScreen(sheet->hwnd());
    auto before = RepaintedScreen(sheet->hwnd(), DrainMessages);
    ASSERT_TRUE(before.has_value()) << "the X screen could not be read";
    ASSERT_GE(ColoursIn(*before, area), 4);

    c.change(*frame, FindScreenType(c.list)->command, shownRow);
    ASSERT_EQ(Screens().size(), 3u);
    ASSERT_NE(codeAt(shownRow), code) << "the change left the entity where it stood";
    ASSERT_TRUE(BackOn(sheet));
    EXPECT_EQ(codeAt(sheet->Sheet().Shown()), code);
    if (c.classesMove) {
        const auto changed = RepaintedScreen(sheet->hwnd(), DrainMessages);
        ASSERT_TRUE(changed.has_value());
        ASSERT_NO_FATAL_FAILURE(LoadBoardAfresh());
        before = RepaintedScreen(sheet->hwnd(), DrainMessages);
        ASSERT_TRUE(before.has_value());
        const int differing = SheetPixelsDiffering(*before, *changed, area, list);
        KeepWhenDiffering(differing, *before, *changed, std::string(c.name) + "-afresh");
        EXPECT_EQ(differing, 0)
            << "the sheet shows the board otherwise than a load in the new order";
    }
    ExpectSheetShowsAsBefore(sheet, *before, name, std::string(c.name) + "-sheet");
    if (HasFatalFailure()) return;

    ASSERT_TRUE(BackOn(compared));
    const auto print = [&] { return PrintedPages(compared->hwnd(), true); };
    const std::vector<std::string> shown = PaintedTexts(compared);
    const std::vector<std::string> printed = print();
    ASSERT_FALSE(printed.empty());
    for (const std::string& text : shown) EXPECT_EQ(text.find("*****"), std::string::npos) << text;
    // 比較 again reads the compared timetable afresh onto the new order.
    Compare(compared->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    ASSERT_EQ(g_compareLoaded, 1);
    DrainMessages();
    EXPECT_EQ(shown, PaintedTexts(compared));
    EXPECT_EQ(printed, print());
}

INSTANTIATE_TEST_SUITE_P(JuniorHigh, ListOrderSheets, ::testing::ValuesIn(kListOrderChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A comparison open while a piece is deleted elsewhere: the cells that agree
// stay empty on the screen and on paper, exactly as after 比較 again.
TEST_F(DisplaySheetScreens, AComparisonKeepsAgreeingCellsEmptyAfterADeleteElsewhere) {
    KVR_NEED_PDF_PRINTER();
    RegisterPieceDeleteScreens();
    MovedPiece moved;
    display::DisplaySheetView* view = CompareWithMovedPiece(&moved);
    ASSERT_NE(view, nullptr);
    // The moved teacher's two cells differ, every other cell agrees.
    const auto differing = [] {
        std::set<std::tuple<std::string, int, int>> cells;
        for (int t = 1; t <= g_teacherCount; ++t)
            for (int d = 1; d <= g_daysPerCycle; ++d)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    if (CompareCellDiffers(2, t, d, p))
                        cells.insert({Trimmed(std::string(g_teachers[t - 1].code, 10)), d, p});
        return cells;
    };
    const std::string movedTeacher = Trimmed(std::string(g_teachers[moved.teacher - 1].code, 10));
    const std::set<std::tuple<std::string, int, int>> expected = {{movedTeacher, moved.day, 2},
                                                                  {movedTeacher, moved.day, 3}};
    ASSERT_EQ(differing(), expected);
    // A placed piece of the third class away from the moved teacher's cells.
    const std::string deleted = DeleteClassPiece(*frame, 3, [&moved](int piece) {
        bool placed = false;
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                if (GetClassCellPiece(3, d, p) != piece) continue;
                placed = true;
                if (d == moved.day && (p == 2 || p == 3)) return false;
            }
        return placed;
    });
    ASSERT_FALSE(deleted.empty());
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    EXPECT_EQ(differing(), expected);
    const std::vector<std::string> shown = PaintedTexts(view);
    RemovePdfs();
    PrintComparison(view->hwnd());
    const std::string printed = WaitForPdf();
    ASSERT_FALSE(printed.empty());
    const std::vector<std::string> pages = PdfPageTexts(printed);
    SettleQueue();

    // 比較 again reads the compared timetable afresh. The deleted piece's
    // lines there place nothing: they are told, and the file keeps them.
    const auto compared = [this] {
        std::ifstream in(folder_ / "HIKAKU.KVR", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = compared();
    int lines = 0;
    for (std::size_t at = before.find("," + deleted + ","); at != std::string::npos;
         at = before.find("," + deleted + ",", at + 1))
        ++lines;
    ASSERT_GT(lines, 0);
    SeenBox told;
    {
        ModalScript script(
            {ChooseTimetable("HIKAKU.KVR"), AnswerBox("時間割作成システム", IDOK, &told)});
        SendCommand(view->hwnd(), ID_SHEET_COMPARE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(told.text.rfind(
                  "時間割ファイル \"HIKAKU.KVR\" の " + std::to_string(lines) + " 行 (全 ", 0),
              0u)
        << told.text;
    EXPECT_TRUE(told.text.ends_with(kLinesKeptInFileText)) << told.text;
    EXPECT_EQ(compared(), before);
    EXPECT_EQ(differing(), expected);
    EXPECT_EQ(shown, PaintedTexts(view));
    RemovePdfs();
    PrintComparison(view->hwnd());
    const std::string reprinted = WaitForPdf();
    ASSERT_FALSE(reprinted.empty());
    EXPECT_EQ(pages, PdfPageTexts(reprinted));
    SettleQueue();
}

TEST_F(DisplaySheetScreens, AllRoomsPrintEveryGrownRoom) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_ALL_ROOMS_TIMETABLE});
    ASSERT_GE(g_pieceCount, 3);
    for (int room = 1; room <= g_roomCount; ++room)
        for (int piece = 1; GetRoomCellCount(room, 1, 1) < 3 && piece <= g_pieceCount; ++piece)
            AddPieceToRoomCell(room, 1, 1, piece);
    display::DisplaySheetView* view = Open(kAllRoomsCommand);
    ASSERT_NE(view, nullptr);
    Template t = ScreenTemplate(view, 1, 4);
    t.layout.ty = 1;
    t.layout.dx = 0;
    t.page.type = TEMPLATE_TYPE_STANDARD;
    const std::string file = view->Sheet().TemplateFile();
    ASSERT_GT(file.size(), 4u);
    ASSERT_EQ(WritePrintTemplate(g_baseDir, file.substr(0, file.size() - 4), t.layout, t.page), 0);
    RemovePdfs();
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    std::vector<std::string> pages;
    for (int p = 1; p <= PdfPages(pdf); ++p) {
        std::string text = PdfText(pdf, p);
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        pages.push_back(text);
    }
    ASSERT_GE(static_cast<int>(pages.size()), g_roomCount);
    for (int room = 1; room <= g_roomCount; ++room) {
        std::string name = SheetEntityName(t.layout, 3, room);
        name.erase(name.find_last_not_of(' ') + 1);
        const std::string printed = Utf8(name);
        ASSERT_FALSE(printed.empty());
        // Page `room` of the first day holds that room alone.
        for (int other = 1; other <= g_roomCount; ++other) {
            std::string otherName = SheetEntityName(t.layout, 3, other);
            otherName.erase(otherName.find_last_not_of(' ') + 1);
            EXPECT_EQ(pages[static_cast<std::size_t>(room - 1)].find(Utf8(otherName)) !=
                          std::string::npos,
                      other == room)
                << "page " << room << " room " << other;
        }
        const int times =
            static_cast<int>(std::count_if(pages.begin(), pages.end(), [&](auto& text) {
                return text.find(printed) != std::string::npos;
            }));
        EXPECT_EQ(times, g_daysPerCycle) << name;
    }
    SettleQueue();
}

// The preview shows what printing would: an automatic template is computed
// for the chosen classes first, as the printing set-up computes it.
TEST_F(DisplaySheetScreens, ThePreviewComputesAnAutomaticTemplateFirst) {
    KVR_NEED_PDF_PRINTER();
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    const PreparedTemplate computed = OnAutomaticTemplate(view);
    ASSERT_GT(computed.pages, 0) << computed.message;
    ASSERT_NE(std::make_pair(computed.entry.layout.xsu, computed.entry.layout.ysu),
              std::make_pair(1, 2));
    SendCommand(view->hwnd(), display::kPrintPreviewCommand);
    DrainMessages();
    EXPECT_TRUE(view->Preview().IsOpen());
    view->Preview().Close();
    DrainMessages();
    ExpectShowsTemplate(view, computed);
    SettleQueue();
}

// The screen takes the template as the manager holds it when it closes:
// an automatic one computed for the chosen classes, not the file as read.
TEST_F(DisplaySheetScreens, TheScreenTakesTheManagersTemplateAsItClosed) {
    KVR_NEED_PDF_PRINTER();
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    const PreparedTemplate computed = OnAutomaticTemplate(view);
    ASSERT_GT(computed.pages, 0) << computed.message;
    ASSERT_NE(std::make_pair(computed.entry.layout.xsu, computed.entry.layout.ysu),
              std::make_pair(1, 2));
    {
        ModalScript script({[] {
            HWND manager = FindDialog("書式テンプレート管理");
            if (manager == nullptr) return false;
            PostMessageW(manager, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), ID_SHEET_TEMPLATES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->Sheet().TemplateFile(), "KVRPRN1-001.DAT");
    ExpectShowsTemplate(view, computed);
}

// 書式設定 opens on the first day whatever day the screen started from;
// the plain command edits copies that Cancel drops, the Prinalto screen's
// own edits the screen's layout itself.
TEST_F(DisplaySheetScreens, TheFormatOpensOnTheFirstDayAndThePrinaltoOneEditsTheScreensLayout) {
    KVR_NEED_PDF_PRINTER();
    const std::string firstDay = "１週" + g_dayLabels[1];
    // Presses 開始曜日 (when asked), reads the caption, and leaves by button.
    auto format = [](HWND view, int command, bool step, int button, std::string* caption) {
        ModalScript script({[&] {
            HWND dialog = FindDialog("書式");
            if (dialog == nullptr) return false;
            *caption = GetText(GetDlgItem(dialog, IDC_PF_START_DAY));
            if (step)
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_PF_START_DAY, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PF_START_DAY)));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view, command);
        EXPECT_TRUE(script.WaitUntilFinished());
    };
    std::string caption;
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    format(view->hwnd(), ID_SHEET_FORMAT, true, IDOK, &caption);
    EXPECT_EQ(caption, firstDay);
    EXPECT_EQ(view->Sheet().Layout().dx, 1);  // kept by OK
    format(view->hwnd(), ID_SHEET_FORMAT, true, IDCANCEL, &caption);
    EXPECT_EQ(caption, firstDay);
    EXPECT_EQ(view->Sheet().Layout().dx, 1);  // Cancel leaves the screen's day
    CloseActive();

    g_prinaltoMode = 1;
    view = Open(FindScreenType(SCREEN_PRINALTO_ALL_CLASSES_H)->command);
    ASSERT_NE(view, nullptr);
    format(view->hwnd(), ID_SHEET_PRINALTO_FORMAT, true, IDOK, &caption);
    EXPECT_EQ(caption, firstDay);
    EXPECT_EQ(view->Sheet().Layout().dx, 1);
    format(view->hwnd(), ID_SHEET_PRINALTO_FORMAT, true, IDCANCEL, &caption);
    EXPECT_EQ(caption, firstDay);
    EXPECT_EQ(view->Sheet().Layout().dx, 1);
}

class SheetChangeLoad : public DisplaySheetScreens {
  protected:
    void SetUp() override {
        // The program hands the file commands to the shell before it is made.
        datasets::RegisterDataSetScreens();
        DisplaySheetScreens::SetUp();
    }
    void TearDown() override {
        for (int& flag : g_sheetChanged) flag = 0;
        PrintContentStore::Clear();
        DisplaySheetScreens::TearDown();
    }
    // One edited cell of the all-classes sheet: the first lesson of the
    // class, its block reading text (short enough for the cell's width).
    static void EditFirstLesson(int cls, const std::string& text) {
        PrintContentStore::Clear();
        ClearSheetCellMarks(SCREEN_PRINALTO_ALL_CLASSES_H);
        for (int day = 1; day <= g_daysPerCycle; ++day)
            for (int period = 1; period <= g_periodsPerDay; ++period)
                if (GetClassCellPiece(cls, day, period) != 0) {
                    ASSERT_EQ(PrintContentStore::Add(1, {0, 1, 1, cls, 'C', day, period}, {text}),
                              1);
                    ApplyPrintContentEdit(4, cls, day, period, 1, 0, {});
                    return;
                }
        FAIL() << "no lesson of class " << cls;
    }
    static bool Shows(display::DisplaySheetView* view, const std::string& text) {
        for (const std::string& shown : PaintedTexts(view))
            if (shown.find(text) != std::string::npos) return true;
        return false;
    }
};

// SPUﾌｧｲﾙ読込 with Prinalto 全クラス（横）open and an edit of it not saved:
// the teacher agrees to lose it, chooses a saved set, and the open sheet
// shows that set's edit at once and no more the one given up.
TEST_F(SheetChangeLoad, TheOpenSheetShowsTheLoadedSetAtOnce) {
    g_prinaltoMode = 1;
    ASSERT_NO_FATAL_FAILURE(EditFirstLesson(1, "保存版"));
    ASSERT_EQ(WriteSheetChangeHead(g_dataSetDir, "SAVED"), 0);
    ASSERT_EQ(WriteSheetChangeFile(g_dataSetDir, "SAVED", 1), 0);
    PrintContentStore::Clear();
    display::DisplaySheetView* view = Open(FindScreenType(SCREEN_PRINALTO_ALL_CLASSES_H)->command);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditFirstLesson(2, "破棄版"));
    g_sheetChanged[1] = 1;
    ASSERT_TRUE(Shows(view, "破棄版"));

    SeenBox lost;
    {
        ModalScript script({AnswerBox("Prinalto", IDYES, &lost), ChooseTimetable("SAVED.SPU"),
                            PressInBoxSaying("データの読込をしてもよろしいですか。", IDYES)});
        Command(datasets::kLoadSheetChangesCommand);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(lost.text,
              "変更データがＳＰＵファイルに保存されていません。時間割を読込んでもよろしいですか。");
    EXPECT_EQ(g_sheetChangeName, "SAVED");
    EXPECT_TRUE(Shows(view, "保存版"));
    EXPECT_FALSE(Shows(view, "破棄版"));
    // Closing puts nothing of the lost edit into the work set.
    CloseActive();
    const fs::path work = fs::path(fw::ToWide(g_dataSetDir)) / "TEMP9999.SP1";
    if (fs::exists(work)) {
        EXPECT_EQ(FileBytes(work).find("破棄版"), std::string::npos);
    }
}

class HighSchoolSheetScreens : public DisplaySheetScreens {
  protected:
    HighSchoolSheetScreens() {
        sample_ = "high-school";
        edition_ = kHighSchoolEdition;
    }
};

TEST_F(HighSchoolSheetScreens, ScrollingAfterTheExportsBoxRepaintsOnlyTheSheet) {
    ScrollSixPeriodsAfterTheExportsBox();
}

// The teacher's steps on Prinalto 全クラス（横）: 書式設定 with the top and
// left margins pushed until one line and one character are left, then
// キャンセル; 罫線変更 with one style changed; 終了. The template file is
// the one before with that one style changed, line for line.
TEST_F(HighSchoolSheetScreens, ACancelledFormatNeverReachesTheTemplate) {
    KVR_NEED_PDF_PRINTER();
    g_prinaltoMode = 1;
    display::DisplaySheetView* view = Open(FindScreenType(SCREEN_PRINALTO_ALL_CLASSES_H)->command);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Sheet().TemplateFile(), "KVRPRN9-000.DAT");
    const fs::path path = folder_ / "KVRPRN9-000.DAT";
    const std::string before = FileBytes(path);
    ASSERT_FALSE(before.empty());
    SheetLayoutRec filedLayout;
    PageSetupRec filedPage;
    ASSERT_EQ(ReadPrintTemplate(g_baseDir, "KVRPRN9-000", filedLayout, filedPage), 0);
    const SheetLayoutRec shownLayout = view->Sheet().Layout();
    const PageSetupRec shownPage = view->Sheet().Page();

    std::string lines, columns, across, down;
    {
        ModalScript script({[&] {
            HWND dialog = FindDialog("書式");
            if (dialog == nullptr) return false;
            for (int i = 0; i < 400 && GetText(GetDlgItem(dialog, IDC_PF_LINES)) != "1"; ++i)
                SendSpin(dialog, IDC_PF_TOP_SPIN, 1);
            for (int i = 0; i < 400 && GetText(GetDlgItem(dialog, IDC_PF_COLS)) != "1"; ++i)
                SendSpin(dialog, IDC_PF_LEFT_SPIN, 1);
            lines = GetText(GetDlgItem(dialog, IDC_PF_LINES));
            columns = GetText(GetDlgItem(dialog, IDC_PF_COLS));
            across = GetText(GetDlgItem(dialog, IDC_PF_ACROSS));
            down = GetText(GetDlgItem(dialog, IDC_PF_DOWN));
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), ID_SHEET_PRINALTO_FORMAT);
        ASSERT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(lines, "1");
    EXPECT_EQ(columns, "1");
    EXPECT_EQ(down, "0");
    EXPECT_EQ(view->Sheet().Layout(), shownLayout);
    EXPECT_EQ(view->Sheet().Page(), shownPage);
    EXPECT_EQ(FileBytes(path), before);

    {
        HWND dialog = nullptr;
        ModalScript script({[&] { return (dialog = FindDialog("罫線")) != nullptr; },
                            [&] {
                                SendMessageW(FindControl(dialog, IDC_RULE_FRAME), BM_CLICK, 0, 0);
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            }});
        SendCommand(view->hwnd(), ID_SHEET_RULE_LINES);
        ASSERT_TRUE(script.WaitUntilFinished());
    }
    ASSERT_NE(view->Sheet().Layout().Kei(0), shownLayout.Kei(0));
    // The tables the window holds across and down go with the screen's
    // layout into every template it writes, as they did before.
    const int shownXx = view->Sheet().Layout().xx;
    const int shownYy = view->Sheet().Layout().yy;
    SendCommand(view->hwnd(), ID_SHEET_END);
    DrainMessages();

    // Line for line: only the frame's style differs, and the window's fit.
    const auto split = [](const std::string& bytes) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(bytes.substr(start, end - start));
        return out;
    };
    const std::vector<std::string> was = split(before);
    const std::vector<std::string> now = split(FileBytes(path));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < was.size(); ++i) {
        SCOPED_TRACE(was[i]);
        if (was[i].rfind("kei1 ", 0) == 0)
            EXPECT_NE(now[i], was[i]);
        else if (was[i].rfind("xx ", 0) == 0 || was[i].rfind("yy ", 0) == 0)
            EXPECT_EQ(std::atoi(now[i].c_str() + 2), was[i][0] == 'x' ? shownXx : shownYy);
        else
            EXPECT_EQ(now[i], was[i]);
    }
    // Record for record: the page as filed, the layout with the new style.
    SheetLayoutRec layout;
    PageSetupRec page;
    ASSERT_EQ(ReadPrintTemplate(g_baseDir, "KVRPRN9-000", layout, page), 0);
    EXPECT_EQ(page, filedPage);
    EXPECT_NE(layout.kei1, filedLayout.kei1);
    filedLayout.kei1 = layout.kei1;
    filedLayout.xx = shownXx;
    filedLayout.yy = shownYy;
    EXPECT_EQ(layout, filedLayout);
    EXPECT_GT(page.lin, 1);
    EXPECT_GT(layout.ysu, 0);
}

// 順序 belongs to the Prinalto printing: its button is greyed outside it.
TEST_F(DisplaySheetScreens, TheOrderCommandIsEnabledInThePrinaltoModeOnly) {
    display::DisplaySheetView* view = Open(FindScreenType(SCREEN_PRINALTO_ALL_CLASSES_H)->command);
    ASSERT_NE(view, nullptr);
    fw::ToolBar* bar = frame->ScreenToolBar(IDR_PRINALTO_SHEET_BAR);
    ASSERT_NE(bar, nullptr);
    for (const int mode : {0, 1, 0}) {
        g_prinaltoMode = mode;
        Idle();
        EXPECT_EQ(bar->IsButtonEnabled(ID_SHEET_ORDER), mode == 1) << mode;
    }
}

// Two sheet screens share the font they put in place: the first to close
// leaves it, the last brings the standard display font back.
TEST_F(DisplaySheetScreens, TheLastSheetScreenToCloseBringsTheStandardFontBack) {
    app::RegisterScreenViews({SCREEN_CLASS_TIMETABLE});
    g_fontSizeChg = 14;
    const auto height = [] {
        LOGFONTW font{};
        GetObjectW(app::g_displayFont, sizeof font, &font);
        return std::abs(font.lfHeight);
    };
    const int standard = height();
    ASSERT_NE(Open(kAllClassesCommand), nullptr);
    const int board = height();
    ASSERT_GT(board, standard);
    Command(kClassTimetableCommand);
    DrainMessages();
    ASSERT_EQ(Screens().size(), 2u);
    CloseActive();
    EXPECT_EQ(height(), board);
    CloseActive();
    EXPECT_TRUE(Screens().empty());
    EXPECT_EQ(height(), standard);
}

// Prinalto 全先生（縦：時間）printed on the sample's standard template,
// which asks for every day on a page: a page takes the days its lines hold
// (four of the five), so every teacher prints on two pages, the second
// block of pages holding Friday; no text runs past the bottom margin.
TEST_F(DisplaySheetScreens, ThePrinaltoTimeDownTeachersPrintEveryDayWithinThePage) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_PRINALTO_ALL_TEACHERS_V});
    g_prinaltoMode = 1;
    display::DisplaySheetView* view = Open(FindScreenType(SCREEN_PRINALTO_ALL_TEACHERS_V)->command);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Sheet().TemplateFile(), "KVRPRN13-000.DAT");
    ASSERT_EQ(view->Sheet().Layout().ty, 2);
    ASSERT_GT(view->Sheet().Layout().ysu, g_daysPerCycle);
    ASSERT_EQ(g_daysPerCycle, 5);
    RemovePdfs();
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd()));
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    const int teachers = SelectedSheetEntities(1);
    ASSERT_GT(teachers, 0);
    ASSERT_EQ(PdfPages(pdf), 2 * teachers);
    const std::string monday = Utf8(g_dayLabels[1]);
    const std::string friday = Utf8(g_dayLabels[5]);
    for (int page = 1; page <= 2 * teachers; ++page) {
        SCOPED_TRACE(page);
        // A4 is 842 points high, the bottom margin 10 mm (28 points).
        for (const Word& word : PageWords(pdf, page))
            EXPECT_LT(word.yMax, 842 - 28 + 2) << word.text;
        std::string text = PdfText(pdf, page);
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        EXPECT_EQ(text.find(monday) != std::string::npos, page <= teachers) << text;
        EXPECT_EQ(text.find(friday) != std::string::npos, page > teachers) << text;
    }
    SettleQueue();
}

TEST_F(DisplaySheetScreens, TheTemplateManagerPrintsTheScreensOwnPages) {
    KVR_NEED_PDF_PRINTER();
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    RemovePdfs();
    bool deleteShown = false;
    EXPECT_TRUE(PrintFromTemplateManager(view->hwnd(), &deleteShown, ID_SHEET_TEMPLATES));
    EXPECT_TRUE(deleteShown);
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    // The sheet's own page: the classes' names, spaced by the stretched grid.
    std::string first = PdfText(pdf, 1);
    first.erase(std::remove(first.begin(), first.end(), ' '), first.end());
    EXPECT_NE(first.find(Utf8("1年1組")), std::string::npos) << first;
    SettleQueue();
}

// 書式設定 of a sheet screen: the caption of 開始曜日 as the dialog opens and
// after each press, pressed until it names `wanted` (or, wanted empty, until
// it is back at the opening caption), at most a cycle's days; the dialog is
// then left by `button`.
std::vector<std::string> PressStartDayUntil(HWND view, const std::string& wanted, int button) {
    std::vector<std::string> captions;
    ModalScript script({[&] {
        HWND dialog = FindDialog("書式");
        if (dialog == nullptr) return false;
        HWND startDay = GetDlgItem(dialog, IDC_PF_START_DAY);
        captions.push_back(GetText(startDay));
        for (int press = 1; press <= g_daysPerCycle; ++press) {
            if (wanted.empty() ? press > 1 && captions.back() == captions.front()
                               : captions.back() == wanted)
                break;
            ClickButton(startDay);
            captions.push_back(GetText(startDay));
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return true;
    }});
    SendCommand(view, ID_SHEET_FORMAT);
    EXPECT_TRUE(script.WaitUntilFinished());
    return captions;
}

std::string JoinedUtf8(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + Utf8(text);
    return joined;
}

// What a printed page of time-across tables shows of its days: the day
// headings left to right, and the day and period headings over each text
// standing in a cell (the column a text starts in, among the period
// headings of the row under the days).
struct PrintedDays {
    std::vector<std::string> days;
    std::set<std::pair<std::string, std::string>> cells;
};

PrintedDays ReadPrintedDays(const std::vector<Word>& words, const std::set<std::string>& dayNames,
                            const std::set<std::string>& periodNames, int periodsPerDay) {
    const auto byX = [](const Word& a, const Word& b) { return a.xMin < b.xMin; };
    std::vector<Word> days, periods;
    for (const Word& w : words)
        if (dayNames.count(w.text) != 0) days.push_back(w);
    if (days.empty()) return {};
    std::sort(days.begin(), days.end(), byX);
    double below = 0;
    for (const Word& day : days) below = std::max(below, day.yMax);
    double periodRow = 1e9;
    for (const Word& w : words)
        if (periodNames.count(w.text) != 0 && w.yMin > below)
            periodRow = std::min(periodRow, w.yMin);
    for (const Word& w : words)
        if (periodNames.count(w.text) != 0 && std::abs(w.yMin - periodRow) < 1)
            periods.push_back(w);
    std::sort(periods.begin(), periods.end(), byX);
    PrintedDays printed;
    for (const Word& day : days) printed.days.push_back(day.text);
    if (periods.empty()) return printed;
    const double cellsBelow = periods.front().yMax;
    for (const Word& w : words) {
        if (w.yMin <= cellsBelow || w.xMin < periods.front().xMin - 1) continue;
        std::size_t column = 0;
        while (column + 1 < periods.size() && periods[column + 1].xMin <= w.xMin + 1) ++column;
        const std::size_t day = column / static_cast<std::size_t>(periodsPerDay);
        if (day < days.size()) printed.cells.insert({days[day].text, periods[column].text});
    }
    return printed;
}

// A cycle of two five-day weeks, the second holding the first's lessons:
// 全クラス比較時間割 compared with the timetable saved without one lesson
// of the first class on each day of the second week, on ２週目. In
// 書式設定 開始曜日 names the second week's days 月 to 金, each once a
// round, and opens on 月 every time; pressed until it names a day, OK and
// 印刷 print the week from that day: its heading comes first, the days
// follow in order to 金, and each printed day's lesson stands under that
// day's heading and its period's.
TEST_F(DisplaySheetScreens, ASecondWeekPrintsFromTheDayTheStartDayButtonNames) {
    KVR_NEED_PDF_PRINTER();
    ASSERT_NO_FATAL_FAILURE(SwitchToTwoWeeks(true));
    ASSERT_EQ(g_sixDayWeeks, 0);
    ASSERT_EQ(g_firstWeekDays, 5);
    ASSERT_EQ(g_daysPerCycle, 10);
    const std::vector<int> placed = ClassPieces();
    // One lesson a day of the first class that stands in no other cell of
    // its day (one period, no joined class), each day at another period,
    // left out of the saved one.
    struct Lesson {
        int piece, day, period;
    };
    std::vector<Lesson> left;
    std::set<int> periodsTaken;
    for (int day = 6; day <= 10; ++day)
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            const int piece = GetClassCellPiece(1, day, period);
            if (piece <= 0 || GetClassCellState(1, day, period) == -1 ||
                periodsTaken.count(period) != 0)
                continue;
            int cells = 0;
            for (int c = 1; c <= g_classCount; ++c)
                for (int p = 1; p <= g_periodsPerDay; ++p)
                    cells += GetClassCellPiece(c, day, p) == piece;
            if (cells != 1) continue;
            ASSERT_NE(TakePiece(piece, day, period, 0), -1);
            left.push_back({piece, day, period});
            periodsTaken.insert(period);
            break;
        }
    ASSERT_EQ(left.size(), 5u);
    ASSERT_EQ(WriteTimetableFile(g_baseDir, "HIKAKU", 0), 0);
    for (const Lesson& lesson : left)
        ASSERT_EQ(PutPiece(lesson.piece, lesson.day, lesson.period, 0, 0), 0);
    ASSERT_EQ(ClassPieces(), placed);

    app::RegisterScreenViews({SCREEN_COMPARE_ALL_CLASSES});
    display::DisplaySheetView* view = Open(ID_COMPARE_ALL_CLASSES);
    ASSERT_NE(view, nullptr);
    // The spans are read, the whole year shown, as at start-up.
    ASSERT_EQ(LoadCalendarData(), 1);
    Compare(view->hwnd(), ChooseTimetable("HIKAKU.KVR"));
    ASSERT_EQ(g_compareLoaded, 1);
    ASSERT_EQ(ClassPieces(), placed);
    for (const Lesson& lesson : left)
        ASSERT_TRUE(CompareCellDiffers(1, 1, lesson.day, lesson.period));
    fw::DialogBar* bar = frame->DialogBarById(IDD_BAR_DISPLAY);
    ASSERT_NE(bar, nullptr);
    ClickButton(GetDlgItem(bar->hwnd(), ID_SHEET_WEEK_TWO));
    DrainMessages();
    ASSERT_EQ(view->Sheet().Week(), 1);

    // The week's days by the names of the day table, and the periods'.
    std::vector<std::string> names;
    std::set<std::string> dayNames, periodNames;
    for (int day = 1; day <= 5; ++day) {
        names.push_back("２週" + g_dayLabels[day]);
        dayNames.insert(Utf8(g_dayLabels[day]));
    }
    for (int period = 1; period <= g_periodsPerDay; ++period)
        periodNames.insert(Utf8(g_periodLabels[period]));
    std::vector<std::string> round = names;
    round.push_back(names.front());
    EXPECT_EQ(JoinedUtf8(PressStartDayUntil(view->hwnd(), "", IDCANCEL)), JoinedUtf8(round));

    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE(Utf8(names[static_cast<std::size_t>(start)]));
        const std::vector<std::string> shown =
            PressStartDayUntil(view->hwnd(), names[static_cast<std::size_t>(start)], IDOK);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(Utf8(shown.front()), Utf8(names.front()));
        if (shown.back() != names[static_cast<std::size_t>(start)]) {
            ADD_FAILURE() << "開始曜日 never named the day: " << JoinedUtf8(shown);
            continue;
        }
        EXPECT_EQ(view->Sheet().Layout().dx, start);
        RemovePdfs();
        PrintComparison(view->hwnd());
        const std::string pdf = WaitForPdf();
        ASSERT_FALSE(pdf.empty());
        std::vector<std::string> days;
        std::set<std::pair<std::string, std::string>> cells;
        const int pages = PdfPages(pdf);
        for (int page = 1; page <= pages; ++page) {
            const PrintedDays printed =
                ReadPrintedDays(PageWords(pdf, page), dayNames, periodNames, g_periodsPerDay);
            for (const std::string& day : printed.days)
                if (days.empty() || days.back() != day) days.push_back(day);
            cells.insert(printed.cells.begin(), printed.cells.end());
        }
        std::vector<std::string> week;
        std::set<std::pair<std::string, std::string>> lessons;
        for (int day = start + 1; day <= 5; ++day) week.push_back(Utf8(g_dayLabels[day]));
        for (const Lesson& lesson : left)
            if (lesson.day - 5 > start)
                lessons.insert(
                    {Utf8(g_dayLabels[lesson.day - 5]), Utf8(g_periodLabels[lesson.period])});
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(days.front(), week.front()) << "the first printed day";
        EXPECT_EQ(days, week);
        EXPECT_EQ(cells, lessons);
        // Its whole PDF came: the next print waits for no more than the queue.
        WaitForIdleQueue();
    }
    SettleQueue();
}

// 生徒別時間割 open on the second student, the first student deleted
// through 生徒情報設定's own Delete, and the teacher back on the sheet with
// Ctrl+F6: the screen shows the same student's week, as choosing her again
// (now first in the list) shows it. Her place in the list, kept as it was,
// would name the student after her.
TEST_F(HighSchoolSheetScreens, AStudentDeletedWhileHerSheetIsOpenLeavesTheSheetOnTheSameStudent) {
    app::RegisterScreenViews({SCREEN_STUDENT_INFO});
    display::EntitySheetView* view = OpenOnLastListed(SCREEN_STUDENT_TIMETABLE);
    ASSERT_NE(view, nullptr);
    HWND list = GetDlgItem(view->hwnd(), IDC_ENTITY_LIST);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
    ChooseListed(view, 1);
    ASSERT_GT(view->Sheet().Shown(), 1);
    const std::string name = GetText(list);

    EXPECT_EQ(DeleteFirstListRow(*frame, FindScreenType(SCREEN_STUDENT_INFO)->command, "生徒情報"),
              "削除してよろしいですか。");
    ASSERT_EQ(Screens().size(), 2u);
    NextScreen(*frame);
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    DrainMessages();
    EXPECT_EQ(GetText(list), name);
    const RECT area = ClientOnScreen(view->hwnd());
    const auto after = ReadXScreen(KVR_SCREEN_READER);
    ASSERT_TRUE(after.has_value()) << "the X screen could not be read";

    ChooseListed(view, 0);
    EXPECT_EQ(GetText(list), name);
    const auto chosen = RepaintedScreen(view->hwnd(), DrainMessages);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_GE(ColoursIn(*chosen, area), 4);
    const int differing = DifferingPixels(*after, *chosen, area);
    KeepWhenDiffering(differing, *after, *chosen, "student-sheet-after-delete");
    EXPECT_EQ(differing, 0) << "the sheet shows another student's week";
}

// 技術室 deleted in 教室情報設定 while 全クラス時間割 stays open behind: the
// question is answered in its own box, under which the sheet repaints, and
// the list is closed with the sheet still open. Both spans lose the room
// as the whole year does.
TEST_F(DisplaySheetScreens, ARoomDeletedWithTheSheetOpenBehindGoesFromBothSpans) {
    app::RegisterScreenViews({SCREEN_ROOM_INFO});
    const std::vector<std::string> spans = {"04010731", "09011231"};
    const fs::path root(g_dataSetDir);
    CopyDataSetIntoSpans(g_dataSetDir, spans,
                         "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n");
    FreeYearLists();
    ASSERT_EQ(LoadCalendarData(), 1);
    SetSpanPropagator(
        [](int screenType, const CTableSnapshot& before) { PropagateToSpans(screenType, before); });
    int row = -1;
    for (int n = 0; n < g_roomCount && row < 0; ++n) {
        const int at = FindNameDictEntry(g_rooms[n].code, g_nameDictCount);
        if (at >= 0 && std::string(g_nameDict[at].name, 6) == "技術室") row = n;
    }
    ASSERT_GE(row, 0);
    const std::string code(g_rooms[row].code, 10);

    display::DisplaySheetView* sheet = nullptr;
    ASSERT_NE(DeleteOverTheSheet(FindScreenType(SCREEN_ROOM_INFO)->command, row, sheet), nullptr);
    ASSERT_LT(FindRoomByCode(code.c_str()), 1);
    CloseActive();
    DrainMessages();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->View(), sheet);
    EXPECT_EQ(FileBytes(root / "KVRROMB0.DAT").find(code), std::string::npos);
    for (const std::string& span : spans)
        EXPECT_EQ(FileBytes(root / span / "KVRROMB0.DAT").find(code), std::string::npos) << span;
    CloseActive();
    SetSpanPropagator(nullptr);
    FreeYearLists();
}

// A step that answers with OK a message box about the spans (captioned
// 実施期間 or 期間), which a progress window never is, and keeps its text.
ModalScript::Step AnswerSpanBox(SeenBox* seen) {
    return [seen] {
        for (const char* caption : {"実施期間", "期間"}) {
            HWND box = FindBoxWith(caption, IDOK);
            if (box == nullptr) continue;
            seen->found = true;
            seen->caption = caption;
            seen->text = GetText(GetDlgItem(box, 0xFFFF));
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }
        return false;
    };
}

// The closing of the screen in front, any message box about the spans it
// raises answered with OK: the texts of the boxes, none when it raised none.
std::vector<std::string> CloseAnsweringBoxes(app::CChildFrame* screen) {
    std::vector<std::string> texts;
    if (screen == nullptr) return texts;
    SeenBox first, second;
    {
        ModalScript script({AnswerSpanBox(&first), AnswerSpanBox(&second)});
        SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
    }
    for (const SeenBox* seen : {&first, &second})
        if (seen->found) texts.push_back(seen->text);
    return texts;
}

// The span's tab (0 the whole year's) of three clicked on the span bar, its
// question answered Yes and a refusal, if any, with OK: the refusal's text,
// empty when the span was taken up. What the switch told of the span's
// timetable on the way, each box answered with OK, goes to told.
std::string SwitchByTheSpanBar(app::CMainFrame& frame, int tab,
                               std::vector<std::string>* told = nullptr) {
    HWND bar = frame.NavigationPane().SpanBar().hwnd();
    if (bar == nullptr) return "no span bar";
    RECT client{};
    GetClientRect(bar, &client);
    const std::vector<SpanTab> shown = LayoutSpanTabs(client.right, g_schoolYear);
    if (shown.size() != 3u) return "the span bar shows " + std::to_string(shown.size()) + " tabs";
    const LPARAM at = MAKELPARAM((shown[tab].left + shown[tab].right) / 2, client.bottom / 2);
    SeenBox question, refusal;
    // The click is over once its message has returned: until then a box
    // may still come.
    bool clicked = false;
    const auto takenUpOrRefused = [&refusal, &clicked, tab, told] {
        if (HWND box = FindBoxWith("時間割ファイル", IDOK)) {
            if (told != nullptr) told->push_back(GetText(GetDlgItem(box, 0xFFFF)));
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return false;
        }
        return (clicked && g_currentSpan == SpanAt(tab)) || AnswerSpanBox(&refusal)();
    };
    ModalScript script({AnswerAnyBox(IDYES, &question),
                        {"the span taken up, or a box refusing it", takenUpOrRefused}});
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(bar, WM_LBUTTONUP, 0, at);
    clicked = true;
    script.WaitUntilFinished();
    if (refusal.found) return refusal.text;
    return g_currentSpan == SpanAt(tab) ? std::string() : "the span was not taken up";
}

// The new row of the master list in front given a name, as typed.
void TypeNewRecord(master_ui::CMasterListView* list, const std::string& name) {
    SendCommand(list->hwnd(), ID_RECORD_NEW);
    DrainMessages();
    ASSERT_TRUE(list->List().IsEditing());
    SetText(list->List().EditWindow(), name);
    PressKey(list->List().EditWindow(), VK_RETURN);
    DrainMessages();
}

const char kTwoSpans[] = "01,0401,0331,\r\n02,0401,0731,\r\n03,0901,1231,\r\n";

// The cells of the board that hold a lesson of the teacher (1-based).
int TeacherLessons(int teacher) {
    int lessons = 0;
    for (int day = 1; day <= g_daysPerCycle; ++day)
        for (int period = 1; period <= g_periodsPerDay; ++period)
            lessons +=
                g_teacherGrid[GridIndex(teacher, day, period, g_daysPerCycle, g_periodsPerDay) -
                              1] > 0
                    ? 1
                    : 0;
    return lessons;
}

// 研修会 added in 会議情報設定 in the whole year while 全クラス時間割 stays
// open behind, and the list closed: every span can be taken up on the span
// bar afterwards, and names the meeting as the whole year does.
TEST_F(DisplaySheetScreens, AMeetingAddedWithASheetOpenLeavesEverySpanOpenToASwitch) {
    app::RegisterScreenViews({SCREEN_MEETING_INFO});
    CopyDataSetIntoSpans(g_dataSetDir, {"04010731", "09011231"}, kTwoSpans);
    FreeYearLists();
    ASSERT_EQ(LoadCalendarData(), 1);
    SetSpanPropagator(
        [](int screenType, const CTableSnapshot& before) { PropagateToSpans(screenType, before); });
    display::DisplaySheetView* sheet = Open(kAllClassesCommand);
    ASSERT_NE(sheet, nullptr);
    DrainMessages();
    Command(FindScreenType(SCREEN_MEETING_INFO)->command);
    ASSERT_NE(Active(), nullptr);
    auto* list = dynamic_cast<master_ui::CMasterListView*>(Active()->View());
    ASSERT_NE(list, nullptr);
    const int meetings = g_meetingCount;
    TypeNewRecord(list, "研修会");
    ASSERT_EQ(g_meetingCount, meetings + 1);
    const std::string code(g_meetings[meetings].code, 10);
    EXPECT_EQ(CloseAnsweringBoxes(Active()), std::vector<std::string>{});
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->View(), sheet);
    // The span bar switches with every screen closed.
    EXPECT_EQ(CloseAnsweringBoxes(Active()), std::vector<std::string>{});
    for (const int tab : {1, 2, 0}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(SwitchByTheSpanBar(*frame, tab), "");
        EXPECT_GE(FindMeetingByCode(code.c_str()), 1);
    }
    SetSpanPropagator(nullptr);
    FreeYearLists();
}

// 全クラス時間割 open, and in 先生情報設定 in the whole year the teacher of
// the highest code deleted and 森本 added in the same visit (he may be given
// the code that was freed); the list closed. The sheet in front shows the
// whole year's board as it paints it afresh, not what it painted of a span
// while the edits were carried; and in each span, taken up on the span bar,
// 森本's sheet shows no lesson, whatever the one deleted taught there.
TEST_F(DisplaySheetScreens, ATeacherDeletedAndAnotherAddedTeachesNothingInTheSpans) {
    CopyDataSetIntoSpans(g_dataSetDir, {"04010731", "09011231"}, kTwoSpans);
    FreeYearLists();
    ASSERT_EQ(LoadCalendarData(), 1);
    SetSpanPropagator(
        [](int screenType, const CTableSnapshot& before) { PropagateToSpans(screenType, before); });
    int row = 0;
    for (int n = 1; n < g_teacherCount; ++n)
        if (std::string(g_teachers[n].code, 10) > std::string(g_teachers[row].code, 10)) row = n;
    const std::string deleted(g_teachers[row].code, 10);
    ASSERT_GT(TeacherLessons(row + 1), 0) << "the teacher deleted teaches in the sample";

    display::DisplaySheetView* sheet = nullptr;
    master_ui::CMasterListView* list = DeleteOverTheSheet(kTeacherInfoCommand, row, sheet);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(FindTeacherByCode(deleted.c_str()), 1);
    TypeNewRecord(list, "森本");
    const std::string added(g_teachers[g_teacherCount - 1].code, 10);
    EXPECT_EQ(CloseAnsweringBoxes(Active()), std::vector<std::string>{});
    ASSERT_NE(Active(), nullptr);
    ASSERT_EQ(Active()->View(), sheet);

    // What the sheet shows once the carrying is over, against its own
    // paint afresh: the scroll bars paint themselves and are left out.
    DrainMessages();
    ExpectShownAsRepainted(sheet->hwnd(), "sheet-after-carrying",
                           "the sheet in front does not show the whole year's board");
    EXPECT_EQ(CloseAnsweringBoxes(Active()), std::vector<std::string>{});

    for (const int tab : {1, 2}) {
        SCOPED_TRACE(tab);
        // The span's own unsaved board still places the deleted teacher's
        // lessons: the switch says it could not place them and keeps that
        // board under a name of its own.
        std::vector<std::string> told;
        ASSERT_EQ(SwitchByTheSpanBar(*frame, tab, &told), "");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("TEMP9999.KVR"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("未保存作業"), std::string::npos) << told[0];
        display::EntitySheetView* view = OpenOnLastListed(SCREEN_TEACHER_TIMETABLE);
        ASSERT_NE(view, nullptr);
        const int at = FindTeacherByCode(added.c_str());
        ASSERT_EQ(at, g_teacherCount) << "the sheet's last teacher is 森本";
        EXPECT_EQ(GetText(GetDlgItem(view->hwnd(), IDC_ENTITY_LIST)).rfind("森本", 0), 0u);
        EXPECT_EQ(TeacherLessons(at), 0) << "森本 teaches in the span";
        EXPECT_EQ(CloseAnsweringBoxes(Active()), std::vector<std::string>{});
    }
    EXPECT_EQ(SwitchByTheSpanBar(*frame, 0), "");
    SetSpanPropagator(nullptr);
    FreeYearLists();
}

// 生徒別時間割 open on the last student, the students sorted by a click on
// 生徒情報設定's heading 生徒名, and the teacher back on the sheet with
// Ctrl+F6: the sheet names the same student and shows her week as before the
// sort, and choosing her again in the sheet's list shows it too.
TEST_F(HighSchoolSheetScreens, AStudentSortLeavesHerSheetOnHerWeek) {
    app::RegisterScreenViews({SCREEN_STUDENT_INFO});
    display::EntitySheetView* view = OpenOnLastListed(SCREEN_STUDENT_TIMETABLE);
    ASSERT_NE(view, nullptr);
    HWND list = GetDlgItem(view->hwnd(), IDC_ENTITY_LIST);
    const std::string name = GetText(list);
    const RECT area = ClientOnScreen(view->hwnd());
    const auto before = RepaintedScreen(view->hwnd(), DrainMessages);
    ASSERT_TRUE(before.has_value()) << "the X screen could not be read";
    ASSERT_GE(ColoursIn(*before, area), 4);

    const int shown = view->Sheet().Shown();
    SortListByHeading(*frame, FindScreenType(SCREEN_STUDENT_INFO)->command, student_column::kName);
    ASSERT_EQ(Screens().size(), 2u);
    NextScreen(*frame);
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, view);
    ASSERT_NE(view->Sheet().Shown(), shown) << "the sort left her where she stood";
    ExpectSheetShowsAsBefore(view, *before, name, "student-sheet-after-sort");
}

// 全クラス時間割 open while a subject is added to the first special subject
// with members, before its other members, through the detail's 新規: every
// lesson of the later special subjects (the 芸術選択 of 3年) keeps its name
// on the screen and on paper.
TEST_F(HighSchoolSheetScreens, AMemberAddedFirstLeavesTheLaterSpecialSubjectsTheirLessons) {
    KVR_NEED_PDF_PRINTER();
    app::RegisterScreenViews({SCREEN_SPECIAL_SUBJECT_DETAIL});
    display::DisplaySheetView* view = Open(kAllClassesCommand);
    ASSERT_NE(view, nullptr);
    DrainMessages();
    EXPECT_FALSE(ShowsAndPrintsAsBefore(view, [&] {
                     int head = 0;
                     int laterHeads = 0;
                     for (int row = 1; row <= g_specialSubjectCount; ++row) {
                         const SpecialSubjectRec& s = g_specialSubjects[row - 1];
                         if (IsSpecialSubjectContRow(s)) continue;
                         if (head > 0) ++laterHeads;
                         if (head == 0 && IsElectiveSpecialSubject(row) == 0 && s.memberCount > 0)
                             head = row;
                     }
                     ASSERT_GT(head, 0);
                     ASSERT_GT(laterHeads, 0) << "no special subject after the first moves";
                     ASSERT_TRUE(AddFirstMember(*frame, head));
                 }).empty());
}

// クラス別コマ設定's 詳細 open on the second class, its cursor clicked onto a
// piece listed below a lesson the class shares with the first class, while
// the first class is deleted through クラス情報設定's own Delete, which takes
// that lesson; the teacher back on the detail with Ctrl+F6: it lists the
// class's other pieces, and its own 削除, pressed with no click, deletes the
// piece the cursor stood on and no other.
TEST_F(DisplaySheetScreens, APieceDetailsDeleteActsOnThePieceItShowsAfterAClassWent) {
    RegisterPieceDeleteScreens();
    master_ui::CPieceDetailView* detail = OpenClassPieceDetail(*frame, 2);
    ASSERT_NE(detail, nullptr);
    ASSERT_GT(g_pieceLists[0].Count(), 1);
    const auto codeOf = [](int piece) {
        return Trimmed(std::string(g_pieces[piece - 1].code, 10));
    };
    const std::string shownClass = Trimmed(std::string(g_classes[1].code, 10));
    // Each listed piece, and whether the first class's delete takes it
    // (a lesson whose first class is the first).
    std::vector<std::pair<std::string, bool>> listed;
    for (int piece : g_pieceLists[0].pieces)
        listed.emplace_back(codeOf(piece), FirstPieceClass(piece) == 1);
    // The cursor two pieces below the first that goes, well inside the
    // rows in view (a smaller window keeps the cursor in view).
    const auto goes =
        std::find_if(listed.begin(), listed.end(), [](const auto& piece) { return piece.second; });
    ASSERT_NE(goes, listed.end()) << "no piece of the class goes with the first class";
    const auto& list = detail->List();
    ASSERT_FALSE(list.IsDetailed());
    const int row = static_cast<int>(goes - listed.begin()) + 2;
    ASSERT_LT(row, list.firstRow + std::min(list.visibleRows, 5));
    const int index = ListedPieceOfRow(g_pieceLists[0], row, false);
    ASSERT_EQ(index, row);
    const POINT at = PieceListRowCentre(list, row);
    Click(detail->hwnd(), at.x, at.y);
    ASSERT_EQ(list.currentRow, row);
    const std::string cursor = listed[static_cast<std::size_t>(index)].first;
    ASSERT_FALSE(listed[static_cast<std::size_t>(index)].second);

    EXPECT_EQ(DeleteFirstListRow(*frame, FindScreenType(SCREEN_CLASS_INFO)->command,
                                 ScreenDeleteCaption(SCREEN_CLASS_INFO)),
              "他の期間で使用されている可能性がありますが\n削除してよろしいですか。");
    ASSERT_EQ(Screens().size(), 2u);
    NextScreen(*frame);
    ASSERT_EQ(Active() != nullptr ? Active()->View() : nullptr, detail);
    ASSERT_GE(g_pieceDetailRow, 1);
    EXPECT_EQ(Trimmed(std::string(g_classes[g_pieceDetailRow - 1].code, 10)), shownClass);
    std::vector<std::string> now, kept;
    for (int piece : g_pieceLists[0].pieces) now.push_back(codeOf(piece));
    for (const auto& [code, went] : listed)
        if (!went) kept.push_back(code);
    EXPECT_EQ(now, kept);

    ASSERT_TRUE(DeleteAtDetailCursor(detail));
    std::set<std::string> left;
    for (int piece = 1; piece <= g_pieceCount; ++piece)
        if (IsPieceHeadRow(g_pieces[piece - 1])) left.insert(codeOf(piece));
    for (const std::string& code : kept)
        EXPECT_EQ(left.count(code), code == cursor ? 0u : 1u)
            << code << (code == cursor ? " under the cursor stayed" : " went in its place");
}

}  // namespace
}  // namespace kvr::uitest
