/*
 * Defines the globals declared in settings.h with their start values, which hold until other code
 * assigns new ones; nothing here checks one value against another.
 */
#include "data/settings.h"

namespace kvr {

int g_schoolKind = 2;

int g_maxTeachers = 999;
int g_maxGrades = 12;
int g_maxClasses = 100;
int g_maxSubjects = 999;
int g_maxRooms = 999;
int g_maxNameDictEntries = 2000;
int g_maxSubjectNames = 999;
int g_maxDuties = 999;
int g_maxMeetings = 999;
int g_maxSpecialSubjects = 999;
int g_maxSubjectPairConditions = 999;
int g_maxEvents = 999;
int g_maxCourses = 999;
int g_maxStudents = 20000;
int g_maxElectiveGroups = 999;
int g_maxElectiveGroupClasses = 999;
int g_maxSubjectAreas = 999;

int g_daysPerCycle = 5;
int g_periodsPerDay = 6;
int g_lunchAfterPeriod = 4;
int g_weekMode = 0;
int g_sixDayWeeks = 0;
int g_firstWeekDays = 5;
// Sized by the fixed limit of nine periods, not by g_periodsPerDay, so a change of the periods per
// day needs no resize.
int g_periodWeekValues[g_periodsLimit] = {};

int g_defaultTeacherDailyMax = 5;
int g_defaultTeacherConsecutiveMax = 4;
int g_defaultTeacherWeeklyLoad = 20;

int g_schoolYear = 0;
std::string g_schoolName;
std::string g_dataSetTitle = "\n";
int g_basicSettingsModified = 0;

int g_dataVersion = 16;
int g_envUpdate = 1;

}  // namespace kvr
