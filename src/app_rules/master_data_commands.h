// Commands on the data set's files that the menus run: saving every basic
// kind on demand, and the seed files a new data set starts from.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

// "基礎データ保存": asks, then writes the kinds 2 to 14 into the current
// folder whether modified or not, with progress. Every kind that could not
// be written is told, and so is a data set that is read-only (nothing is
// written and no progress is shown). Returns the number of kinds not written
// (0 also when the user answered No).
int SaveBasicMasterData();

// Copies the seed's data file from the settings folder into the target's data
// file in folder, through a temporary file. 1 copied; 0 in read-only mode,
// without the seed, or when the target could not be written.
int CopySeedFile(std::string_view folder, std::string_view seed, std::string_view target);

}  // namespace kvr
