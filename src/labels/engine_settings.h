// The creation conditions as the engine reads them: the priority of each of
// the fifteen conditions, the options of the conditions screen and the two
// thresholds that turn a penalty into good, consider-level and absolute.
#pragma once

namespace kvr {

inline constexpr int kConditionLimit = 15;

extern int g_conditionCount;
// Priorities of conditions 1 to 15 at index 1 to 15 (index 0 unused).
extern int g_conditionPriority[kConditionLimit + 1];
extern int g_optMeetingsCount;   // meetings and duties count in a teacher's day and runs
extern int g_optLunchBreaksRun;  // the lunch break ends a teacher's run
extern int g_optHomeroomCounts;  // H.R. and moral education count for the homeroom teacher
extern int g_considerThreshold;
extern int g_absoluteThreshold;

// Back to the values of a new installation.
void ResetConditionSettings();

// Makes the creation-condition file read and write these settings.
void BindConditionSettings();

// True when the condition's priority reaches the consider threshold, the
// test of the conditions that are only checked when they matter.
inline bool IsConsidered(int condition) {
    return g_conditionPriority[condition] >= g_considerThreshold;
}

}  // namespace kvr
