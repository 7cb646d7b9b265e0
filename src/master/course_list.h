// The course list (screen 604): one row per course head, the none course
// left out; the record of a row is the 1-based table row of its head.
#pragma once

#include <string_view>
#include <vector>

namespace kvr {

struct MasterRow;

std::vector<MasterRow> CourseRows();

// The course name typed into column 0; an empty name is refused with its
// message and changes nothing.
bool StoreCourseName(int record, std::string_view text);

// A new course from the name typed into a new row, the none course added
// first when the table is empty.
bool CreateCourse(std::string_view text);

// After the question; students of the course are left without one.
bool DeleteCourseRecord(int record);

// Exchanges the course with its neighbour above or below; *moved receives
// the head row the course stands at afterwards.
bool MoveCourseRecord(int record, bool up, int* moved);

}  // namespace kvr
