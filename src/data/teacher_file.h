// The teacher file: one line per teacher, in the layout of the file's data
// version (old five-character codes; versions 5 and 8; 12; 14; 15 on).
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct TeacherRec;

// Results of the image readers: 0 loaded, 1 missing or empty, 2 bad header,
// -1 table full (the teachers read so far stay) or no memory.
int ReadTeacherFile(std::string_view folder, std::string_view baseName);
// 0 written and committed, 1 not written, 2 a write or the commit failed.
int WriteTeacherFile(std::string_view folder, std::string_view baseName);

// Whether the line holds a teacher in the layout of the version.
bool IsTeacherLine(std::string_view line, int version);
void ParseTeacherLine(TeacherRec* rec, std::string_view line, int version);
// The line in the layout of the current data version.
std::string FormatTeacherLine(const TeacherRec& rec);

}  // namespace kvr
