// The two bundled sample data sets as the parameters of a test, each test
// named after its sample.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kvr::test {

inline auto SampleDataSets() {
    return ::testing::Values("junior-high", "high-school");
}

// Test names take letters and digits only.
inline std::string SampleTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name.erase(name.find('-'), 1);
    return name;
}

}  // namespace kvr::test
