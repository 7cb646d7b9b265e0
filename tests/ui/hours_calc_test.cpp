// The hours calculation screen as a teacher drives it: opened from its
// command on the whole year in grade mode, the date arrows and their
// limits, a wrong date refused at 計算, a grade chosen and counted, the
// painted list with its row labels and both bars, the display settings
// dialog, and the list printed on the test run's PDF printer and in the
// preview.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/display_fonts.h"
#include "app/screen_views.h"
#include "app_rules/list_table.h"
#include "base/canvas.h"
#include "base/screen_types.h"

#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "construction/ui/hours_calc_view.h"
#include "construction/ui/hours_display_mode_dlg.h"
#include "construction/ui/hours_list_printer.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/grade_rec.h"
#include "data/name_dictionary.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/table_ops.h"
#include "data/tables.h"
#include "frame_fixture.h"
#include "framework/print_preview.h"
#include "framework/print_protocol.h"
#include "hours/hours_list.h"
#include "hours/hours_print.h"
#include "hours_ids.h"
#include "modal_script.h"
#include "print_pdf.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

// The tests work the screen from outside, by window messages, and read the outcome from the view's
// accessors, its pixels, files or a PDF. A typical test calls Open, then ChooseEntry to give the
// list its rows and columns, then sends ID_HOURS_CALCULATE to put the counts in; the choice comes
// first because a newly opened screen has an empty list. The fixture loads a copy of the sample
// data for each test, since the data model lives in globals that outlast a test. This number is
// the command that Open sends.
constexpr int kHoursCommand = 32789;

// Plays an arrow click by sending the notification an up-down control gives before it moves.
// SendMessageW returns after the window has handled it, so the new value can be read at once. iPos
// stays 0, so a handler has to work from iDelta and its own value.
void Spin(HWND window, int id, int delta) {
    NMUPDOWN change{};
    change.hdr.hwndFrom = GetDlgItem(window, id);
    change.hdr.idFrom = static_cast<UINT_PTR>(id);
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    SendMessageW(window, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
}

// The upper arrow proposes -1, the lower +1.
void Up(HWND window, int id, int times = 1) {
    for (int i = 0; i < times; ++i) Spin(window, id, -1);
}
void Down(HWND window, int id, int times = 1) {
    for (int i = 0; i < times; ++i) Spin(window, id, 1);
}

// The texts the screen paints into the list's body, by row and shown column,
// placed by where they stand.
std::map<std::pair<int, int>, std::string> PaintedCells(ui::HoursCalcView* view) {
    RecordingCanvas canvas;
    view->DrawList(canvas);
    const CListTable& table = view->ListTable();
    std::map<std::pair<int, int>, std::string> cells;
    const int bodyTop = table.top + 2 * table.lineHeight;
    for (const RecordingCanvas::Op& op : canvas.ops) {
        if (op.kind != RecordingCanvas::Op::Kind::kText) continue;
        const int x = op.rect.left;
        const int y = op.rect.top;
        if (y <= bodyTop || x <= table.left || x >= table.left + table.totalWidth) continue;
        // A body text starts at least one pixel below its row's upper edge, hence the -1. With
        // bodyTop 100 and a line height of 16, y from 101 to 116 gives 0 and 117 gives 1; firstRow
        // then turns the place on the screen into a row of the list.
        const int row = (y - bodyTop - 1) / table.lineHeight + table.firstRow;
        // Ends as the last column whose left edge lies left of the text. The number counts from
        // the first column shown, so a caller comparing with the list has to add FirstShownColumn.
        int column = -1;
        for (int k = 0; k < table.columnCount; ++k)
            if (x > table.ColumnX(k)) column = k;
        cells[{row, column}] = op.text;
    }
    return cells;
}

// Pixels of the view's client area in rect, as they are on the screen
// after a paint, that are mostly of the given pure colour's channel.
int PixelsOf(HWND window, const CanvasRect& rect, COLORREF colour) {
    // RDW_UPDATENOW paints before the call returns; without it the pixels read below could date
    // from before the last change.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(window);
    int found = 0;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            const COLORREF p = GetPixel(dc, x, y);
            if (p == CLR_INVALID) continue;
            const int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
            // Smoothed text blends its colour with the background, so a range is accepted instead
            // of the exact value: RGB(40, 40, 200) counts as blue, RGB(120, 120, 255) does not.
            // Asking for a colour other than these two finds nothing.
            const bool blue = colour == RGB(0, 0, 255) && b > 160 && r < 96 && g < 96;
            const bool black = colour == RGB(0, 0, 0) && b < 64 && r < 64 && g < 64;
            found += blue || black;
        }
    }
    ReleaseDC(window, dc);
    return found;
}

class HoursScreen : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_HOURS_CALC});
        folder_ = fs::temp_directory_path() /
                  ("kvr-hours-" + std::to_string(GetCurrentProcessId()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        schoolYear_ = g_schoolYear;
    }
    void TearDown() override {
        g_schoolYear = schoolYear_;
        g_startupDone = 0;
        // The base fixture goes down while the tables still exist, then the model is freed, and
        // the folder goes last. This overload of remove_all throws when it cannot delete
        // something, for example a file that is still held open.
        FrameTest::TearDown();
        FreeDataModel();
        fs::remove_all(folder_);
    }

    // Gives null if no screen became active or the active one has another kind of view, so callers
    // check the result before they go on. Waiting messages are handled first, to let the layout
    // settle before a test reads positions.
    ui::HoursCalcView* Open() {
        Command(kHoursCommand);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<ui::HoursCalcView*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    // Chooses the combo's entry as the user's close-up does.
    static void ChooseEntry(ui::HoursCalcView* view, int index) {
        HWND combo = GetDlgItem(view->hwnd(), IDC_HOURS_ENTITY);
        // CB_SETCURSEL sends no notification to the parent. Without the close-up sent by hand, the
        // combo would show the entry but the view would not learn of the choice.
        SendMessageW(combo, CB_SETCURSEL, index, 0);
        SendMessageW(view->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_HOURS_ENTITY, CBN_CLOSEUP),
                     reinterpret_cast<LPARAM>(combo));
    }

    fs::path folder_;
    int schoolYear_ = 0;
};

// Until an entry is chosen the table has neither rows nor columns, so even label slot 0 is blank.
// The dates are two characters wide with a space in front of a single digit. Changing the mode
// must replace the combo's entries, not add to them: the second count is that of the teachers
// alone.
TEST_F(HoursScreen, OpensOnTheWholeYearInGradeModeWithAnEmptyList) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "時数計算");
    EXPECT_EQ(view->DateText(0), " 4");
    EXPECT_EQ(view->DateText(1), " 1");
    EXPECT_EQ(view->DateText(2), " 3");
    EXPECT_EQ(view->DateText(3), "31");
    EXPECT_EQ(view->List().kind, HoursList::kGrade);
    EXPECT_EQ(view->ListTable().rowCount, 0);
    EXPECT_EQ(view->ListTable().columnCount, 0);
    EXPECT_EQ(view->RowLabelText(0), "");
    EXPECT_EQ(GetText(GetDlgItem(view->hwnd(), IDC_HOURS_ENTITY_LABEL)), "学　年");
    EXPECT_EQ(SendMessageW(GetDlgItem(view->hwnd(), IDC_HOURS_ENTITY), CB_GETCOUNT, 0, 0),
              g_gradeCount);
    // 先生 refills the choice with the teachers.
    SendCommand(view->hwnd(), ID_HOURS_TEACHERS);
    EXPECT_EQ(view->List().kind, HoursList::kTeacher);
    EXPECT_EQ(GetText(GetDlgItem(view->hwnd(), IDC_HOURS_ENTITY_LABEL)), "先　生");
    EXPECT_EQ(SendMessageW(GetDlgItem(view->hwnd(), IDC_HOURS_ENTITY), CB_GETCOUNT, 0, 0),
              g_teacherCount);
}

TEST_F(HoursScreen, TheDatesAndRowLabelsArePaintedOnTheDisplayFontsGrid) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    // Places are given in character widths and line heights, so the test does not depend on one
    // font size. The date row reads from left to right: the first label covers 2 to 10, its box 11
    // to 15, the up-down control starts at 15 and the next label at 18.
    const int cw = static_cast<int>(g_sheetCharWidth);
    const int lh = static_cast<int>(g_sheetLineHeight);
    struct Label {
        const char* text;
        int x, width;
    };
    const Label labels[] = {{"開 始 日", 2, 8},
                            {"月 ", 18, 2},
                            {"日 ～ 終 了 日", 26, 14},
                            {"月 ", 49, 2},
                            {"日 ", 57, 3}};
    for (int i = 0; i < 5; ++i) {
        CPaintedButton label = view->DateLabel(i);
        EXPECT_EQ(label.GetText(), labels[i].text) << i;
        EXPECT_EQ(label.left, labels[i].x * cw) << i;
        EXPECT_EQ(label.width, labels[i].width * cw) << i;
        EXPECT_EQ(label.top, 3 * lh) << i;
    }
    const int boxX[] = {11, 20, 42, 51};
    const int spins[] = {IDC_HOURS_START_MONTH_SPIN, IDC_HOURS_START_DAY_SPIN,
                         IDC_HOURS_END_MONTH_SPIN, IDC_HOURS_END_DAY_SPIN};
    for (int i = 0; i < 4; ++i) {
        const CFieldBox& box = view->DateBox(i);
        EXPECT_EQ(box.left, boxX[i] * cw) << i;
        EXPECT_EQ(box.width, 4 * cw) << i;
        EXPECT_EQ(box.maximum, i % 2 == 0 ? 12 : 31) << i;
        // Its up-down control stands right of it.
        RECT spin{};
        GetWindowRect(GetDlgItem(view->hwnd(), spins[i]), &spin);
        MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&spin), 2);
        EXPECT_EQ(spin.left, box.left + box.width) << i;
        EXPECT_EQ(spin.top, box.top) << i;
    }
    // The dates are painted in blue.
    const CFieldBox& month = view->DateBox(0);
    EXPECT_GT(PixelsOf(view->hwnd(), month.GetRect(), RGB(0, 0, 255)), 0);

    // A window too low for the grade's rows: bar 532 scrolls the rows, and
    // the labels beside them follow.
    ChooseEntry(view, 0);
    const HoursList& list = view->List();
    const int rows = static_cast<int>(list.rows.size());
    ASSERT_GT(rows, 3);
    // MoveWindow sets the outer size, so title bar and borders take their share of the nine lines
    // and the two heading lines take theirs. The assertions below make sure that some rows, but
    // not all, are still visible.
    MoveWindow(Active()->hwnd(), 0, 0, 900, view->ListTable().top + 9 * lh, TRUE);
    DrainMessages();
    const CListTable& table = view->ListTable();
    ASSERT_GT(table.visibleRows, 0);
    ASSERT_LT(table.visibleRows, rows);
    // The label slots belong to places on the screen, not to rows. With firstRow 0, slot i carries
    // row i. A slot below the last visible row must be blank and transparent, or it could keep the
    // text of a row that stood there before the window shrank.
    for (int i = 0; i < ui::HoursCalcView::kRowLabels; ++i) {
        const CPaintedButton& label = view->RowLabel(i);
        if (i >= table.visibleRows) {
            EXPECT_EQ(view->RowLabelText(i), "") << i;
            EXPECT_EQ(label.transparent, 1) << i;
            continue;
        }
        EXPECT_EQ(view->RowLabelText(i), HoursRowCaption(list, i)) << i;
        EXPECT_EQ(label.left, 2 * cw);
        EXPECT_EQ(label.width, (list.settings.subjectNameLength + 2) * cw);
        EXPECT_EQ(label.top, table.top + (2 + i) * table.lineHeight) << i;
        EXPECT_EQ(label.height, table.lineHeight);
    }
    HWND bar = GetDlgItem(view->hwnd(), IDC_HOURS_ROW_BAR);
    SendMessageW(view->hwnd(), WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                 reinterpret_cast<LPARAM>(bar));
    // The slots stay where they are and the rows move under them, so slot 0 now carries row 1. The
    // reference taken before the scroll shows the new firstRow.
    EXPECT_EQ(table.firstRow, 1);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
    EXPECT_EQ(view->RowLabelText(0), HoursRowCaption(list, 1));
    // The label's text is painted on its cell.
    const CanvasRect cell = view->RowLabel(0).GetRect();
    const CanvasRect inside{cell.left + 3, cell.top + 2, cell.right - 3, cell.bottom - 2};
    EXPECT_GT(PixelsOf(view->hwnd(), inside, RGB(0, 0, 0)), 0);
    // A click on the list changes nothing.
    Click(view->hwnd(), table.left + 4, table.top + 3 * table.lineHeight);
    EXPECT_EQ(table.firstRow, 1);
    SaveWindowPng(Active()->hwnd(), "hours_calc_screen.png");
}

// Months are walked in school year order: eleven steps up from April pass December and January and
// end at March, and eleven steps down from March end at April. One more step must stay there
// instead of wrapping round.
TEST_F(HoursScreen, TheMonthsStopAtMarchAndAprilAndFebruaryFollowsTheLeapYears) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    Up(view->hwnd(), IDC_HOURS_START_MONTH_SPIN, 11);
    EXPECT_EQ(view->DateText(0), " 3");
    Up(view->hwnd(), IDC_HOURS_START_MONTH_SPIN);
    EXPECT_EQ(view->DateText(0), " 3");
    Down(view->hwnd(), IDC_HOURS_END_MONTH_SPIN, 11);
    EXPECT_EQ(view->DateText(2), " 4");
    Down(view->hwnd(), IDC_HOURS_END_MONTH_SPIN);
    EXPECT_EQ(view->DateText(2), " 4");

    // February 28 steps on to 29 only when the next calendar year is a leap year.
    for (int year : {2014, 2015}) {
        // School year 2014 has its February in 2015, with 28 days; 2015 has it in 2016, with 29.
        // The first pass therefore wraps from 28 to 1, and the second climbs from there back to 28
        // and on to 29. The loops have no step limit: they end when the arrows reach month 2 and
        // day 28. TearDown puts the year back.
        g_schoolYear = year;
        while (view->List().range.endMonth != 2) Up(view->hwnd(), IDC_HOURS_END_MONTH_SPIN);
        while (view->List().range.endDay != 28) Up(view->hwnd(), IDC_HOURS_END_DAY_SPIN);
        Up(view->hwnd(), IDC_HOURS_END_DAY_SPIN);
        EXPECT_EQ(view->DateText(3), year == 2015 ? "29" : " 1") << year;
    }
}

TEST_F(HoursScreen, AStartDateThatIsNoDateIsRefusedAtCalculate) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    // May 31, then the month stepped to June under the day.
    Up(view->hwnd(), IDC_HOURS_START_MONTH_SPIN);
    // From day 1 a step down wraps to the last day of May, 31. The month step after it leaves the
    // day alone, so June 31 can be set; the check is left to the calculation.
    Down(view->hwnd(), IDC_HOURS_START_DAY_SPIN);
    Up(view->hwnd(), IDC_HOURS_START_MONTH_SPIN);
    EXPECT_EQ(view->DateText(0), " 6");
    EXPECT_EQ(view->DateText(1), "31");
    SeenBox seen;
    {
        // The script must be ready before the command is sent: the message box runs its own
        // message loop, and SendCommand cannot return until the box is answered.
        ModalScript script({AnswerAnyBox(IDOK, &seen)});
        SendCommand(view->hwnd(), ID_HOURS_CALCULATE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.text, "開始日の日付が正しくありません。");
    // The next test shows that a calculation that goes through leaves this file, so its absence
    // means the refusal came before it was written.
    EXPECT_FALSE(fs::exists(folder_ / "ST_TEMP.$$$")) << "nothing else happened";
}

TEST_F(HoursScreen, AChosenGradeIsCountedOverTheYear) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    // The timetable being edited: the sample's working copy on the board.
    ASSERT_EQ(ReadTimetableFile(g_dataSetDir, kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    ChooseEntry(view, 0);
    const HoursList& list = view->List();
    ASSERT_GT(list.rows.size(), 0u);
    ASSERT_GT(list.columns.size(), 0u);
    EXPECT_EQ(view->ListTable().rowCount, static_cast<int>(list.rows.size()));
    SendCommand(view->hwnd(), ID_HOURS_CALCULATE);
    EXPECT_TRUE(fs::exists(folder_ / "ST_TEMP.$$$"));
    // The list was taken by reference before the command, so the sum sees the counts written
    // since. One lesson anywhere is enough; this check does not fix the exact hours.
    int total = 0;
    for (int r = 0; r < static_cast<int>(list.rows.size()); ++r)
        for (int k = 0; k < static_cast<int>(list.columns.size()); ++k) total += list.Hours(r, k);
    EXPECT_GT(total, 0) << "the sample's timetable has lessons";
    // Every cell the list shows holds its count, in its row and column.
    const auto cells = PaintedCells(view);
    const CListTable& table = view->ListTable();
    ASSERT_GT(table.visibleRows, 0);
    int checked = 0;
    for (int r = table.firstRow; r < table.rowCount && table.IsRowVisible(r); ++r) {
        for (int k = 0; k < view->ShownColumns(); ++k) {
            // PaintedCells counts columns from the first one shown, while HoursCellText wants the
            // list's own column, hence k here and FirstShownColumn() + k below. A missing key
            // means that no text was painted in that cell.
            const auto at = cells.find({r, k});
            ASSERT_NE(at, cells.end()) << r << " " << k;
            EXPECT_EQ(at->second, HoursCellText(list, r, view->FirstShownColumn() + k));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // The counts are painted in blue in the first shown row.
    const CanvasRect firstRow{table.left + 1, table.top + 2 * table.lineHeight + 1,
                              table.left + table.totalWidth - 1,
                              table.top + 3 * table.lineHeight - 1};
    EXPECT_GT(PixelsOf(view->hwnd(), firstRow, RGB(0, 0, 255)), 0);
}

TEST_F(HoursScreen, TheColumnBarScrollsTheClassesThatDoNotFit) {
    // Fourteen more classes in the first grade: more than a window shows.
    for (int n = 0; n < 14; ++n) {
        ASSERT_LT(g_classCount, g_maxClasses);
        SchoolClassRec rec{};
        const std::string code = "C9000000" + std::to_string(10 + n);
        CopyCode(rec.code, code);
        // Entry 0 of the combo is chosen below, so the new classes need the first grade's code to
        // become columns of its list.
        std::memcpy(rec.gradeCode, g_grades[0].code, sizeof rec.gradeCode);
        ASSERT_EQ(TableAppend(ClassTable(), rec), 0);
        ASSERT_GE(InsertNameDictEntry(rec.code, "X" + std::to_string(n), "X"), 0);
    }
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    const int count = static_cast<int>(view->List().columns.size());
    const int shown = view->ShownColumns();
    ASSERT_GE(shown, 1);
    ASSERT_LT(shown, count) << "the sample's teachers teach too few classes";
    EXPECT_EQ(view->ListTable().columnCount, shown);
    HWND bar = GetDlgItem(view->hwnd(), IDC_HOURS_COLUMN_BAR);
    // Horizontal bars use the same codes under other names: SB_LINEDOWN equals SB_LINERIGHT, and
    // SB_PAGEDOWN equals SB_PAGERIGHT. The last argument says which bar the message comes from.
    SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                 reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(view->FirstShownColumn(), 1);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
    // The headings moved with the columns: the first shown is the second class.
    const std::string second = HoursColumnHeading(view->List(), 1);
    EXPECT_EQ(view->ListTable().HeadingOf(0).substr(0, second.size()), second);
    // The bar lies under the list, as wide as its shown columns.
    RECT barRect{};
    GetWindowRect(bar, &barRect);
    MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&barRect), 2);
    const CListTable& table = view->ListTable();
    EXPECT_EQ(barRect.left, table.left);
    EXPECT_GE(barRect.top, table.top + table.totalHeight);
    EXPECT_NEAR(barRect.right - barRect.left, table.totalWidth, 2);
    SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                 reinterpret_cast<LPARAM>(bar));
    // A page is five columns, so 1 becomes 6 unless the last possible start is smaller. With 20
    // classes and 8 shown that start is 12 and the result 6; with 16 classes and 12 shown it is 4.
    EXPECT_EQ(view->FirstShownColumn(), std::min(6, count - shown));
    SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 99),
                 reinterpret_cast<LPARAM>(bar));
    // Position 99 lies beyond the range and is held at the last start, where the last class fills
    // the last shown column.
    EXPECT_EQ(view->FirstShownColumn(), count - shown);
    SendMessageW(view->hwnd(), WM_HSCROLL, MAKEWPARAM(SB_LINEUP, 0), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(view->FirstShownColumn(), count - shown - 1);
    // A wide window shows every class again, at most twelve.
    MoveWindow(Active()->hwnd(), 0, 0, 1000, 500, TRUE);
    DrainMessages();
    EXPECT_EQ(view->ShownColumns(), std::min(count, 12));
}

TEST_F(HoursScreen, TheDisplaySettingsStopAtTheirLimitsAndRelayTheList) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    SeenBox none;
    {
        ModalScript script({[] {
            HWND dialog = FindDialog("表示モード設定");
            if (dialog == nullptr) return false;
            // The subject length already stands at its upper limit of 20, so five more steps leave
            // it there. The class length is driven past both ends: twelve steps down stop at 1,
            // twelve up stop at 8, and the last four down give the 4 expected after the dialog.
            for (int i = 0; i < 5; ++i) Up(dialog, IDC_HD_SUBJECT_SPIN);
            for (int i = 0; i < 12; ++i) Down(dialog, IDC_HD_CLASS_SPIN);
            EXPECT_EQ(GetText(GetDlgItem(dialog, IDC_HD_SUBJECT_LENGTH)), " 20 ");
            EXPECT_EQ(GetText(GetDlgItem(dialog, IDC_HD_CLASS_LENGTH)), "  1 ");
            for (int i = 0; i < 12; ++i) Up(dialog, IDC_HD_CLASS_SPIN);
            EXPECT_EQ(GetText(GetDlgItem(dialog, IDC_HD_CLASS_LENGTH)), "  8 ");
            Down(dialog, IDC_HD_CLASS_SPIN, 4);
            EXPECT_NE(
                GetWindowLongW(GetDlgItem(dialog, IDC_HD_SUBJECT_LENGTH), GWL_STYLE) & ES_READONLY,
                0);
            CheckDlgButton(dialog, IDC_HD_SUBJECT_ABBREVIATION, BST_CHECKED);
            // Posted, not sent, so that this step can return before the dialog closes.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_HD_EXIT, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), ID_HOURS_DISPLAY);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(view->List().settings.classNameLength, 4);
    EXPECT_EQ(view->List().settings.subjectNameLength, 20);
    EXPECT_EQ(view->List().settings.subjectAbbreviation, 1);
    ASSERT_GT(view->ListTable().rowCount, 0);
    EXPECT_EQ(view->RowLabelText(0), HoursRowCaption(view->List(), 0));
    // The list moved right of the wider labels and its columns narrowed.
    EXPECT_EQ(view->ListTable().left, 24 * app::g_charWidth);
    EXPECT_EQ(view->ListTable().columnWidths[0], 4);
}

TEST_F(HoursScreen, ClosingTheSettingsWithoutExitKeepsTheLengthsButNotTheBoxes) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    {
        ModalScript script({[] {
            HWND dialog = FindDialog("表示モード設定");
            if (dialog == nullptr) return false;
            Down(dialog, IDC_HD_SUBJECT_SPIN, 3);
            CheckDlgButton(dialog, IDC_HD_CLASS_ABBREVIATION, BST_CHECKED);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return true;
        }});
        SendCommand(view->hwnd(), ID_HOURS_DISPLAY);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // An arrow step takes effect at once, 20 - 3 = 17, and closing by IDCANCEL does not take it
    // back. The check box needs IDC_HD_EXIT, as in the test before, so the mark set here is lost.
    EXPECT_EQ(view->List().settings.subjectNameLength, 17);
    EXPECT_EQ(view->List().settings.classAbbreviation, 0);
}

TEST_F(HoursScreen, CalculateSavesTheEditedKindsAndChangesNoTable) {
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    const int subjects = g_subjectCount, pieces = g_pieceCount;
    // No subject is really edited here; the flag alone says that something is unsaved. The
    // calculation must save and clear it, and the counts taken beforehand show that no subject or
    // piece was added or dropped on the way.
    g_subjectsModified = 1;
    SendCommand(view->hwnd(), ID_HOURS_CALCULATE);
    EXPECT_EQ(g_subjectsModified, 0) << "written into the data set";
    EXPECT_EQ(g_subjectCount, subjects);
    EXPECT_EQ(g_pieceCount, pieces);
}

// The print layout's list: 8 classes and 30 rows at lengths 20 and 8.
HoursList LongList() {
    HoursList list;
    list.selection = 1;
    for (int k = 0; k < 8; ++k)
        list.columns.push_back({"CLASS" + std::to_string(k + 1) + "    ", "C  "});
    for (int r = 0; r < 30; ++r) {
        HoursListRow row;
        row.code.fill(' ');
        row.code[0] = 'N';
        row.label = "ab   ";
        row.name = "SUBJECT" + std::to_string(r + 1);
        row.name.resize(20, ' ');
        list.rows.push_back(row);
        // All values differ, because rows step by 10 and a column adds at most 7. So 130 occurs
        // once, at row index 3 and column index 0, and the print test can find that cell by its
        // text.
        for (int k = 0; k < 8; ++k) list.SetHours(r, k, 100 + r * 10 + k);
    }
    return list;
}

TEST_F(HoursScreen, ALongListPrintsInFourPagesWithTheirHeaders) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    const HoursList list = LongList();
    ui::HoursListPrinter printer(list);
    {
        ModalScript script({AnswerPrintDialog});
        EXPECT_EQ(fw::RunPrintJob(printer, frame->hwnd(), L"時数計算", true),
                  fw::PrintResult::kPrinted);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    // A page holds 6 classes by 25 rows, so 8 classes and 30 rows need 2 by 2 pages. The rows are
    // finished first: page 2 has rows 26 to 30 of classes 1 to 6, and page 3 turns to classes 7
    // and 8.
    ASSERT_EQ(PdfPages(pdf), 4);
    for (int page = 1; page <= 4; ++page) {
        const std::string text = PdfText(pdf, page);
        EXPECT_NE(text.find(Utf8("時 数 一 覧")), std::string::npos) << page;
        EXPECT_NE(text.find(Utf8("開始日")), std::string::npos) << page;
    }
    // Page 1: classes 1-6, rows 1-25; page 3: classes 7-8.
    const std::string first = PdfText(pdf, 1);
    EXPECT_NE(first.find("CLASS6"), std::string::npos);
    EXPECT_EQ(first.find("CLASS7"), std::string::npos);
    EXPECT_NE(first.find("SUBJECT25"), std::string::npos);
    EXPECT_EQ(first.find("SUBJECT26"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 2).find("SUBJECT30"), std::string::npos);
    EXPECT_NE(PdfText(pdf, 3).find("CLASS7"), std::string::npos);
    // Row 4's first value stands where the composed line puts it: "130"
    // in bytes 26-28 (the value's field is bytes 21-28), counted in the
    // fixed pitch of the row's label "SUBJECT4" at byte 0.
    const std::vector<Word> words = PageWords(pdf, 1);
    const Word* label = FindWord(words, "SUBJECT4");
    const Word* value = FindWord(words, "130");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(value, nullptr);
    // The label has eight characters, so an eighth of its width is one character. The value stands
    // at the right end of eight bytes that begin at 21, after five spaces, and so starts at 26.
    // Half a character of tolerance still catches a shift by one column.
    const double pitch = (label->xMax - label->xMin) / 8;
    EXPECT_NEAR(value->yMin, label->yMin, 2.0);
    EXPECT_NEAR(value->xMin - label->xMin, 26 * pitch, pitch / 2);
    const std::string line = FormatHoursPrintRow(list, 3, 0);
    EXPECT_EQ(line.substr(21, 8), "     130");
    SettleQueue();
    RemovePdfs();
}

TEST_F(HoursScreen, ThePreviewShowsTheFourPages) {
    KVR_NEED_PDF_PRINTER();
    const HoursList list = LongList();
    // The preview is declared last and so destroyed first, while the printer and its list still
    // exist. Open reports success as kPrinted although this test prints nothing.
    ui::HoursListPrinter printer(list);
    fw::PrintPreview preview;
    ASSERT_EQ(preview.Open(frame->hwnd(), printer, L"時数計算"), fw::PrintResult::kPrinted);
    EXPECT_TRUE(preview.IsOpen());
    EXPECT_EQ(preview.LastPage(), 4);
    preview.Close();
}

TEST_F(HoursScreen, TheScreenPrintsItsListAfterTheQuestion) {
    KVR_NEED_PDF_PRINTER();
    RemovePdfs();
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    ASSERT_GT(HoursPrintPageCount(view->List()), 0);
    SeenBox question;
    {
        // The answers follow the order of the boxes: the screen's question first, then the print
        // dialog.
        ModalScript script({AnswerAnyBox(IDYES, &question), AnswerPrintDialog});
        SendCommand(view->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    const std::string pdf = WaitForPdf();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPages(pdf), HoursPrintPageCount(view->List()));
    const std::string text = PdfText(pdf, 1);
    EXPECT_NE(text.find(Utf8(HoursSelectionName(view->List()).substr(0, 3))), std::string::npos)
        << text;
    SettleQueue();
    RemovePdfs();
}

TEST_F(HoursScreen, PrintingAsksFirstAndThePreviewOpensFromTheScreen) {
    KVR_NEED_PDF_PRINTER();
    ui::HoursCalcView* view = Open();
    ASSERT_NE(view, nullptr);
    ChooseEntry(view, 0);
    SendCommand(view->hwnd(), ID_HOURS_CALCULATE);
    SeenBox question;
    {
        // The script has a single step, so it holds no answer for a print dialog: none may follow
        // the refusal.
        ModalScript script({AnswerAnyBox(IDNO, &question)});
        SendCommand(view->hwnd(), ID_FILE_PRINT);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(question.text, "印字してもよろしいですか。");
    EXPECT_EQ(question.caption, "選択群詳細設定");
    SendCommand(view->hwnd(), ID_FILE_PRINT_PREVIEW);
    ASSERT_TRUE(view->Preview().IsOpen());
    EXPECT_EQ(view->Preview().LastPage(), HoursPrintPageCount(view->List()));
    view->Preview().Close();
}

}  // namespace
}  // namespace kvr::uitest
