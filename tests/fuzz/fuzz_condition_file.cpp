// Fuzz target: the creation-condition file read into the junior-high sample, written
// back and read again.
// Seed files: KVRRULB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/condition_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRRULB0", kvr::ReadConditionFile,
                                kvr::WriteConditionFile, data, size);
    return 0;
}
