// A small school for the exam tests: three classes, four teachers with
// dictionary names, two subject names, and slots made as the screen makes
// them.
#pragma once

#include "exam/exam_board.h"
#include "model_fixture.h"

namespace kvr::test {

class ExamTest : public ModelTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Appends slots labelled "S0", "S1", ...
    void AddSlots(int n);

    exam::ExamBoard board;
};

}  // namespace kvr::test
