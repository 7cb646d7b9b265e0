// The exam-timetable files: name.SKD holds the slots (name-code lines of the
// 'D' entries), name.SKN one line per filled cell: slot, class, subject-name
// and supervisor codes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Both files written whole, then put in place as one pair (a write ended
// half way is finished or dropped by the next read or write: the pair on
// disk is the old one or the new one). 0 written, 1 read-only or the
// temporary file failed to open, 2 a write or the commit failed. Clears
// g_examModified on success.
int WriteExamTimetableFile(std::string_view folder, std::string_view name);
// The names alone; commit false leaves the complete temporary file for the
// pair's commit.
int WriteExamNameFile(std::string_view folder, std::string_view name, bool commit = true);
// A write of the pair that was ended after both files were complete is
// finished first. Lines of slots the name file lacks are told and passed
// over. Replaces the exam timetable in memory: 0, 1 a file missing or empty,
// 2 bad header, -1 dictionary full. Clears g_examModified on success.
int ReadExamTimetableFile(std::string_view folder, std::string_view name);
// Appends the slots to the dictionary (at most kMaxExamSlots; further lines
// are ignored) and sets g_examSlotCount.
int ReadExamNameFile(std::string_view folder, std::string_view name);

// The .SKN line of one cell, without its line end.
std::string FormatExamCellLine(const char* slotCode, const char* classCode,
                               const char* subjectNameCode, const char* teacherCode);

}  // namespace kvr
