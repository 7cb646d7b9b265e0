// Fuzz target: the teacher file read into the junior-high sample, written
// back and read again.
// Seed files: KVRTEAB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/teacher_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kJuniorHigh, "KVRTEAB0", kvr::ReadTeacherFile,
                                kvr::WriteTeacherFile, data, size);
    return 0;
}
