// Fuzz target: the room file read into the junior-high sample, written
// back and read again.
// Seed files: KVRROMB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/class_room_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRROMB0", kvr::ReadRoomFile,
                                kvr::WriteRoomFile, data, size);
    return 0;
}
