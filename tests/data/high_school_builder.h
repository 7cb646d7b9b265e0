// Small high-school models built row by row for the tests of courses,
// students, elective groups and their files.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

// Each returns the 1-based row of the head. Member rows are appended as the
// files hold them (no counts are recomputed).
int AddCourse(const char* code, const char* name, std::initializer_list<const char*> subjects);
int AddNoneCourse();
int AddStudent(const char* code, const char* classCode, const char* courseCode,
               std::initializer_list<const char*> chosen, int sex = 0, int units = 0);
int AddElectiveGroup(const char* code, const char* name, int frames,
                     std::initializer_list<std::pair<const char*, int>> members);
int AddGroupClass(const char* groupCode, const char* classCode, int number = 1);

// Rows of a grouped table as text: heads by code, member rows by the
// subject they name ("E1 L1 L2 E2"): codes are shown without their zeros.
std::string CourseRows();
std::string StudentRows();
std::string ElectiveGroupRows();
std::string GroupClassRows();

// Loads a data set in the high-school edition: basic settings, the model
// sized by them, then every master-data kind in load order (2 to 20). The
// number of kinds that did not load.
int LoadHighSchoolDataSet(const std::string& folder);
std::string HighSchoolSampleFolder();

}  // namespace kvr::test
