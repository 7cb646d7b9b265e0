#include "app_rules/wizard_steps.h"

namespace kvr {

namespace {

constexpr WizardStep kSteps[] = {
    {0, 309, 321, 321, 0, false, false},      {1, 310, 323, 323, 32770, false, false},
    {2, 311, 324, 333, 32768, false, false},  {3, 312, 325, 334, 32802, false, false},
    {4, 313, 326, 335, 32774, false, false},  {5, 314, 327, 327, 32806, false, false},
    {6, 315, 328, 328, 32777, false, false},  {7, 316, 329, 329, 32778, false, false},
    {8, 317, 330, 330, 32782, false, false},  {9, 318, 331, 331, 32788, false, false},
    {10, 319, 332, 332, 0, true, false},      {11, 308, 322, 322, 32792, false, true},
};

bool IsStep(int step) {
    return step >= 1 && step <= kWizardLastStep;
}

}  // namespace

const WizardStep& WizardStepOf(int step) {
    if (step < kWizardStartPage || step > kWizardLastStep) return kSteps[1];
    return kSteps[step];
}

int WizardNextStep(int current, int savedStep) {
    if (current == kWizardStartPage) return IsStep(savedStep) ? savedStep : 1;
    if (!IsStep(current)) return 1;
    return current < kWizardLastStep ? current + 1 : kWizardLastStep;
}

int WizardBackStep(int current) {
    if (current == kWizardStartPage) return 1;
    if (!IsStep(current)) return 1;
    return current - 1;
}

std::vector<int> WizardStepScreens() {
    return {308, 309, 310, 302, 303, 304, 101, 201, 206, 207,
            208, 209, 605, 202, 203, 204, 205, 604, 405, 410, 409, 503};
}

}  // namespace kvr
