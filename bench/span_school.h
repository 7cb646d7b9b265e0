// The generated high school written as a data set with three spans, as the
// hours computations read it: the whole year counting with the work file
// and two spans with timetables of their own, each different.
#pragma once

#include <string>

namespace kvr::bench {

// Builds the large high school into the model, writes it to folder and
// makes the spans current: an empty string, or what could not be written.
std::string SetUpSpanSchool(const std::string& folder);
// The span list freed, no span current.
void FreeSpanList();
// The spans, the name copy and the model freed, the folder removed.
void TearDownSpanSchool(const std::string& folder);

}  // namespace kvr::bench
