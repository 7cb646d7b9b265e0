// Fuzz target: the code_record_file reader, then its writer over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/code_record_files.h"
#include "fuzz_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& folder = fuzz::FuzzFolder();
    fuzz::ClearTables();
    fuzz::WriteInput("KVRMEEB0", data, size);
    ReadMeetingFile(folder, "KVRMEEB0");
    WriteMeetingFile(folder, "KVRMEEB0");
    return 0;
}
