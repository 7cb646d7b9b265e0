// The units and the lesson results, read at start-up beside the terms and
// the spans.
#pragma once

#include <string_view>

namespace kvr {

// Tells the current host of a file that did not load whole.
void ReadYearLists(std::string_view folder);

}  // namespace kvr
