// Fuzz target: the name-code file (the name dictionary) read into the junior-high sample, written
// back and read again.
// Seed files: KVRCODB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/name_code_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRCODB0", kvr::ReadNameCodeFile,
                                kvr::WriteNameCodeFile, data, size);
    return 0;
}
