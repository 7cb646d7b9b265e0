// The wizard's way through its steps, including a stored step it has no row for.
#include <gtest/gtest.h>

#include "app_rules/wizard_steps.h"

namespace kvr {
namespace {

TEST(WizardSteps, NextAndBackMoveAsTheButtonsSay) {
    struct Case {
        int current, saved, next, back;
    };
    const Case cases[] = {
        {0, 6, 6, 1},                     // "続きから" where the user stopped; "最初から"
        {0, 0, 1, 1},                     // nothing stored yet
        {0, -1, 1, 1},                    // the value of a new environment file
        {0, 12, 1, 1},                    // a stored step without a row
        {0, 11, 11, 1}, {1, 6, 2, 0},     // step 1 goes back to the start page
        {10, 0, 11, 9}, {11, 0, 11, 10},  // no step after the last
        {57, 0, 1, 1},                    // a step without a row behaves as step 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WizardNextStep(c.current, c.saved), c.next) << c.current << "/" << c.saved;
        EXPECT_EQ(WizardBackStep(c.current), c.back) << c.current;
    }
}

TEST(WizardSteps, EachStepOpensItsScreenOrTheSaveDialog) {
    EXPECT_EQ(WizardStepOf(0).command, 0);
    EXPECT_EQ(WizardStepOf(1).command, 32770);
    EXPECT_EQ(WizardStepOf(6).command, 32777);
    EXPECT_EQ(WizardStepOf(2).guideBitmapHigh, 333);
    EXPECT_EQ(WizardStepOf(2).guideBitmapJunior, 324);
    EXPECT_TRUE(WizardStepOf(10).saveDialog);
    EXPECT_EQ(WizardStepOf(10).command, 0);
    EXPECT_TRUE(WizardStepOf(11).hideNext);
    EXPECT_EQ(WizardStepOf(11).command, 32792);
    EXPECT_EQ(WizardStepOf(-1).step, 1);
    EXPECT_EQ(WizardStepOf(12).step, 1);
    for (int s = 0; s <= kWizardLastStep; ++s) EXPECT_EQ(WizardStepOf(s).step, s);
}

// On the Prinalto tab no step opens its screen or the save dialog: the
// creation console there would write the work copy without keeping the work
// it held.
TEST(WizardSteps, OnThePrinaltoTabNoStepOpensAnything) {
    for (int s = 1; s <= kWizardLastStep; ++s) {
        EXPECT_TRUE(WizardStepOpens(WizardStepOf(s), 0)) << s;
        EXPECT_FALSE(WizardStepOpens(WizardStepOf(s), 1)) << s;
    }
    EXPECT_FALSE(WizardStepOpens(WizardStepOf(0), 0));
}

}  // namespace
}  // namespace kvr
