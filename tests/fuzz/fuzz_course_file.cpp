// Fuzz target: the course file read into the high-school sample, written
// back and read again.
// Seed files: KVRCRSB0.DAT
#include <cstddef>
#include <cstdint>

#include "data/course_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kvr::fuzz::ReadAndWriteBack(kvr::fuzz::kHighSchool, "KVRCRSB0", kvr::ReadCourseFile,
                                kvr::WriteCourseFile, data, size);
    return 0;
}
