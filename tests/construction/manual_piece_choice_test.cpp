// The manual board list's choice under clicks, right clicks and drags.
#include "construction/manual_piece_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr {
namespace {

// Steps of a case run on one choice, so each expectation depends on the steps before it. Row 0
// stands for no row.
struct ChoiceStep {
    char action;  // 'c' click, 'r' right click, 'd' drag, 't' take-out, 'x' clear
    int piece;
    int expected;  // the row to stand selected, or the piece carried
    int chosenAfter;
};

struct Case {
    const char* name;
    std::vector<ChoiceStep> steps;
};

// Click, right click and drag report their own result. Taking out and clearing report what is
// chosen afterwards, so expected and chosenAfter must agree for those two. A right click ignores
// step.piece.
int Apply(ManualPieceChoice& choice, const ChoiceStep& step) {
    switch (step.action) {
        case 'c':
            return choice.Click(step.piece);
        case 'r':
            return choice.RightClick();
        case 'd':
            return choice.BeginDrag(step.piece);
        case 't':
            choice.Choose(step.piece);
            return choice.Chosen();
        // Any letter without its own case lands here and clears, so a new action needs a case
        // above.
        default:
            choice.Clear();
            return choice.Chosen();
    }
}

TEST(ManualPieceChoice, FollowsTheClicksRightClicksAndDragsOfTheRows) {
    // With 7 chosen, a drag begun on 9 returns 7; with nothing chosen it returns 9 and Chosen()
    // stays 0.
    const Case cases[] = {
        {"a click chooses, the same row again clears", {{'c', 7, 7, 7}, {'c', 7, 0, 0}}},
        {"a click on another row moves the choice", {{'c', 7, 7, 7}, {'c', 9, 9, 9}}},
        {"a right click keeps the choice", {{'c', 7, 7, 7}, {'r', 9, 7, 7}}},
        {"a right click with nothing chosen selects nothing", {{'r', 9, 0, 0}}},
        {"a drag with nothing chosen carries its row unchosen", {{'d', 9, 9, 0}}},
        {"a drag while a row is chosen carries the chosen one", {{'c', 7, 7, 7}, {'d', 9, 7, 7}}},
        {"a take-out chooses, and a click on it clears", {{'t', 5, 5, 5}, {'c', 5, 0, 0}}},
        {"another entity clears", {{'c', 7, 7, 7}, {'x', 0, 0, 0}, {'c', 7, 7, 7}}},
        {"a click below the rows clears", {{'c', 7, 7, 7}, {'c', 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualPieceChoice choice;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Apply(choice, c.steps[i]), c.steps[i].expected);
            // Checked apart from the result because a drag can carry a row without choosing it.
            EXPECT_EQ(choice.Chosen(), c.steps[i].chosenAfter);
        }
    }
}

}  // namespace
}  // namespace kvr
