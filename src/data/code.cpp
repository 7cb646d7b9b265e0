/*
 * Fills and tests ten-byte code fields, which get no terminator and so must be read by length.
 */
#include "data/code.h"

#include <algorithm>

namespace kvr {

void CopyCode(char* field, std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), kCodeLength);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, ' ', kCodeLength - n);
}

void SetNoneCode(char* field, char kind) {
    field[0] = kind;
    std::memset(field + 1, '9', kCodeLength - 1);
}

// All ten bytes must match, unlike in IsNoneReference, which looks at four.
bool IsNoneCode(const char* code, char kind) {
    char none[kCodeLength];
    SetNoneCode(none, kind);
    return CodesEqual(code, none);
}

}  // namespace kvr
