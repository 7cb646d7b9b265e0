// Fuzz target: the condition_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/condition_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRRULB0", data, size);
    ReadConditionFile(folder, "KVRRULB0");
    WriteConditionFile(folder, "KVRRULB0");
    return 0;
}
