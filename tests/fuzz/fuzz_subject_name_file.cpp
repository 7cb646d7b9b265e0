// Fuzz target: the subject-name file read into the junior-high sample,
// written back and read again; its codes are also counted.
// Seed files: KVRLCOB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/subject_name_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    fuzz::ReadAndWriteBack(fuzz::kJuniorHigh, "KVRLCOB0", ReadSubjectNameFile, WriteSubjectNameFile,
                           data, size);
    CountSubjectNameCodes(fuzz::LoadSample(fuzz::kJuniorHigh), "KVRLCOB0");
    return 0;
}
