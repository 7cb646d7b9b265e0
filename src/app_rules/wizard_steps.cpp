/*
 * Looks up wizard steps in a fixed table and works out which step follows or precedes another. The
 * step number doubles as the table index, so numbers are range-checked before use. Nothing is
 * remembered here: the caller passes in the current and the saved step.
 */
#include "app_rules/wizard_steps.h"

#include "base/screen_types.h"

namespace kvr {

namespace {

// Row n must describe step n, because WizardStepOf indexes by step number. Step 10 posts no
// command but sets saveDialog, so WizardStepOpens still accepts it; step 0 has neither.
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

// A savedStep of -1 or 0 leads to step 1, and 7 resumes at 7. On step 11 the result stays 11,
// which keeps it inside the table.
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
    return {SCREEN_PIECES_BY_TEACHER_DETAIL,
            SCREEN_PIECES_BY_CLASS_DETAIL,
            SCREEN_PIECES_BY_ROOM_DETAIL,
            SCREEN_PIECES_BY_TEACHER,
            SCREEN_PIECES_BY_CLASS,
            SCREEN_PIECES_BY_ROOM,
            SCREEN_SUBJECT_NAMES,
            SCREEN_SCHOOL_INFO,
            SCREEN_CLASS_INFO,
            SCREEN_ROOM_INFO,
            SCREEN_TEACHER_INFO,
            SCREEN_REGULAR_SUBJECT_INFO,
            SCREEN_STUDENT_INFO,
            SCREEN_SUBJECT_AREA_INFO,
            SCREEN_DUTY_INFO,
            SCREEN_MEETING_INFO,
            SCREEN_GRADE_INFO,
            SCREEN_COURSE_INFO,
            SCREEN_TIMETABLE_CREATION,
            SCREEN_MANUAL,
            SCREEN_SWAP_BOARD,
            SCREEN_ALL_TEACHERS_TIMETABLE};
}

bool WizardStepOpens(const WizardStep& step, int prinaltoMode) {
    return prinaltoMode != 1 && (step.command != 0 || step.saveDialog);
}

}  // namespace kvr
