// The creation-conditions and inter-subject-conditions screens driven as a
// teacher drives them, on a copy of the junior-high sample: the keypad on
// the cells, the names' colours, the rules file written on closing (and
// only then), the subject picker, the level column and the deletion.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/display_fonts.h"
#include "app/main_toolbars.h"
#include "app/screen_views.h"
#include "base/mark_colours.h"
#include "base/screen_types.h"
#include "common_controls_ids.h"
#include "conditions_ids.h"
#include "construction/creation_conditions.h"
#include "construction/ui/creation_conditions_view.h"
#include "construction/ui/subject_pairs_view.h"
#include "data/data_model.h"
#include "data/settings.h"
#include "data/subject_pair_condition_rec.h"
#include "data/subject_pair_conditions.h"
#include "data/tables.h"
#include "frame_fixture.h"
#include "framework/tool_bar.h"
#include "framework/window_text.h"
#include "labels/engine_settings.h"
#include "modal_script.h"
#include "sample_copy.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

namespace fs = std::filesystem;

constexpr int kConditionsCommand = 32787;
constexpr int kSubjectPairsCommand = 32786;

// Reads in binary mode so that the carriage returns stay in the result and the comparisons are
// byte for byte. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at line feeds and drops them but keeps the carriage returns: "a\r\nb" gives "a\r" and
// "b". A line feed at the very end adds no empty line.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        std::string::size_type end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Carries the wanted caption and control id into the enumeration callback and the window found
// back out of it.
struct DialogSearch {
    std::string caption;
    int item;
    HWND found = nullptr;
};

// The control id is needed besides the caption, because different windows can share one: the
// inter-subject screen and its message boxes are both called 科目間条件設定. Returning TRUE goes on to
// the next window, FALSE ends the enumeration at the first match.
BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    if (!IsWindowVisible(window) || fw::GetWindowTextSjis(window) != search->caption ||
        GetDlgItem(window, search->item) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

// A window of this thread with this caption that has a control with this id.
HWND FindWindowWith(const std::string& caption, int item) {
    DialogSearch search{caption, item};
    // Only windows of the calling thread are listed, so this has to run on the thread that shows
    // the dialogs.
    EnumThreadWindows(GetCurrentThreadId(), &MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses the keypad's buttons in turn, reads what it shows, then 確定.
ModalScript::Step Keypad(std::vector<int> buttons, std::string* shown = nullptr) {
    return [buttons = std::move(buttons), shown] {
        HWND pad = FindWindowWith("数値入力", IDC_NUM_VALUE);
        if (pad == nullptr) return false;
        // The digits are sent, so each is handled before the display is read. OK is posted, so the
        // step is over before the pad closes.
        for (int id : buttons) SendMessageW(pad, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        if (shown != nullptr) *shown = GetText(GetDlgItem(pad, IDC_NUM_VALUE));
        PostMessageW(pad, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return true;
    };
}

// The height of one list line in the display font, with one pixel added. PickRows computes its
// click positions from it, so it has to agree with the line height the picker draws with.
int ListLineHeight() {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, app::g_displayFont);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight + metrics.tmExternalLeading + 1;
}

// In the picker: a click on row (from 0), then 登 録; count picks in all.
ModalScript::Step PickRows(std::vector<int> rows) {
    // Rows are picked in the order given, not sorted, and the order decides which subjects form a
    // pair.
    return [rows = std::move(rows)] {
        HWND picker = FindWindowWith("科目一覧", IDC_PICK_ENTER);
        if (picker == nullptr) return false;
        const int line = ListLineHeight();
        const int cw = app::g_charWidth > 0 ? app::g_charWidth : 8;
        const int rh = app::g_rowHeight > 0 ? app::g_rowHeight : 16;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Aims at the middle of the row, below a strip of rh and two lines. With rh 16 and
            // lines of 17 pixels, row 2 is clicked at 16 + 34 + 34 + 8 = 92.
            Click(picker, cw + 4, rh + 2 * line + rows[i] * line + line / 2);
            // The last pick is posted: a box it raises is answered by the next step.
            if (i + 1 < rows.size())
                SendMessageW(picker, WM_COMMAND, MAKEWPARAM(IDC_PICK_ENTER, BN_CLICKED), 0);
            else
                PostMessageW(picker, WM_COMMAND, MAKEWPARAM(IDC_PICK_ENTER, BN_CLICKED), 0);
        }
        return true;
    };
}

// Posts Cancel to the picker. After PickRows this message queues behind the last posted pick, so
// that pick is still taken.
ModalScript::Step ClosePicker() {
    return [] {
        HWND picker = FindWindowWith("科目一覧", IDC_PICK_ENTER);
        if (picker == nullptr) return false;
        PostMessageW(picker, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    };
}

// Gives each test the main frame and a fresh copy of the sample data, so that edits and written
// files do not reach the next test. The helpers open a screen by its menu command, close it as a
// user does and type into cells through the keypad.
class ConditionScreens : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        app::RegisterScreenViews({SCREEN_CREATION_CONDITIONS, SCREEN_SUBJECT_PAIR_CONDITIONS});
        folder_ = TestCopyFolder("conditions");
        // A fatal failure inside the loader returns only from the loader; this macro also stops
        // SetUp there.
        ASSERT_NO_FATAL_FAILURE(LoadJuniorHighCopy(folder_));
        // Cleared after loading, so that whatever the tests find in these flags comes from their
        // own actions.
        g_rulesModified = 0;
        g_rebuildNeeded = 0;
    }
    // The frame goes first, while the data its screens show still exists; then the model and
    // settings are reset and the folder is removed. The update mode is set back to 1 because the
    // read-only test changes it.
    void TearDown() override {
        g_startupDone = 0;
        FrameTest::TearDown();
        g_envUpdate = 1;
        FreeDataModel();
        ResetConditionSettings();
        fs::remove_all(folder_);
    }

    // Gives null when no screen is active or the active one has another type of view, so every
    // caller checks the result before using it.
    template <class View>
    View* Open(int command) {
        Command(command);
        app::CChildFrame* screen = Active();
        if (screen == nullptr) return nullptr;
        auto* view = dynamic_cast<View*>(screen->View());
        if (view != nullptr) DrainMessages();
        return view;
    }
    ui::CreationConditionsView* OpenConditions() {
        return Open<ui::CreationConditionsView>(kConditionsCommand);
    }
    ui::SubjectPairsView* OpenPairs() { return Open<ui::SubjectPairsView>(kSubjectPairsCommand); }

    // The screen's frame closes as its close box closes it.
    void CloseActive() {
        app::CChildFrame* screen = Active();
        ASSERT_NE(screen, nullptr);
        // WM_CLOSE is sent, so the screen has handled it on return; the messages it left in the
        // queue are drained before the caller looks at files or globals.
        SendMessageW(screen->hwnd(), WM_CLOSE, 0, 0);
        DrainMessages();
    }

    // A click on a cell of 403 answered by the keypad.
    void EnterThroughKeypad(ui::CreationConditionsView* view, int cell, std::vector<int> buttons,
                            std::string* shown = nullptr) {
        const CanvasRect r = view->Layout().CellRect(cell);
        // The script is ready before the click, because the click brings up the keypad that the
        // script has to answer.
        ModalScript script({Keypad(std::move(buttons), shown)});
        Click(view->hwnd(), r.left + 3, r.top + 2);
        EXPECT_TRUE(script.WaitUntilFinished());
        // Once the pad is closed, the cell must no longer have a special look.
        EXPECT_EQ(view->CellLook(cell), 0);
    }

    fs::path RulesFile() const { return folder_ / "KVRRULB0.DAT"; }

    fs::path folder_;
};

TEST_F(ConditionScreens, ConditionsOpenWithTheSettingsTheirMenuAndNoExitButton) {
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "作成条件設定");
    // Every cell is compared with the setting behind it; the two thresholds are also checked
    // against the sample's own values, 2 and 5, which the later tests build on.
    for (int cell = 0; cell < kConditionCells; ++cell)
        EXPECT_EQ(view->CellText(cell), std::to_string(ConditionCellValue(cell))) << cell;
    EXPECT_EQ(view->CellText(kConsiderCell), "2");
    EXPECT_EQ(view->CellText(kAbsoluteCell), "5");
    EXPECT_EQ(IsDlgButtonChecked(view->hwnd(), IDC_COND_LUNCH_BREAK), BST_CHECKED);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_COND_EXIT)));
    RECT box{};
    GetWindowRect(GetDlgItem(view->hwnd(), IDC_COND_MEETINGS), &box);
    // The box is measured in screen coordinates, while the layout counts from the view's client
    // area. Passing two points converts both corners of the rectangle.
    MapWindowPoints(nullptr, view->hwnd(), reinterpret_cast<POINT*>(&box), 2);
    EXPECT_EQ(box.top, view->Layout().CheckBoxTop(0));
    EXPECT_EQ(box.left, view->Layout().CheckBoxLeft());
    HMENU menu = GetMenu(frame->hwnd());
    // GetMenuState returns -1 for an id the menu does not contain.
    EXPECT_NE(GetMenuState(menu, ID_CLOSE_SCREEN, MF_BYCOMMAND), static_cast<UINT>(-1));
    // A new size makes the screen arrange its controls again, which must not bring the hidden exit
    // button back.
    SendMessageW(Active()->hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 500));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), IDC_COND_EXIT)));
}

TEST_F(ConditionScreens, ZeroInTheConsiderCellShowsOne) {
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    // A threshold of 0 is not accepted and becomes 1, and the edit still counts: both flags go
    // from 0 to 1.
    EnterThroughKeypad(view, kConsiderCell, {IDC_NUM_DIGIT0});
    EXPECT_EQ(view->CellText(kConsiderCell), "1");
    EXPECT_EQ(g_considerThreshold, 1);
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
    // The absolute cell typed down to the consider threshold stays above it.
    EnterThroughKeypad(view, kAbsoluteCell, {IDC_NUM_DIGIT1});
    // The absolute threshold has to stay above the other one: with consider at 1, an entered 1
    // becomes 2.
    EXPECT_EQ(view->CellText(kAbsoluteCell), "2");
    EXPECT_EQ(g_absoluteThreshold, 2);
}

TEST_F(ConditionScreens, AnEditLeavesAHigherRebuildLevel) {
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    // An edit raises the rebuild level from 0 to 1 but must not lower a 2 or 3 that is already
    // waiting.
    for (int level : {2, 3}) {
        g_rebuildNeeded = level;
        // The digit ids follow one another from IDC_NUM_DIGIT1, so + 6 is the key for 7. Cells
        // count from 0 and priorities from 1, so cell 3 shows g_conditionPriority[4].
        EnterThroughKeypad(view, 3, {IDC_NUM_DIGIT1 + 6});
        EXPECT_EQ(view->CellText(3), "7");
        EXPECT_EQ(g_conditionPriority[4], 7);
        EXPECT_EQ(g_rebuildNeeded, level);
    }
}

TEST_F(ConditionScreens, AnEntryAboveNineShowsEAndLeavesTheCell) {
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    const std::string before = view->CellText(0);
    std::string shown;
    // The keys 1 and 2 make 12, above the limit of 9. The pad is still closed with OK, and the
    // cell, its setting and both flags must stay as they were.
    EnterThroughKeypad(view, 0, {IDC_NUM_DIGIT1, IDC_NUM_DIGIT1 + 1}, &shown);
    EXPECT_NE(shown.find("Ｅ"), std::string::npos) << shown;
    EXPECT_EQ(view->CellText(0), before);
    EXPECT_EQ(g_rulesModified, 0);
    EXPECT_EQ(g_rebuildNeeded, 0);
}

// True as soon as one pixel of the area has exactly this colour; bottom and right are not part of
// the area. The window has to be painted before this is called.
bool RowShowsColour(HWND window, int top, int bottom, int left, int right, COLORREF colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            if (ClientPixel(window, x, y) == colour) return true;
    }
    return false;
}

TEST_F(ConditionScreens, NamesAtTheThresholdsTakeTheirMarkColours) {
    // Set before the screen opens. With the sample's thresholds 5 and 2 the three priorities are
    // 5, 2 and 1: at the absolute threshold, at the consider threshold and just below it.
    g_conditionPriority[1] = g_absoluteThreshold;
    g_conditionPriority[2] = g_considerThreshold;
    g_conditionPriority[3] = g_considerThreshold - 1;
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    UpdateWindow(view->hwnd());
    const ConditionsLayout& layout = view->Layout();
    // Indexed by the mark constants further down, so the order of the entries has to follow their
    // values.
    const COLORREF marks[3] = {MarkColour(g_markColors, kMarkYellow),
                               MarkColour(g_markColors, kMarkBlue),
                               MarkColour(g_markColors, kMarkRed)};
    const int expected[3] = {kMarkRed, kMarkYellow, kMarkBlue};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(view->NameMark(k + 1), expected[k]);
        const int top = layout.RowTop(k) + 1, bottom = layout.RowTop(k + 1);
        // All three colours are looked for in each row, so a name drawn in a second mark colour
        // fails as well. The area is limited to the name column and leaves out the first pixel
        // line of the row.
        for (int mark = 0; mark < 3; ++mark)
            EXPECT_EQ(RowShowsColour(view->hwnd(), top, bottom, 2 * layout.cw + 2, 20 * layout.cw,
                                     marks[mark]),
                      mark == expected[k])
                << mark;
    }
    // Raising the consider threshold above condition 2 turns its name blue.
    EnterThroughKeypad(view, kConsiderCell, {IDC_NUM_DIGIT1 + 3});
    // DIGIT1 + 3 enters 4. Condition 2 still has priority 2, which was at the threshold before and
    // is below it now.
    EXPECT_EQ(view->NameMark(2), kMarkBlue);
    EXPECT_TRUE(RowShowsColour(view->hwnd(), layout.RowTop(1) + 1, layout.RowTop(2),
                               2 * layout.cw + 2, 20 * layout.cw, marks[kMarkBlue]));
}

TEST_F(ConditionScreens, ClosingAfterOneEditChangesThatLineOfTheRulesFileOnly) {
    const std::string before = Bytes(RulesFile());
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    EnterThroughKeypad(view, kAbsoluteCell, {IDC_NUM_DIGIT1 + 6});
    CloseActive();
    EXPECT_TRUE(Screens().empty());
    const std::vector<std::string> was = Lines(before), now = Lines(Bytes(RulesFile()));
    ASSERT_EQ(was.size(), now.size());
    for (std::size_t i = 0; i < was.size(); ++i) {
        // The seventh line holds both thresholds, each three characters wide: consider stays 2,
        // absolute becomes 7. The carriage return is there because Lines cuts only at the line
        // feed.
        if (i == 6)
            EXPECT_EQ(now[i], "  2,  7\r");
        else
            EXPECT_EQ(now[i], was[i]) << i;
    }
}

TEST_F(ConditionScreens, ClosingUnchangedWritesNoRulesFile) {
    // With the file gone, even a rewrite with the same contents would show, because the file would
    // exist again.
    fs::remove(RulesFile());
    ASSERT_NE(OpenConditions(), nullptr);
    CloseActive();
    EXPECT_TRUE(Screens().empty());
    EXPECT_FALSE(fs::exists(RulesFile()));
    EXPECT_EQ(g_rulesModified, 0);
}

TEST_F(ConditionScreens, TheLunchBreakBoxIsTakenOverOnClosing) {
    const std::string before = Bytes(RulesFile());
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    ClickButton(GetDlgItem(view->hwnd(), IDC_COND_LUNCH_BREAK));
    EXPECT_EQ(g_optLunchBreaksRun, 1);  // the boxes count when the screen closes
    CloseActive();
    EXPECT_EQ(g_optLunchBreaksRun, 0);
    EXPECT_EQ(g_rebuildNeeded, 1);
    const std::vector<std::string> was = Lines(before), now = Lines(Bytes(RulesFile()));
    ASSERT_EQ(was.size(), now.size());
    // The options are in the sixth line, which has to differ; the other lines must match byte for
    // byte.
    EXPECT_NE(now[5], was[5]);
    for (std::size_t i = 0; i < was.size(); ++i)
        if (i != 5) {
            EXPECT_EQ(now[i], was[i]) << i;
        }
}

TEST_F(ConditionScreens, ReadOnlyModeKeepsTheEditsInMemoryAndTheFileAsItWas) {
    const std::string before = Bytes(RulesFile());
    // Set before the screen opens; TearDown puts the normal mode back.
    g_envUpdate = kReadOnlyUpdate;
    ui::CreationConditionsView* view = OpenConditions();
    ASSERT_NE(view, nullptr);
    EnterThroughKeypad(view, 0, {IDC_NUM_DIGIT1});
    CloseActive();
    EXPECT_EQ(Bytes(RulesFile()), before);
    // Cell 0 belongs to condition 1, so the entered 1 is found there although nothing was written
    // to the file.
    EXPECT_EQ(g_conditionPriority[1], 1);
}

// --- inter-subject conditions ---

std::string Row(ui::SubjectPairsView* view, int row) {
    // Joins the five columns of a row, so that a whole condition can be compared as one string and
    // the level stands at its end.
    std::string text;
    for (int column = 0; column < 5; ++column) text += view->CellText(row, column);
    return text;
}

// A point inside a cell, counted from the first visible row and below two heading lines. With top
// 0, lines of 16 and no scrolling, row 1 lies at 32 + 16 + 8 = 56. The row is not checked, so a
// row past the end gives a point below the list.
POINT CellPoint(ui::SubjectPairsView* view, int row, int column) {
    const CListTable& list = view->List();
    return {list.ColumnX(column) + 3, list.top + 2 * list.lineHeight +
                                          (row - list.firstRow) * list.lineHeight +
                                          list.lineHeight / 2};
}

bool DeleteEnabled(app::CMainFrame& frame) {
    fw::ToolBar* bar = frame.ScreenToolBar(app::kSubjectPairToolbarId);
    return bar != nullptr && bar->IsButtonEnabled(ID_PAIR_DELETE);
}

TEST_F(ConditionScreens, PairsOpenWithTheStoredConditionsAndTheirToolbar) {
    ui::SubjectPairsView* view = OpenPairs();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(Active()), "科目間条件設定");
    ASSERT_EQ(view->List().rowCount, 2);
    EXPECT_EQ(view->CellText(0, 1), " のあとに ");
    EXPECT_EQ(view->CellText(0, 3), " を設定しない ");
    EXPECT_EQ(view->CellText(0, 4), " 考慮     ");
    EXPECT_EQ(view->CellText(1, 4), " 絶対     ");
    // The commands are reached through the toolbar here, so the view's own controls have to stay
    // hidden.
    for (int id : {IDC_PAIR_NEW_BUTTON, IDC_PAIR_DELETE_BUTTON, IDC_PAIR_END_DELETE, IDC_PAIR_EXIT,
                   IDC_PAIR_COMBO})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(view->hwnd(), id))) << id;
    fw::ToolBar* bar = frame->ScreenToolBar(app::kSubjectPairToolbarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar->hwnd()));
    Idle();
    EXPECT_TRUE(DeleteEnabled(*frame));
}

TEST_F(ConditionScreens, PicksMakeCompleteConditionsAndALoneSubjectANone) {
    ui::SubjectPairsView* view = OpenPairs();
    ASSERT_NE(view, nullptr);
    struct Case {
        std::vector<int> rows;
        int added;
    };
    // Two picks in a row form one condition, in the order picked. Four picks give 2 and three give
    // 1, while the subject left alone at closing is dropped.
    const Case cases[] = {{{0, 1}, 1}, {{2, 0, 1, 3}, 2}, {{1}, 0}, {{2, 3, 4}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        // Read anew for each case, since the conditions of the earlier cases stay in the table.
        const int count = g_subjectPairConditionCount;
        g_rebuildNeeded = 0;
        ModalScript script({PickRows(c.rows), ClosePicker()});
        SendCommand(view->hwnd(), ID_PAIR_NEW);
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(g_subjectPairConditionCount, count + c.added);
        EXPECT_EQ(view->List().rowCount, count + c.added);
        // A new condition asks for level 2, a higher level than a cell edit does; a lone subject
        // leaves the 0.
        EXPECT_EQ(g_rebuildNeeded, c.added > 0 ? 2 : 0);
        if (c.added > 0) {
            const std::string last = Row(view, g_subjectPairConditionCount - 1);
            // The level text fills ten bytes in Shift-JIS: a space, four bytes for 考慮 and five
            // spaces. New conditions start at this level.
            EXPECT_EQ(last.substr(last.size() - 10), " 考慮     ");
        }
    }
}

TEST_F(ConditionScreens, AFullTableSaysSoAndKeepsTheLastCondition) {
    SubjectPairConditionRec filler{};
    filler.level = 2;
    std::memcpy(filler.subjectNameCodeA, "L000000001", 10);
    std::memcpy(filler.subjectNameCodeB, "L000000003", 10);
    // Appends until the table refuses, so the test does not depend on its capacity.
    while (AppendSubjectPairCondition(filler) == 0) {
    }
    const int count = g_subjectPairConditionCount;
    ui::SubjectPairsView* view = OpenPairs();
    ASSERT_NE(view, nullptr);
    // Cleared here so that the filling above cannot be mistaken for a change made on the screen.
    g_rulesModified = 0;
    SeenBox first, second;
    // Each PickRows holds a single row, so its pick is posted and the step ends before the box
    // appears; the next step can then answer it.
    ModalScript script({PickRows({1}), AnswerBox("科目間条件設定", IDOK, &first), PickRows({2}),
                        AnswerBox("科目間条件設定", IDOK, &second), ClosePicker()});
    SendCommand(view->hwnd(), ID_PAIR_NEW);
    EXPECT_TRUE(script.WaitUntilFinished());
    EXPECT_EQ(first.text, "科目間条件はこれ以上登録できません。");
    EXPECT_TRUE(second.found);
    EXPECT_EQ(g_subjectPairConditionCount, count);
    SubjectPairConditionRec last{};
    // Records count from 1, so count names the last one. It must still be the filler, with neither
    // its second subject nor its level overwritten by the refused picks.
    GetSubjectPairConditionRec(count, &last);
    EXPECT_EQ(std::string(last.subjectNameCodeB, 10), "L000000003");
    EXPECT_EQ(last.level, 2);
    EXPECT_EQ(g_rulesModified, 0);
}

TEST_F(ConditionScreens, ADoubleClickOnTheLevelColumnCyclesItAndElsewhereDoesNothing) {
    ui::SubjectPairsView* view = OpenPairs();
    ASSERT_NE(view, nullptr);
    // Starting from 1 shows that changing a level, unlike adding a condition, does not raise the
    // rebuild level to 2.
    g_rebuildNeeded = 1;
    for (int column = 0; column < 4; ++column) {
        const POINT p = CellPoint(view, 0, column);
        DoubleClick(view->hwnd(), p.x, p.y);
        EXPECT_EQ(view->CellText(0, 4), " 考慮     ") << column;
    }
    EXPECT_EQ(g_rulesModified, 0);
    const POINT p = CellPoint(view, 0, 4);
    // The first condition starts at 考慮, so three double clicks go once round the cycle and end
    // where they began.
    for (const char* level : {" 絶対     ", " off      ", " 考慮     "}) {
        DoubleClick(view->hwnd(), p.x, p.y);
        EXPECT_EQ(view->CellText(0, 4), level);
    }
    EXPECT_EQ(g_rulesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 1);
    // Below the last row there is no condition to change.
    const POINT below = CellPoint(view, 3, 4);
    DoubleClick(view->hwnd(), below.x, below.y);
    EXPECT_EQ(view->CellText(1, 4), " 絶対     ");
}

TEST_F(ConditionScreens, DeletionAsksAndNoKeepsTheRow) {
    ui::SubjectPairsView* view = OpenPairs();
    ASSERT_NE(view, nullptr);
    // Kept to prove which row goes: once the clicked first condition is deleted, this text has to
    // stand in row 0.
    const std::string second = Row(view, 1);
    const POINT p = CellPoint(view, 0, 0);
    Click(view->hwnd(), p.x, p.y);
    SeenBox asked;
    {
        ModalScript script({AnswerBox("科目間条件設定", IDNO, &asked)});
        SendCommand(view->hwnd(), ID_PAIR_DELETE);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    EXPECT_EQ(asked.text, "削除してよろしいですか");
    EXPECT_EQ(g_subjectPairConditionCount, 2);
    EXPECT_FALSE(view->Deleting());
    g_rebuildNeeded = 0;
    // The second round deletes without a new click, so the remaining row has to be selected after
    // the first deletion.
    for (int remaining : {1, 0}) {
        ModalScript script({AnswerBox("科目間条件設定", IDYES, nullptr)});
        SendCommand(view->hwnd(), ID_PAIR_DELETE);
        EXPECT_TRUE(script.WaitUntilFinished());
        EXPECT_EQ(g_subjectPairConditionCount, remaining);
        EXPECT_EQ(view->List().rowCount, remaining);
        if (remaining == 1) {
            EXPECT_EQ(Row(view, 0), second);
        }
    }
    // Deleting changes the rules but asks for no rebuild.
    EXPECT_EQ(g_rebuildNeeded, 0);
    EXPECT_EQ(g_rulesModified, 1);
    Idle();
    EXPECT_FALSE(DeleteEnabled(*frame));
    // With nothing to delete the command asks nothing.
    SendCommand(view->hwnd(), ID_PAIR_DELETE);
    DrainMessages();
    // Looks for the No button, because the caption alone does not tell the question box from the
    // screen.
    EXPECT_EQ(FindWindowWith("科目間条件設定", IDNO), nullptr);
}

}  // namespace
}  // namespace kvr::uitest
