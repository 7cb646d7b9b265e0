// The ten-character code that keys every record: a kind letter and nine
// digits, held in records as a blank-padded field without a terminator.
#pragma once

#include <cstring>
#include <string_view>

namespace kvr {

inline constexpr int kCodeLength = 10;

// Codes compare over exactly ten bytes in byte order.
inline int CompareCodes(const char* a, const char* b) {
    return std::memcmp(a, b, kCodeLength);
}
inline bool CodesEqual(const char* a, const char* b) {
    return CompareCodes(a, b) == 0;
}

inline std::string_view CodeText(const char* code) {
    return {code, kCodeLength};
}

// Stores text as a code field: cut to ten bytes, padded with blanks.
void CopyCode(char* field, std::string_view text);

// The none code of a kind: the letter followed by nine nines ("T999999999").
void SetNoneCode(char* field, char kind);
bool IsNoneCode(const char* code, char kind);

// The short none test most callers use: characters 2 to 5 read "9999", so
// any code that merely begins with its letter and "9999" counts as none.
inline bool IsNoneReference(const char* code) {
    return std::memcmp(code + 1, "9999", 4) == 0;
}

// Continuation rows carry a marker in their code field ("LCONT", "CONT").
inline bool HasMarker(const char* code, std::string_view marker) {
    return std::memcmp(code, marker.data(), marker.size()) == 0;
}

}  // namespace kvr
