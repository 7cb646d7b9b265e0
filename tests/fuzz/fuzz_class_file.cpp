// Fuzz target: the class file read into the junior-high sample, written
// back and read again.
// Seed files: KVRCLAB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/class_room_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRCLAB0", kvr::ReadClassFile,
                                kvr::WriteClassFile, data, size);
    return 0;
}
