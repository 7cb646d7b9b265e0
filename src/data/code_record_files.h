// The files of grades, school duties, meetings and subject areas: one code
// per line. A span keeps its own; the whole year's edits reach it only by
// being carried, with the names its dictionary needs for them.
#pragma once

#include <string_view>

namespace kvr {

// Kind 1 grades, 2 duties, 3 meetings, 4 subject areas.
int ReadSRecordFile(std::string_view folder, std::string_view baseName, int kind);
int WriteSRecordFile(std::string_view folder, std::string_view baseName, int kind);

int ReadGradeFile(std::string_view folder, std::string_view baseName);
int ReadDutyFile(std::string_view folder, std::string_view baseName);
int ReadMeetingFile(std::string_view folder, std::string_view baseName);
int ReadSubjectAreaFile(std::string_view folder, std::string_view baseName);
int WriteGradeFile(std::string_view folder, std::string_view baseName);
int WriteDutyFile(std::string_view folder, std::string_view baseName);
int WriteMeetingFile(std::string_view folder, std::string_view baseName);
int WriteSubjectAreaFile(std::string_view folder, std::string_view baseName);

}  // namespace kvr
