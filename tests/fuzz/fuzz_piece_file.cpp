// Fuzz target: the piece file read into the junior-high sample, written
// back and read again.
// Seed files: KVRPIEB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/piece_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRPIEB0", kvr::ReadPieceFile,
                                kvr::WritePieceFile, data, size);
    return 0;
}
