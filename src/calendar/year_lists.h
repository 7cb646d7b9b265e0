// The units and the lesson results, read at start-up beside the terms and
// the spans.
#pragma once

#include <string_view>

namespace kvr {

void ReadYearLists(std::string_view folder);

}  // namespace kvr
