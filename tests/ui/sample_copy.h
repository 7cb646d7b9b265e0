// A test's own copy of the junior-high sample, loaded as the program loads
// a data set at start-up, so a test may write into it.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "app_rules/startup_loader.h"
#include "data/data_paths.h"
#include "data/settings.h"
#include "framework/sjis_text.h"

namespace kvr::uitest {

// The folder of a test's copy: the suite's prefix, this process and the
// running test's name under the temporary folder, so neither parallel runs
// nor the tests of one run share a copy.
inline std::filesystem::path TestCopyFolder(const std::string& prefix) {
    return std::filesystem::temp_directory_path() /
           ("kvr-" + prefix + "-" + std::to_string(GetCurrentProcessId()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// Copies the sample into folder (made afresh)
// and loads it there.
inline void LoadJuniorHighCopy(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::copy(fs::path(KVR_SAMPLES_DIR) / "junior-high", folder);
    g_schoolKind = kJuniorHighEdition;
    g_baseDir = g_spanDir = g_dataSetDir = fw::ToSjis(folder.wstring());
    g_envUpdate = 1;
    ASSERT_EQ(LoadStartupDataSet(), 1);
}

}  // namespace kvr::uitest
