/*
 * Holds the creation-condition settings as globals that start at their defaults, can be reset to
 * them, and are bound by address to the condition file.
 */
#include "labels/engine_settings.h"

#include "data/condition_file.h"

namespace kvr {

namespace {
// Must match the initialiser of g_conditionPriority, or a reset gives other priorities than a
// fresh start.
constexpr int kInitialPriority[kConditionLimit + 1] = {0, 9, 6, 3, 2, 2, 6, 6,
                                                       6, 5, 4, 5, 2, 4, 2, 1};
}  // namespace

int g_conditionCount = kConditionLimit;
int g_conditionPriority[kConditionLimit + 1] = {0, 9, 6, 3, 2, 2, 6, 6, 6, 5, 4, 5, 2, 4, 2, 1};
int g_optMeetingsCount = 1;
int g_optLunchBreaksRun = 1;
int g_optHomeroomCounts = 1;
int g_considerThreshold = 2;
int g_absoluteThreshold = 5;

void ResetConditionSettings() {
    g_conditionCount = kConditionLimit;
    for (int i = 0; i <= kConditionLimit; ++i) g_conditionPriority[i] = kInitialPriority[i];
    g_optMeetingsCount = 1;
    g_optLunchBreaksRun = 1;
    g_optHomeroomCounts = 1;
    g_considerThreshold = 2;
    g_absoluteThreshold = 5;
}

void BindConditionSettings() {
    // Only the six pointers below are replaced; the rest of the binding goes back as
    // ConditionFileValues returned it. g_conditionCount is not bound.
    ConditionFileBinding binding = ConditionFileValues();
    binding.priorities = g_conditionPriority;
    binding.meetingsCount = &g_optMeetingsCount;
    binding.lunchBreaksRun = &g_optLunchBreaksRun;
    binding.homeroomCounts = &g_optHomeroomCounts;
    binding.considerThreshold = &g_considerThreshold;
    binding.absoluteThreshold = &g_absoluteThreshold;
    BindConditionFile(binding);
}

}  // namespace kvr
