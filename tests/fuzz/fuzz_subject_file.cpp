// Fuzz target: the subject_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRLESB0", data, size);
    ReadSubjectFile(folder, "KVRLESB0");
    WriteSubjectFile(folder, "KVRLESB0");
    return 0;
}
