// The rule for a new code of a kind: one above the highest code of the kind
// when that is free, else the first free number.
#pragma once

#include <functional>

namespace kvr {

struct NewCodeSearch {
    char kind;
    std::function<bool(const char*)> isUsed;

    // highest + 1 when below 999999999 and free, else the first free.
    int FromHighest(char* code, long long highest) const;
    // The same with the highest number read from a code of the kind; a code
    // whose nine characters are not all digits gives the first free.
    int After(char* code, const char* highestCode) const;
    // The first of kind + 000000001, 000000002, ... that is free; -1 if none.
    int FirstFree(char* code) const;
};

}  // namespace kvr
