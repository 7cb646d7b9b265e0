// The wizard's steps: the pictures each shows, the command it posts, and how
// "back" and "next" move between them.
#pragma once

#include <vector>

namespace kvr {

inline constexpr int kWizardStartPage = 0;
inline constexpr int kWizardLastStep = 11;

struct WizardStep {
    int step;
    int titleBitmap;
    int guideBitmapJunior;
    int guideBitmapHigh;
    int command;       // posted to the main frame, 0 for none
    bool saveDialog;   // runs the timetable save dialog instead
    bool hideNext;     // the last step
};

// The row of a step; a step outside 0 to 11 is step 1's.
const WizardStep& WizardStepOf(int step);

// Whether the step opens its screen or the save dialog with the Prinalto
// tab shown or not. Every step's screen belongs to the construction tab;
// the Prinalto tab offers only what its own tree offers, and the creation
// console opened there would hand its board on to the work copy, which the
// print sheets leave alone.
bool WizardStepOpens(const WizardStep& step, int prinaltoMode);

// "Next": from the start page to the step the user stopped at (step 1 when
// none is stored or the stored one is outside 1 to 11), else one step on.
int WizardNextStep(int current, int savedStep);
// "Back": from the start page to step 1 ("最初から"), else one step back;
// step 1 goes back to the start page.
int WizardBackStep(int current);

// The screens a step may have opened, closed before each step shows.
std::vector<int> WizardStepScreens();

}  // namespace kvr
