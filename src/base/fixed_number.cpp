/*
 * Converts between int and right-aligned decimal columns. The two directions are not symmetric:
 * writing takes the full int range if the column is wide enough, while reading gives 0 for
 * anything past 29999.
 */
#include "base/fixed_number.h"

#include <climits>
#include <cstring>

namespace kvr {

void IntToFixed(int value, int width, char* field) {
    if (width <= 0 || field == nullptr) return;
    const std::size_t size = static_cast<std::size_t>(width);
    std::memset(field, ' ', size);

    if (value == INT_MIN) {
        // Its magnitude has no int; it is written from the left, like the
        // standard formatting of the widest number would be.
        static constexpr char kText[] = "-2147483648";
        constexpr std::size_t kLen = sizeof(kText) - 1;
        if (size >= kLen) {
            std::memcpy(field, kText, kLen);
        } else {
            std::memset(field, '*', size);
        }
        return;
    }

    const bool negative = value < 0;
    unsigned int magnitude = negative ? static_cast<unsigned int>(-value) : value;
    std::size_t pos = size;
    // Digits are filled in from the right, and the loop runs at least once so that 0 is written as
    // "0".
    do {
        if (pos == 0) {
            std::memset(field, '*', size);
            return;
        }
        field[--pos] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        // The sign needs a place of its own: -12 fits width 3, but in width 2 the digits are
        // replaced by "**".
        if (pos == 0) {
            std::memset(field, '*', size);
            return;
        }
        field[--pos] = '-';
    }
}

int FixedToInt(const char* field, int width) {
    if (field == nullptr || width <= 0) return 0;
    int i = 0;
    while (i < width && field[i] == ' ') ++i;
    bool negative = false;
    if (i < width && field[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= width) return 0;

    int value = 0;
    bool first = true;
    for (; i < width; ++i) {
        const char c = field[i];
        int digit;
        // Blanks after the first digit count as zeros, so "1 2" reads as 102 and "5  " as 500.
        if (c == ' ') {
            digit = 0;
        } else if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else {
            return 0;
        }
        // Tested before the multiplication: 2999 can still grow to 29999, while 3000 followed by
        // any digit gives 0. This also keeps value far from overflow.
        if (!first && value > 2999) return 0;
        value = value * 10 + digit;
        first = false;
    }
    return negative ? -value : value;
}

}  // namespace kvr
