// Fuzz target: the special-subject file read into the junior-high sample, written
// back and read again.
// Seed files: KVRSPEB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRSPEB0", kvr::ReadSpecialSubjectFile,
                                kvr::WriteSpecialSubjectFile, data, size);
    return 0;
}
