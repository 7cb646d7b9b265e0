// A test's own copy of the junior-high sample, loaded as the program loads
// a data set at start-up, so a test may write into it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app_rules/startup_loader.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "framework/sjis_text.h"

namespace kvr::uitest {

// The folder of a test's copy: the suite's prefix, this process and the
// running test's name under the temporary folder, so neither parallel runs
// nor the tests of one run share a copy. A parameterised test's name holds
// a slash before its case, which would name a folder inside.
inline std::filesystem::path TestCopyFolder(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() /
           ("kvr-" + prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" + name);
}

// Copies a sample ("junior-high", "high-school") of its edition into
// folder (made afresh) and loads it there.
inline void LoadSampleCopy(const std::filesystem::path& folder, const std::string& sample,
                           int edition) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::copy(fs::path(KVR_SAMPLES_DIR) / sample, folder);
    g_schoolKind = edition;
    g_baseDir = g_spanDir = g_dataSetDir = fw::ToSjis(folder.wstring());
    g_envUpdate = 1;
    ASSERT_EQ(LoadStartupDataSet(), 1);
}

inline void LoadJuniorHighCopy(const std::filesystem::path& folder) {
    LoadSampleCopy(folder, "junior-high", kJuniorHighEdition);
}

}  // namespace kvr::uitest
