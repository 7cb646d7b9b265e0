// Fuzz target: a timetable file loaded onto the board of the junior-high
// sample as the program opens one (the board emptied, the file read, every
// piece rescored), written back and loaded again.
// Seed files: TEMP9999.KVR
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "fuzz_model.h"

namespace {

int LoadTimetable(std::string_view folder, std::string_view baseName) {
    kvr::ResetTimetableBuild();
    const int result = kvr::ReadTimetableFile(folder, baseName, 0);
    // A failed read may have placed the lines before the failure.
    kvr::RelinkAndRescoreBoard();
    return result;
}

int SaveTimetable(std::string_view folder, std::string_view baseName) {
    return kvr::WriteTimetableFile(folder, baseName, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput("TEMP9999.KVR", data, size);
    if (LoadTimetable(in, kWorkTimetableName) == 0) {
        fuzz::WriteAndReadBack(kWorkTimetableName, LoadTimetable, SaveTimetable);
    }
    return 0;
}
