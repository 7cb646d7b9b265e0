/*
 * Moves text between string views and byte fields of fixed size, in two conventions: blank-padded
 * fields without a terminator, and zero-filled ones whose text ends at the first NUL. Both writers
 * stop at a NUL in the source and let DbcsSafeLength choose the cut, so a two-byte character is
 * not split. The trimming and number parsing share one white-space test.
 */
#include "base/fixed_field.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "base/dbcs.h"

namespace kvr {

namespace {

// The range from tab to CR also covers line feed, vertical tab and form feed.
bool IsWhiteSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

int CopyTextDbcsSafe(char* destination, std::string_view source, int n) {
    if (destination == nullptr || n <= 0) return 0;
    const std::size_t size = static_cast<std::size_t>(n);
    // A NUL ends the text: what follows it in a buffer is not part of it.
    const std::size_t end = std::min(source.size(), source.find('\0'));
    // Without a NUL, find returns npos, the largest size, so min keeps the whole source. Three
    // two-byte characters into 5 bytes copy 4, and the fifth becomes a blank.
    const std::size_t copied = DbcsSafeLength(source.substr(0, end), size);
    std::memcpy(destination, source.data(), copied);
    std::memset(destination + copied, ' ', size - copied);
    return 0;
}

std::string ToField(std::string_view source, int n) {
    // A zero or negative n gives an empty string, and the copy then returns without writing.
    std::string field(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
    CopyTextDbcsSafe(field.data(), source, n);
    return field;
}

int TrimBothEnds(char* text) {
    if (text == nullptr) return -1;
    // The explicit string_view selects the other overload; the char* one would call itself.
    const std::string_view trimmed = TrimBothEnds(std::string_view(text));
    // The trimmed view lies in the same buffer, so the ranges can overlap and memcpy would not do.
    std::memmove(text, trimmed.data(), trimmed.size());
    text[trimmed.size()] = '\0';
    return 0;
}

std::string_view TrimBothEnds(std::string_view text) {
    // Trail bytes are 0x40 and above, so a white-space byte is never half of a
    // two-byte character.
    std::size_t first = 0;
    while (first < text.size() && IsWhiteSpace(static_cast<unsigned char>(text[first]))) ++first;
    std::size_t last = text.size();
    while (last > first && IsWhiteSpace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

int ParseFixedInt(std::string_view text, int n) {
    constexpr int kMaxWidth = 19;
    if (n <= 0) return 0;
    std::size_t width = static_cast<std::size_t>(n < kMaxWidth ? n : kMaxWidth);
    if (width > text.size()) width = text.size();
    const std::string_view field = text.substr(0, width);

    std::size_t i = 0;
    while (i < field.size() && IsWhiteSpace(static_cast<unsigned char>(field[i]))) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        // Holding the value at 2147483648 after each digit keeps the 64-bit sum from overflowing
        // on long input, yet still lets "-2147483648" come out exactly. The same digits without
        // the sign become INT_MAX below.
        if (value > static_cast<std::int64_t>(INT_MAX) + 1) {
            value = static_cast<std::int64_t>(INT_MAX) + 1;
        }
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ResetTwoValues(int* first, int* second) {
    if (first != nullptr) *first = 0;
    if (second != nullptr) *second = 0;
    return 0;
}

std::string_view TerminatedFieldText(const char* field, int fieldBytes) {
    int len = 0;
    while (len < fieldBytes && field[len] != '\0') ++len;
    return {field, static_cast<std::size_t>(len)};
}

int StoreTerminatedText(char* field, int fieldBytes, std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    // fieldBytes must not be negative, as the cast would make it huge. A text that fills the field
    // leaves no NUL, so readers must pass the field size too.
    const std::size_t kept = DbcsSafeLength(text, static_cast<std::size_t>(fieldBytes));
    // The field is cleared before the copy, so text must not point into it.
    std::memset(field, 0, static_cast<std::size_t>(fieldBytes));
    std::memcpy(field, text.data(), kept);
    return static_cast<int>(kept);
}

}  // namespace kvr
