// Fuzz target: the time-attribute file read into the junior-high sample,
// written back and read again.
// Seed files: KVRATRB0.DAT
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/attribute_file.h"
#include "fuzz_model.h"

namespace {

int WriteAttributes(std::string_view folder, std::string_view baseName) {
    return kvr::WriteAttributeFile(folder, baseName, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRATRB0", kvr::ReadAttributeFile,
                                WriteAttributes, data, size);
    return 0;
}
