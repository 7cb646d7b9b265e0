// Fuzz target: the special_subject_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/subject_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRSPEB0", data, size);
    ReadSpecialSubjectFile(folder, "KVRSPEB0");
    WriteSpecialSubjectFile(folder, "KVRSPEB0");
    return 0;
}
