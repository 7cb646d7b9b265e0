// The exam-timetable files: name.SKD holds the slots (name-code lines of the
// 'D' entries), name.SKN one line per filled cell: slot, class, subject-name
// and supervisor codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// 0 written, 1 read-only or the temporary file failed to open, 2 a write
// or the commit failed. Clears g_examModified on success.
int WriteExamTimetableFile(std::string_view folder, std::string_view name);
int WriteExamNameFile(std::string_view folder, std::string_view name);
// Replaces the exam timetable in memory: 0, 1 a file missing or empty,
// 2 bad header, -1 dictionary full. Clears g_examModified on success.
int ReadExamTimetableFile(std::string_view folder, std::string_view name);
// Appends the slots to the dictionary (at most kMaxExamSlots; further lines
// are ignored) and sets g_examSlotCount.
int ReadExamNameFile(std::string_view folder, std::string_view name);

// The .SKN line of one cell, without its line end.
std::string FormatExamCellLine(const char* slotCode, const char* classCode,
                               const char* subjectNameCode, const char* teacherCode);

}  // namespace kvr
