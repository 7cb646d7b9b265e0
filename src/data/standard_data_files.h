// A new data set made with automatic piece creation starts from the standard
// data: one subject per subject name, then one piece for every class and
// every subject of the class's grade (the subject name's code and the
// grade's code end in the same character).
#pragma once

#include <string_view>

namespace kvr {

struct SubjectRec;
struct SubjectNameRec;

// Codes made here are the letter and four digits ("L0001", "P0001"); 9999
// would read as a none code, so at most 9998 of each are made.
inline constexpr int kMostStandardCodes = 9998;

// Writes "KVRLESB0.DAT" from the subject-name file of the folder (looked up
// without regard to case): 0, or 1 when the subject-name file is missing or
// unreadable, there are too many names, the data set is read-only or a
// write failed. Nothing is written unless everything fits.
// The subject names give weekly hours; a subject's units count the lessons
// of the board's cycle, which spans cycleWeeks weeks.
int ConvertOldSubjectFile(std::string_view folder, int cycleWeeks = 1);
void MakeSubjectFromSubjectName(const char* code, SubjectRec* out, const SubjectNameRec& name);
// Writes "KVRPIEB0.DAT" from the subject and class files of the folder: 0,
// or 1 as above.
int ConvertSubjectsToPieces(std::string_view folder);

}  // namespace kvr
