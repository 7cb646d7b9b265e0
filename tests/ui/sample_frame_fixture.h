// The main frame over a test's own copy of a sample data set: the copy's
// folder is named for the test, and the model, the start-up's marks and the
// copy go when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app_rules/startup_loader.h"
#include "construction/board_state.h"
#include "data/data_model.h"
#include "frame_fixture.h"
#include "sample_copy.h"

namespace kvr::uitest {

class SampleFrameTest : public FrameTest {
  protected:
    // prefix names the suite's copies.
    explicit SampleFrameTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        FrameTest::SetUp();
        folder_ = TestCopyFolder(prefix_);
    }
    void TearDown() override {
        g_startupDone = 0;
        g_timetableModified = 0;
        FrameTest::TearDown();
        FreeDataModel();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;

  private:
    std::string prefix_;
};

}  // namespace kvr::uitest
