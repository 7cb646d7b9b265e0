// Fuzz target: the elective-group class file read into the high-school sample, written
// back and read again.
// Seed files: KVRSLCB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/elective_group_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kHighSchool, "KVRSLCB0", kvr::ReadElectiveGroupFile,
                                kvr::WriteElectiveGroupFile, data, size);
    return 0;
}
