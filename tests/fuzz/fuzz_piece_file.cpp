// Fuzz target: the piece_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/piece_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRPIEB0", data, size);
    ReadPieceFile(folder, "KVRPIEB0");
    WritePieceFile(folder, "KVRPIEB0");
    return 0;
}
