// The subject-name file: one line per subject name with its code, name,
// the defaults for new subjects and the abbreviation.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct SubjectNameRec;

// Results as the name-code file.
int ReadSubjectNameFile(std::string_view folder, std::string_view baseName);
int WriteSubjectNameFile(std::string_view folder, std::string_view baseName);

// Parses a line of a file of the given version: 1 for the old layout.
int ParseSubjectNameLine(SubjectNameRec* rec, std::string_view line, int version);
// The line of a subject name in the current data version.
std::string FormatSubjectNameLine(const SubjectNameRec& rec);

// Distinct codes of the 'L' lines of a subject-name file; 1 when the file
// does not open, -1 no memory, -2 empty file, -3 bad header.
int CountSubjectNameCodes(std::string_view folder, std::string_view baseName);

}  // namespace kvr
