/*
 * Turns text typed into a list cell into the value to store, either a name or a number. Names are
 * walked by character, so a double-byte character is not split.
 */
#include "master/typed_values.h"

#include "base/dbcs.h"
#include "base/fixed_field.h"

namespace kvr {

namespace {

constexpr std::string_view kWideBlank = "　";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string NormalisedName(std::string_view text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        // A lead byte that ends the text has no partner and is kept as a single byte.
        const std::size_t len = IsDbcsLeadByte(text[i]) && i + 1 < text.size() ? 2 : 1;
        const std::string_view ch = text.substr(i, len);
        if (ch != kWideBlank) kept += ch;
        i += len;
    }
    // Skipped after the wide blanks are gone, so mixed leading blanks vanish too. Trailing
    // single-byte blanks stay.
    std::size_t start = 0;
    while (start < kept.size() && IsSpace(kept[start])) ++start;
    return kept.substr(start);
}

bool IsTypedNameEmpty(std::string_view text) {
    return NormalisedName(text).empty();
}

std::string TypedField(std::string_view text, int n, int w) {
    std::string field = ToField(text, n);
    field.resize(static_cast<std::size_t>(w), ' ');
    return field;
}

std::int32_t TypedNumber(std::string_view text) {
    std::string packed;
    for (char c : text) {
        if (c != ' ') packed += c;
    }
    std::size_t i = 0;
    while (i < packed.size() && IsSpace(packed[i])) ++i;
    bool negative = false;
    if (i < packed.size() && (packed[i] == '-' || packed[i] == '+')) {
        negative = packed[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < packed.size() && packed[i] >= '0' && packed[i] <= '9'; ++i) {
        value = value * 10 + (packed[i] - '0');
        // Held at the limit after each digit, so long input cannot overflow. The text "- 1 2x"
        // gives -12.
        if (value > 2147483647) value = 2147483647;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace kvr
