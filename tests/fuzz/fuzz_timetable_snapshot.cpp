// Fuzz target: a timetable snapshot loaded onto the board of the
// junior-high sample, rescored, written back and loaded again.
// Seed files: TEMP9999.KVR
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "construction/rescore.h"
#include "construction/timetable_snapshot.h"
#include "data/data_paths.h"
#include "fuzz_model.h"

namespace {

// The reader takes its folder from the data set's base folder.
int LoadSnapshot(std::string_view folder, std::string_view name) {
    kvr::g_baseDir = std::string(folder);
    kvr::ResetTimetableBuild();
    const int result = kvr::ReadTimetableSaveFile(0, name, 0);
    kvr::RelinkAndRescoreBoard();
    return result;
}

// A fixed time stamp, so that two snapshots of one board are the same bytes.
int SaveSnapshot(std::string_view folder, std::string_view name) {
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return kvr::WriteTimetableSaveFileAt(kvr::JoinFolder(folder, name), 0, when);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kvr;
    const std::string& in = fuzz::LoadSample(fuzz::kJuniorHigh);
    fuzz::RestoreModel();
    fuzz::WriteInput(kSnapshotName, data, size);
    if (LoadSnapshot(in, kSnapshotName) == 0) {
        fuzz::WriteAndReadBack(kSnapshotName, LoadSnapshot, SaveSnapshot);
    }
    g_baseDir = in;
    return 0;
}
