/*
 * Walks Shift-JIS text from its first byte, one or two bytes at a time, to classify positions and
 * find cutting points.
 */
#include "base/dbcs.h"

namespace kvr {

int GetDbcsPositionKind(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    while (i < text.size() && i <= n) {
        if (IsDbcsLeadByte(text[i])) {
            if (i == n) return 1;
            if (i + 1 == n) return 2;
            i += 2;
        } else {
            i += 1;
        }
    }
    return 0;
}

int IsDbcsTrailByte(std::string_view text, std::size_t pos) {
    return GetDbcsPositionKind(text, pos) == 2 ? 1 : 0;
}

std::size_t DbcsSafeLength(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    const std::size_t limit = n < text.size() ? n : text.size();
    while (i < limit) {
        const std::size_t width = IsDbcsLeadByte(text[i]) ? 2 : 1;
        // A character straddling the limit is left out whole: a leading two-byte character with n
        // = 1 gives 0.
        if (i + width > limit) break;
        i += width;
    }
    return i;
}

std::size_t DbcsFitInsertion(std::size_t kept, std::string_view insert, std::size_t limit) {
    // Keeps the unsigned subtraction below from wrapping round.
    if (kept >= limit) return 0;
    return DbcsSafeLength(insert, limit - kept);
}

}  // namespace kvr
