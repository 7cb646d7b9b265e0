// Fuzz target: the teacher_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/teacher_file.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRTEAB0", data, size);
    ReadTeacherFile(folder, "KVRTEAB0");
    WriteTeacherFile(folder, "KVRTEAB0");
    return 0;
}
