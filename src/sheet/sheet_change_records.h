// The records of the sheet-change files ".SP1" to ".SP9": one record line
// per print-content edit and its text lines, written from the edit store
// and read back into it, the sheet's cells marked as they were.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The record line of entry (1-based) on sheet n.
std::string FormatSheetChangeRecord(int entry, int n);
// The '*' text lines that carry the entry's block.
std::vector<std::string> SheetChangeTextLines(int entry);

// A record line read back: what it names and where it applies.
struct SheetChangeRecord {
    char letter = 0;
    bool found = false;  // the entity or piece exists and has a cell
    int entity = 0;
    int piece = 0;  // 'A' and 'B'
    int day = 0;
    int period = 0;
    int rows = 1;
    int columns = 1;
    std::vector<int> styles;
};
SheetChangeRecord ParseSheetChangeRecord(int n, std::string_view line);
// Stores a parsed record with its block lines as a new entry and applies
// it; 0, or -1 at the store's limits (nothing stored).
int StoreSheetChangeEdit(int n, const SheetChangeRecord& record,
                         const std::vector<std::string>& lines);

// 0 when the timetable file (".KVR") of base in folder can be read: its
// header is checked before the board is given up for it; 1 missing or
// empty, 2 not a data file.
int CheckTimetableFile(std::string_view folder, std::string_view base);

// Writes the sheet file of index n (header line, then every edit that is
// not removed). 0 written, 1 read-only or the temporary file could not be
// opened, 2 a write or the commit failed (the previous file stays).
int WriteSheetChangeFile(std::string_view folder, std::string_view name, int n);

// Reads the sheet changes of index n: checks both files first, so that a
// missing or damaged set changes nothing; then loads the timetable the head
// names when it is not the current one (a timetable that cannot be read
// leaves the board as it was, and is said), empties the edits and reads the
// records. At the store's limits the reading stops with the limit message.
// 0, or 1 and 2 as CheckSheetChangeFiles.
int ReadSheetChangeFile(std::string_view folder, std::string_view name, int n);

}  // namespace kvr
