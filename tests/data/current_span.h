// The whole year and one span of the dates given, the span current, for a
// test that needs a span without reading a data set's span list; the list
// goes with the object.
#pragma once

#include <cstring>

#include "data/span_list.h"

namespace kvr::test {

struct CurrentSpan {
    CurrentSpan(const char* start, const char* end) {
        std::memcpy(span.start, start, 4);
        std::memcpy(span.end, end, 4);
        year.next = &span;
        g_spanList = &year;
        g_currentSpan = &span;
    }
    ~CurrentSpan() { g_spanList = g_currentSpan = nullptr; }
    CurrentSpan(const CurrentSpan&) = delete;
    CurrentSpan& operator=(const CurrentSpan&) = delete;

    SpanNode year{};
    SpanNode span{};
};

}  // namespace kvr::test
