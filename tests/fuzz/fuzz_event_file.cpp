// Fuzz target: the event_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/event_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVREVTB0", data, size);
    ReadEventFile(folder, "KVREVTB0");
    WriteEventFile(folder, "KVREVTB0");
    return 0;
}
