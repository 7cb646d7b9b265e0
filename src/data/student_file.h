// The student file (high-school edition): a head line per student and one
// "ECONT" line per chosen subject, always with ten-character codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct StudentRec;

// Results of the data-file frame. The none student and its lines are never
// loaded.
int ReadStudentFile(std::string_view folder, std::string_view baseName);
int WriteStudentFile(std::string_view folder, std::string_view baseName);
void ParseStudentLine(StudentRec* rec, std::string_view line);
void ParseStudentContLine(StudentRec* rec, std::string_view line);
std::string FormatStudentLine(const StudentRec& rec);

}  // namespace kvr
