// Fuzz target: the subject file read into the junior-high sample, written
// back and read again.
// Seed files: KVRLESB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRLESB0", kvr::ReadSubjectFile,
                                kvr::WriteSubjectFile, data, size);
    return 0;
}
