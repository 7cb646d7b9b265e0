// Fuzz target: the room_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/class_room_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRROMB0", data, size);
    ReadRoomFile(folder, "KVRROMB0");
    WriteRoomFile(folder, "KVRROMB0");
    return 0;
}
