// A data set folder started as the program starts it, for the tests of the
// work copy and of the spans' boards: the model made anew, the tables and
// the span list read, the chosen timetable loaded as at start-up; and the
// program's state put back after each test.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model_fixture.h"

namespace kvr::test {

struct SampleSet;

// A sample (of SampleSets()) and whether the board is inside a span.
struct SampleWhere {
    std::size_t sample;
    bool inSpan;
};
// Both samples, in the whole year and inside a span.
std::vector<SampleWhere> EverySampleWhere();
// The name of a test of SampleWhere parameters.
std::string SampleWhereName(const SampleWhere& where);

class StartedDataSetTest : public ModelTest {
  protected:
    void TearDown() override;
    // The program's start on the folder with the timetable chosen: the
    // result of the start-up's timetable load, -1 when the tables or the
    // span list could not be read.
    int StartOn(const std::string& folder, int schoolKind, const std::string& chosen);
    // A copy of the sample in data: the whole year with "案1" chosen and two
    // spans (April to September, October to March), each holding the
    // sample's timetable "SAMPLE"; the program started on it, in the first
    // span when inSpan, with "SAMPLE" put on the board. The folder of the
    // board's span; empty when the start failed.
    std::string StartOnSampleWithSpans(const TempFolder& data, const SampleSet& set, bool inSpan);
};

}  // namespace kvr::test
