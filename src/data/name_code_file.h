// The name-code file (the name dictionary): one line per entry, code, name
// and abbreviation at fixed columns.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct NameDictEntry;

// 0 loaded, 1 missing or empty, 2 bad header, -1 dictionary full (the
// entries read so far stay) or no memory.
int ReadNameCodeFile(std::string_view folder, std::string_view baseName);
// 0 written and committed, 1 not written (read-only, no temporary file),
// 2 a write or the commit failed. Also copied into every span folder.
int WriteNameCodeFile(std::string_view folder, std::string_view baseName);

// Parses a line (at least 27 bytes, blank-padded): 1 for a line of the old
// layout, whose layout it recognises by the ',' at column 5, else 0.
int ParseNameCodeLine(NameDictEntry* entry, std::string_view line);
// The line of an entry in the current data version, without its line end.
std::string FormatNameCodeLine(const NameDictEntry& entry);

}  // namespace kvr
