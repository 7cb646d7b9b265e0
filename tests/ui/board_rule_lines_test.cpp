// 罫線変更 on the boards: every click of the rule-line dialog shows on the
// board and goes into the template the board reads for its mode, and the
// dialog offers only the lines the board's sheet has.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "base/sheet_layout_rec.h"
#include "board_fixture.h"
#include "construction/ui/manual_board_view.h"
#include "construction/ui/swap_board_view.h"
#include "construction_ids.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "modal_script.h"
#include "sheet/print_template_file.h"
#include "ui_driver.h"

namespace kvr::uitest {
namespace {

constexpr int kRulesManualBoardCommand = 410;
constexpr int kRulesSwapBoardCommand = 409;

struct Template {
    SheetLayoutRec layout{};
    PageSetupRec page{};
};

// Reads the file afresh at each call, so calls before and after a click give separate snapshots to
// compare. The check is an EXPECT because a fatal assertion cannot stand in a function that
// returns a value.
Template ReadTemplate(const char* name) {
    Template read;
    EXPECT_EQ(ReadPrintTemplate(g_dataSetDir, name, read.layout, read.page), 0) << name;
    return read;
}

// The style a click should lead to: 1, 2, 3, 4 and then 1 again, with a value outside that range
// also going to 1. Four clicks therefore restore a style from 1 to 4, but would take 0 to 4.
int Next(int style) {
    return style >= 1 && style < 4 ? style + 1 : 1;
}

class BoardRuleLines : public BoardTest {
  protected:
    // Runs 罫线変更 of the view; action acts on the dialog, which is then
    // closed with the button given.
    void Run(HWND view, int closeWith, const std::function<void(HWND)>& action) {
        HWND dialog = nullptr;
        ModalScript script({[&] { return (dialog = FindDialog("罫線")) != nullptr; },
                            [&] {
                                action(dialog);
                                // Posted, so the step ends while the dialog still exists and the
                                // dialog's own message loop handles the closing.
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(closeWith, BN_CLICKED),
                                             0);
                                return true;
                            }});
        // Returns once the modal dialog has ended, so the script must be in place before it.
        SendCommand(view, ID_BOARD_RULE_LINES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // Sent, so the button has handled the click by the time this returns, and a test can read the
    // layout or the file on its next line.
    static void Press(HWND dialog, int id) {
        SendMessageW(FindControl(dialog, id), BM_CLICK, 0, 0);
    }
    static bool Shown(HWND dialog, int id) {
        return IsWindowVisible(FindControl(dialog, id)) != FALSE;
    }
};

TEST_F(BoardRuleLines, OnTheSwapBoardEachClickReachesTheBoardAndTheClassTemplateAtOnce) {
    const Template original = ReadTemplate("KVRPRN1-000");
    const Template teachers = ReadTemplate("KVRPRN3-000");
    auto* view = OpenBoard<ui::SwapBoardView>(kRulesSwapBoardCommand);
    ASSERT_NE(view, nullptr);
    // A copy, so it keeps the styles from before the clicks while the board's own layout changes.
    const SheetLayoutRec before = view->Sheet().Layout();
    ASSERT_EQ(before.Kei(0), original.layout.Kei(0)) << "the board draws the template's lines";
    bool allNine = false;
    int onBoard = 0, inFile = 0;
    Run(view->hwnd(), IDOK, [&](HWND dialog) {
        allNine = Shown(dialog, IDC_RULE_ITEM) && Shown(dialog, IDC_RULE_ITEM_KIND) &&
                  Shown(dialog, IDC_RULE_ITEM_HEADING);
        Press(dialog, IDC_RULE_FRAME);
        // Both values are taken inside the action, before Run posts the closing button, so they
        // show what the click alone did.
        onBoard = view->Sheet().Layout().Kei(0);
        inFile = ReadTemplate("KVRPRN1-000").layout.Kei(0);
        // Four clicks bring a line back to its style.
        for (int i = 0; i < 4; ++i) Press(dialog, IDC_RULE_DAY);
    });
    EXPECT_TRUE(allNine);
    EXPECT_EQ(onBoard, Next(before.Kei(0)));
    EXPECT_EQ(inFile, onBoard) << "written while the dialog is open";
    EXPECT_EQ(view->Sheet().Layout().Kei(0), onBoard);
    EXPECT_EQ(view->Sheet().Layout().Kei(8), before.Kei(8));

    Template expected = original;
    // Just this one style differs from the original, so comparing whole records also catches a
    // write that touched another field.
    expected.layout.Kei(0) = static_cast<std::int8_t>(onBoard);
    const Template written = ReadTemplate("KVRPRN1-000");
    EXPECT_TRUE(written.layout == expected.layout) << "only the frame's style changed";
    EXPECT_TRUE(written.page == expected.page);
    EXPECT_TRUE(ReadTemplate("KVRPRN3-000").layout == teachers.layout)
        << "the teachers' template is not this mode's";
    CloseActive();
}

TEST_F(BoardRuleLines, OnAOneClassManualBoardTheItemLinesAreLeftOutAndCancelKeepsTheClicks) {
    const Template original = ReadTemplate("KVRPRN2-000");
    const Template allClasses = ReadTemplate("KVRPRN1-000");
    auto* view = OpenBoard<ui::ManualBoardView>(kRulesManualBoardCommand);
    ASSERT_NE(view, nullptr);
    const SheetLayoutRec before = view->Sheet().Layout();
    // Each starts at the value its expectation rejects, so an action that did not run fails the
    // test.
    bool itemLines = true, sixShown = false;
    Run(view->hwnd(), IDCANCEL, [&](HWND dialog) {
        itemLines = Shown(dialog, IDC_RULE_ITEM) || Shown(dialog, IDC_RULE_ITEM_KIND) ||
                    Shown(dialog, IDC_RULE_ITEM_HEADING) || Shown(dialog, IDC_RULE_ITEM_LABEL);
        // The cancel button must be hidden here. Run still closes with IDCANCEL, as it posts the
        // command and needs no click on the button.
        sixShown = Shown(dialog, IDC_RULE_FRAME) && Shown(dialog, IDC_RULE_DAY) &&
                   Shown(dialog, IDC_RULE_NOON) && !Shown(dialog, IDCANCEL);
        Press(dialog, IDC_RULE_NOON);
        Press(dialog, IDC_RULE_NOON);
    });
    EXPECT_FALSE(itemLines);
    EXPECT_TRUE(sixShown);
    // Two clicks are two steps of the cycle: style 3 goes to 4 and then to 1.
    const int noon = Next(Next(before.Kei(3)));
    EXPECT_EQ(view->Sheet().Layout().Kei(3), noon);
    Template expected = original;
    expected.layout.Kei(3) = static_cast<std::int8_t>(noon);
    EXPECT_TRUE(ReadTemplate("KVRPRN2-000").layout == expected.layout);
    EXPECT_TRUE(ReadTemplate("KVRPRN1-000").layout == allClasses.layout)
        << "the all-classes template is not this mode's";
    // Painted again, the board reads the template it wrote.
    InvalidateRect(view->hwnd(), nullptr, TRUE);
    // Paints at once, so the layout read next is the one left by the painting.
    UpdateWindow(view->hwnd());
    EXPECT_EQ(view->Sheet().Layout().Kei(3), noon);
    CloseActive();
}

TEST_F(BoardRuleLines, ATemplateThatCannotBeWrittenIsToldWhenTheDialogCloses) {
    const Template original = ReadTemplate("KVRPRN1-000");
    auto* view = OpenBoard<ui::SwapBoardView>(kRulesSwapBoardCommand);
    ASSERT_NE(view, nullptr);
    // A data set opened read-only writes nothing.
    g_envUpdate = kReadOnlyUpdate;
    HWND dialog = nullptr;
    SeenBox told;
    {
        // Run has no step for a box that comes up after the closing button, so this test makes its
        // own script with the answer as the third step.
        ModalScript script({[&] { return (dialog = FindDialog("罫線")) != nullptr; },
                            [&] {
                                Press(dialog, IDC_RULE_FRAME);
                                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                return true;
                            },
                            AnswerBox("罫線", IDOK, &told)});
        SendCommand(view->hwnd(), ID_BOARD_RULE_LINES);
        EXPECT_TRUE(script.WaitUntilFinished());
    }
    // Put back before the assertion below, which would leave the test at once on failure. The
    // template is then compared with the copy read at the start.
    g_envUpdate = 1;
    ASSERT_TRUE(told.found);
    EXPECT_EQ(told.text, "テンプレートの書き込みに失敗しました。");
    EXPECT_TRUE(ReadTemplate("KVRPRN1-000").layout == original.layout);
    CloseActive();
}

}  // namespace
}  // namespace kvr::uitest
