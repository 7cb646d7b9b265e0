// Fixed-width, blank-padded Shift-JIS fields: records, data-file columns,
// sheet cells and list rows all hold text this way, without terminators.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kvr {

// The text a fixed char array holds: up to its first NUL, at most N bytes.
// Use it to hand a record field to anything that takes a string_view, so that
// an unterminated field is never read past its end.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    std::size_t len = 0;
    while (len < N && field[len] != '\0') ++len;
    return {field, len};
}

// The text of a zero-terminated field of fieldBytes bytes: up to its first
// NUL, never past its end.
std::string_view TerminatedFieldText(const char* field, int fieldBytes);

// Stores text (up to its first NUL) into a zero-terminated field, cut at a
// character boundary so that no half character is kept; the rest of the
// field is zeros. Returns the bytes kept.
int StoreTerminatedText(char* field, int fieldBytes, std::string_view text);

// Copies the source into an n-byte field character by character. A two-byte
// character that would not fit whole leaves a blank in its place; bytes past
// the end of the source are blanks. No terminator is written. Returns 0.
int CopyTextDbcsSafe(char* destination, std::string_view source, int n);

template <std::size_t N>
int CopyTextDbcsSafe(char* destination, const char (&source)[N], int n) {
    return CopyTextDbcsSafe(destination, FieldText(source), n);
}

// The field as a std::string of exactly n bytes, cut and padded as above.
std::string ToField(std::string_view source, int n);

// Removes leading and trailing white space of a terminated string in place;
// -1 when there is no string, else 0.
int TrimBothEnds(char* text);
std::string_view TrimBothEnds(std::string_view text);

// The value of the first n bytes of text (n at most 19) as the standard
// conversion reads it: leading blanks and a sign, then digits up to the first
// other byte; 0 when there is no number. Values beyond int saturate.
int ParseFixedInt(std::string_view text, int n);

// Sets both counters to 0. Returns 0.
int ResetTwoValues(int* first, int* second);

}  // namespace kvr
