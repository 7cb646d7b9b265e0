// Fuzz target: the elective-group file read into the high-school sample, written
// back and read again.
// Seed files: KVRSLLB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/elective_group_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kHighSchool, "KVRSLLB0", kvr::ReadElectiveListFile,
                                kvr::WriteElectiveListFile, data, size);
    return 0;
}
