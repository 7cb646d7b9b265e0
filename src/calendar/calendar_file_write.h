// The calendar's own text files (units, results, curriculum formats) are
// written whole to a temporary file beside them and committed, so that a
// write that fails half way leaves the file of before.
#pragma once

#include <string_view>

namespace kvr {

// Writes bytes as folder\name: false, with nothing changed on disk, when
// the temporary file could not be written or committed.
bool WriteCalendarFile(std::string_view folder, std::string_view name, std::string_view bytes);

}  // namespace kvr
