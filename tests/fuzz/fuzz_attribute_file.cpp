// Fuzz target: the attribute_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/attribute_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRATRB0", data, size);
    ReadAttributeFile(folder, "KVRATRB0");
    WriteAttributeFile(folder, "KVRATRB0", 0);
    return 0;
}
