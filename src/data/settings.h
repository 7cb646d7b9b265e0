// The school's frame and the capacities of the data model, as the basic
// settings and the environment set them. Plain globals: one thread.
#pragma once

#include <string>

namespace kvr {

// Fixed limits of the model.
inline constexpr int g_daysLimit = 7;
inline constexpr int g_periodsLimit = 9;
inline constexpr int g_cellsLimit = 63;

// Edition: courses, students and elective groups exist only in the high
// school's.
inline constexpr int kHighSchoolEdition = 2;
inline constexpr int kJuniorHighEdition = 3;
extern int g_schoolKind;

// Capacities of the record tables.
extern int g_maxTeachers;
extern int g_maxGrades;
extern int g_maxClasses;
extern int g_maxSubjects;
extern int g_maxRooms;
extern int g_maxNameDictEntries;
extern int g_maxSubjectNames;
extern int g_maxDuties;
extern int g_maxMeetings;
extern int g_maxSpecialSubjects;
extern int g_maxSubjectPairConditions;
extern int g_maxEvents;
extern int g_maxCourses;
extern int g_maxStudents;
extern int g_maxElectiveGroups;
extern int g_maxElectiveGroupClasses;
extern int g_maxSubjectAreas;  // fixed at 999

// The cycle.
extern int g_daysPerCycle;
extern int g_periodsPerDay;
extern int g_lunchAfterPeriod;
extern int g_weekMode;       // 0 weekly, 1 cycle of 10/11 days, 2 fixed, 3 variable two weeks
extern int g_sixDayWeeks;    // Saturday is a school day
extern int g_firstWeekDays;  // days of week 1: 6 with Saturday, else 5
extern int g_periodWeekValues[g_periodsLimit];  // week mode 2: day x 10 + period, 0 none

// Defaults for a new teacher.
extern int g_defaultTeacherDailyMax;
extern int g_defaultTeacherConsecutiveMax;
extern int g_defaultTeacherWeeklyLoad;

extern int g_schoolYear;
extern std::string g_schoolName;    // at most 40 bytes
extern std::string g_dataSetTitle;  // ends with its line end "\n"
extern int g_basicSettingsModified;

// Environment: the data version written into new files, and the update mode
// (1 default, 0 no automatic saves, -99 the data set is read-only).
extern int g_dataVersion;
extern int g_envUpdate;
inline constexpr int kReadOnlyUpdate = -99;

}  // namespace kvr
