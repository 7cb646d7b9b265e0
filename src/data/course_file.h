// The course file (high-school edition): a head line per course and one
// "QCONT" line per member subject, always with ten-character codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct CourseRec;

// Results of the data-file frame. On every path the none course is present
// and last afterwards, also when the file is missing or damaged.
int ReadCourseFile(std::string_view folder, std::string_view baseName);
int WriteCourseFile(std::string_view folder, std::string_view baseName);
void ParseCourseLine(CourseRec* rec, std::string_view line);
void ParseCourseContLine(CourseRec* rec, std::string_view line);
std::string FormatCourseLine(const CourseRec& rec);

}  // namespace kvr
