// What every reader's fuzz target shares: a small model allocated once, a
// scratch data-set folder, and the step that writes the input as a data
// file, reads it with the reader under test and writes it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kvr::fuzz {

// Allocates the model on the first call; the scratch folder's path.
const std::string& FuzzFolder();
// Clears the counts of the kinds the readers fill.
void ClearTables();
// Writes the bytes as folder/baseName.DAT.
void WriteInput(const std::string& baseName, const std::uint8_t* data, std::size_t size);

}  // namespace kvr::fuzz
