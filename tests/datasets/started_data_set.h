// A data set folder started as the program starts it, for the tests of the
// work copy and of the spans' boards: the model made anew, the tables and
// the span list read, the chosen timetable loaded as at start-up; and the
// program's state put back after each test.
#pragma once

#include <string>

#include "model_fixture.h"

namespace kvr::test {

class StartedDataSetTest : public ModelTest {
  protected:
    void TearDown() override;
    // The program's start on the folder with the timetable chosen: the
    // result of the start-up's timetable load, -1 when the tables or the
    // span list could not be read.
    int StartOn(const std::string& folder, int schoolKind, const std::string& chosen);
};

}  // namespace kvr::test
