// The navigation pane's trees by edition and mode, and what a choice closes
// and posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_rules/navigation_choice.h"
#include "app_rules/navigation_tree.h"
#include "data/settings.h"

namespace kvr {
namespace {

// The pointer aims into the caller's tree, so that tree must stay alive and unchanged while it is
// used. A text that matches no top-level heading gives null; the tests below use the result
// unchecked, so they ask only for groups they expect to exist.
const NavNode* Group(const std::vector<NavNode>& tree, const char* text) {
    for (const NavNode& node : tree)
        if (node.text == text) return &node;
    return nullptr;
}

std::vector<std::string> Headings(const std::vector<NavNode>& tree) {
    std::vector<std::string> texts;
    for (const NavNode& node : tree) texts.push_back(node.text);
    return texts;
}

// A subset check: order and extra types are ignored, so a close list may hold more screens than
// the test names. Where the list must match exactly, the tests compare it with CalendarScreens()
// instead.
bool HasAll(const std::vector<int>& types, std::initializer_list<int> wanted) {
    return std::all_of(wanted.begin(), wanted.end(), [&](int t) {
        return std::find(types.begin(), types.end(), t) != types.end();
    });
}

TEST(NavigationTree, GroupsFollowTheEditionAndTheDetailMode) {
    struct Case {
        int kind, detail;
        std::vector<std::string> headings;
        std::size_t basics, display;
    };
    const std::vector<std::string> plain = {"期間", "基礎", "コマ", "作成", "表示"};
    const std::vector<std::string> detailed = {"期間", "基礎", "コマ", "作成",
                                               "表示", "入出", "予実", "ｵﾌﾟｼｮﾝ"};
    // Two editions by two modes. The detail mode changes only the headings, adding three after the
    // same five; the edition changes only the item counts, 10 and 6 against 13 and 8.
    const Case cases[] = {
        {kJuniorHighEdition, 0, plain, 10, 6},
        {kJuniorHighEdition, 1, detailed, 10, 6},
        {kHighSchoolEdition, 0, plain, 13, 8},
        {kHighSchoolEdition, 1, detailed, 13, 8},
    };
    for (const Case& c : cases) {
        const auto tree = NavigationTree(NavTab::kKavelo, c.kind, c.detail);
        EXPECT_EQ(Headings(tree), c.headings) << c.kind << "/" << c.detail;
        EXPECT_EQ(Group(tree, "基礎")->items.size(), c.basics) << c.kind;
        EXPECT_EQ(Group(tree, "表示")->items.size(), c.display) << c.kind;
    }
}

TEST(NavigationTree, ItemsCarryTheirCommandAndPosition) {
    const auto tree = NavigationTree(NavTab::kKavelo, kHighSchoolEdition, 1);
    EXPECT_EQ(tree[0].command, 32812);  // "期間" is an entry of its own
    EXPECT_TRUE(tree[0].items.empty());
    const NavNode* basics = Group(tree, "基礎");
    // A heading that only groups items carries command 0, unlike "期間" above, which has a command
    // and no items.
    EXPECT_EQ(basics->command, 0);
    EXPECT_EQ(basics->items[7].text, "先生情報設定");
    EXPECT_EQ(basics->items[7].command, 32777);
    EXPECT_EQ(basics->items[7].image, 8);
    // Index 12 is the last of the thirteen high-school items; the junior-high group has ten, so
    // this index is valid for this edition only.
    EXPECT_EQ(basics->items[12].command, 32863);
    EXPECT_EQ(Group(tree, "ｵﾌﾟｼｮﾝ")->items[4].command, 32807);
    EXPECT_EQ(Group(tree, "表示")->items[7].command, 32906);

    // The detail mode is 0 here and "入出" is still present, while the other tab shows that group
    // only with detail 1.
    const auto prinalto = NavigationTree(NavTab::kPrinalto, kJuniorHighEdition, 0);
    EXPECT_EQ(Headings(prinalto), (std::vector<std::string>{"ｸﾗｽ", "先生", "教室", "入出"}));
    EXPECT_EQ(Group(prinalto, "先生")->items[2].command, 32825);
    EXPECT_EQ(Group(prinalto, "入出")->items[3].command, 32810);
}

TEST(NavigationChoice, ASecondItemOfTheBasicsClosesTheFirstsScreens) {
    NavigationChoice choice;
    // Each choice runs in two steps: Choose returns the action, and Done takes it back before the
    // next choice. What the next choice closes depends on the item remembered by then.
    NavAction first =
        choice.Choose(NavTab::kKavelo, "ｸﾗｽ情報設定（分担可能）", 32806, false, false);
    ASSERT_TRUE(first.open);
    EXPECT_EQ(first.command, 32806);
    // Nothing was chosen before: only the calendar screens go.
    EXPECT_EQ(first.close, CalendarScreens());
    choice.Done(first);

    NavAction second = choice.Choose(NavTab::kKavelo, "先生情報設定", 32777, false, false);
    EXPECT_TRUE(HasAll(second.close, {206, 208, 201, 101, 801, 805}));
    EXPECT_EQ(second.command, 32777);
    choice.Done(second);

    // The same item again closes only the calendar screens.
    NavAction again = choice.Choose(NavTab::kKavelo, "先生情報設定", 32777, false, false);
    EXPECT_EQ(again.close, CalendarScreens());
}

TEST(NavigationChoice, DisplayScreensStayAndDialogItemsAreNotRemembered) {
    NavigationChoice choice;
    choice.Done(choice.Choose(NavTab::kKavelo, "全ｸﾗｽ時間割", 32790, false, false));
    // Both items are display screens, so moving from one to the other closes nothing of the first,
    // unlike the two basics items in the test above.
    NavAction display = choice.Choose(NavTab::kKavelo, "全先生時間割", 32792, false, false);
    EXPECT_EQ(display.close, CalendarScreens());
    choice.Done(display);

    choice.Done(choice.Choose(NavTab::kKavelo, "時間割作成", 32788, false, false));
    // A dialog item leaves the creation screens open and is not remembered.
    NavAction save = choice.Choose(NavTab::kKavelo, "時間割保存", 32797, false, false);
    EXPECT_FALSE(save.remember);
    EXPECT_EQ(save.close, CalendarScreens());
    choice.Done(save);
    EXPECT_EQ(choice.Previous(), "時間割作成");
    // The save in between was not remembered, so this choice still follows "時間割作成" and closes that
    // item's screens.
    NavAction check = choice.Choose(NavTab::kKavelo, "ｺﾏﾁｪｯｸ", 32785, false, false);
    EXPECT_TRUE(HasAll(check.close, {410, 409, 407, 408, 405}));
}

TEST(NavigationChoice, IgnoredChoices) {
    NavigationChoice choice;
    EXPECT_FALSE(choice.Choose(NavTab::kKavelo, "基礎", 0, true, false).open);
    // This call differs from the one that opens at the end of the test only in its last argument,
    // so that flag alone is enough to stop a choice.
    EXPECT_FALSE(choice.Choose(NavTab::kKavelo, "先生情報設定", 32777, false, true).open);
    // Disarming works per tab: the same item that opens once armed again is ignored here, while
    // the other tab still opens its own.
    choice.Disarm(NavTab::kKavelo);
    EXPECT_FALSE(choice.Choose(NavTab::kKavelo, "先生情報設定", 32777, false, false).open);
    EXPECT_TRUE(choice.Choose(NavTab::kPrinalto, "先生別時間割", 32828, false, false).open);
    choice.Arm(NavTab::kKavelo);
    EXPECT_TRUE(choice.Choose(NavTab::kKavelo, "先生情報設定", 32777, false, false).open);
}

TEST(NavigationChoice, PrinaltoItemsCloseTheirSheetsAndLeavingATabClosesThem) {
    NavigationChoice choice;
    choice.Done(choice.Choose(NavTab::kPrinalto, "全ｸﾗｽ（横：時間）", 32820, false, false));
    NavAction single = choice.Choose(NavTab::kPrinalto, "先生別時間割", 32828, false, false);
    EXPECT_TRUE(HasAll(single.close, {510, 511, 512, 513, 514, 515}));
    choice.Done(single);
    // LeaveTab is given no item: it works from the one remembered by the last Done, here "先生別時間割",
    // whose sheets are 516 to 518.
    NavAction leave = choice.LeaveTab();
    EXPECT_TRUE(HasAll(leave.close, {516, 517, 518, 801}));
    choice.Done(leave);
    // Passing the leave action to Done clears the remembered item, so the next choice has no
    // earlier item whose screens it would close.
    EXPECT_EQ(choice.Previous(), "");
    // The Kavelo tab's item of the same name is a display screen: it closes nothing.
    EXPECT_TRUE(ScreensOfItem(NavTab::kKavelo, "先生別時間割").empty());
}

}  // namespace
}  // namespace kvr
