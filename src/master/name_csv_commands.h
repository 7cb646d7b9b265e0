// 名称読込 and 名称書出: a kind's names read from a name file into new
// records, or written out, with the refusals and messages the user sees.
// Screen type 101 takes subject names; 202, 204-208 and 605 take records
// named in the dictionary; other screens have no names to trade.
#pragma once

#include <string_view>

namespace kvr {

// Whether the screen offers the two commands.
bool HasNameCsvCommands(int screenType);

// The span checks before the file dialog: false with the message shown.
bool MayImportNameCsv(int screenType);
bool MayExportNameCsv(int screenType);
// Before the save dialog: false with "データが登録されていません。" when the
// kind has no name to write.
bool HasNamesToExport(int screenType);

// Reads the file and creates one record per line until the first line that
// fails; the records made before a failure stay. Returns how many it made.
int ImportNameCsv(int screenType, std::string_view path);

// Writes every name of the kind; false (with the message shown) when the
// file could not be written, which then is as it was.
bool ExportNameCsv(int screenType, std::string_view path);

}  // namespace kvr
