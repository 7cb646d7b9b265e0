// Fuzz target: the student file read into the high-school sample, written
// back and read again.
// Seed files: KVRSTDB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/student_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kHighSchool, "KVRSTDB0", kvr::ReadStudentFile,
                                kvr::WriteStudentFile, data, size);
    return 0;
}
