// The junior-high sample as a variable two-week cycle (week mode 3, five
// days a week), made in a folder of the test's own: its 国語 has one hour
// more in the second week and its 数学 one hour fewer. It has no timetable,
// so every copy of both weeks is still to be placed.
#pragma once

#include <filesystem>
#include <string>

namespace kvr::test {

inline void CopyTwoWeekSample(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path sample = fs::path(KVR_SAMPLES_DIR) / "junior-high";
    const fs::path changed = fs::path(KVR_DATA_FIXTURES) / "week3";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
        const fs::path name = entry.path().filename();
        if (name == "TEMP9999.KVR" || fs::exists(changed / name)) continue;
        fs::copy_file(entry.path(), folder / name);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(changed))
        fs::copy_file(entry.path(), folder / entry.path().filename());
}

}  // namespace kvr::test
