// The sheet-change files of a timetable: the head ".SPU" naming the
// timetable the print edits belong to, and one file per sheet kind (".SP1"
// to ".SP9"), whose records sheet/sheet_change_records.h reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// Print-content edits in use: entries and characters of text.
extern int g_printContentEditCount;
extern int g_printContentTextUsed;

inline constexpr std::string_view kWorkSheetChangeName = "TEMP9999";

// The sheet index (1-9) of a sheet screen type, 0 for another type.
int SheetIndexOfScreenType(int screenType);

// The name up to its first '.' or blank, at most 256 characters.
std::string TakeTimetableBaseName(std::string_view name);

// Writes the head ".SPU" of a set: the header line and the name of the
// timetable in use. 0 written, 1 read-only or not opened, 2 a write or the
// commit failed (the previous head stays).
int WriteSheetChangeHead(std::string_view folder, std::string_view name);

// Checks the head and the sheet file of index n without changing anything:
// 0 both readable, 1 a file missing or empty, 2 a header that is not a
// data-file header. The timetable name the head holds goes to *timetable.
int CheckSheetChangeFiles(std::string_view folder, std::string_view name, int n,
                          std::string* timetable);

}  // namespace kvr
