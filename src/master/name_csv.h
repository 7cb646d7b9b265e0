// Name files: one name a line, Shift-JIS, the form a spreadsheet program
// opens as one column and saves back with more columns, trimmed blanks,
// quotes or without the last line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// The longest line a name file may hold, its line end counted as one byte.
inline constexpr int kNameCsvLineLimit = 32;

enum class NameCsvRead {
    kRead,
    kCannotOpen,
    // A line over the limit, broken Shift-JIS, a control byte or a UTF-8
    // byte-order mark: the file is refused as a whole.
    kRefused,
};

// The lines of a name file's bytes, each without its line end (CR LF or LF).
NameCsvRead SplitNameCsvText(std::string_view bytes, std::vector<std::string>* lines);
NameCsvRead ReadNameCsvFile(std::string_view path, std::vector<std::string>* lines);

// The number of lines, or -1 when the file cannot be read or is refused.
int CountCsvLines(std::string_view path);

// The first field of a line: leading commas skipped, a quoted field read
// whole with its doubled quotes made single. False when the line holds no
// field (empty, or commas only).
bool CsvFirstField(std::string_view line, std::string* field);

// A dictionary name from a field: at most 8 bytes cut between characters,
// blank-padded to 10; its abbreviation: the name's first 3 bytes cut the
// same way, blank-padded to 5.
std::string CsvDictionaryName(std::string_view field);
std::string CsvDictionaryAbbreviation(std::string_view name);
// A subject name (20 bytes) and its abbreviation (5 bytes).
std::string CsvSubjectName(std::string_view field);
std::string CsvSubjectAbbreviation(std::string_view name);

// A name's line with its CR LF: the stored bytes, or the name quoted when it
// holds a comma or a double quote, so that it comes back whole.
std::string NameCsvLine(std::string_view name);

// Writes every name as its line into a temporary file beside path and puts
// it in place: the file of before stays whole when anything fails.
bool WriteNameCsvFile(std::string_view path, const std::vector<std::string>& names);

}  // namespace kvr
