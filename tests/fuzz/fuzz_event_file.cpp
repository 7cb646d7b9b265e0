// Fuzz target: the event file read into the junior-high sample, written
// back and read again.
// Seed files: KVREVTB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/event_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVREVTB0", kvr::ReadEventFile,
                                kvr::WriteEventFile, data, size);
    return 0;
}
