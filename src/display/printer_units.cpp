/*
 * Plain arithmetic and lookups without shared state: lengths, font sizes between two resolutions,
 * and paper kinds to device codes.
 */
#include "display/printer_units.h"

#include <cstdint>

namespace kvr {

namespace {

constexpr int kPaperA4 = 9;
constexpr int kPaperB5 = 13;
constexpr int kPaperB4 = 12;
constexpr int kPaperA3 = 8;
constexpr int kPaperUser = 256;

}  // namespace

int ConvertMmInch(int value, int direction) {
    const double converted = direction == 1 ? value * 100 / 25.4 : value * 0.01 * 25.4;
    // 210 mm become 826.77 + 0.5, cut to 827; 827 hundredths of an inch give 210.06 and so 210 mm
    // again.
    return static_cast<int>(converted + 0.5);
}

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // The 64-bit product cannot overflow for two int factors.
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    // Rounding works on the magnitude and the sign is put back last: 7 / 2 gives (7 + 1) / 2 = 4,
    // and -7 / 2 gives -4.
    const std::int64_t magnitude = (product < 0 ? -product : product) + half;
    const std::int64_t quotient = magnitude / (denominator < 0 ? -denominator : denominator);
    return static_cast<int>(negative ? -quotient : quotient);
}

FontSize ScalePointToDc(FontSize size, DeviceDpi from, DeviceDpi to) {
    return {MulDivRounded(size.height, to.y, from.y), MulDivRounded(size.width, to.x, from.x)};
}

FontSize ScalePointFromDc(FontSize size, DeviceDpi first, DeviceDpi second) {
    FontSize out;
    // A zero divisor gives 0 for that dimension alone.
    out.height = second.y != 0 ? size.height * first.y / second.y : 0;
    out.width = second.x != 0 ? size.width * first.x / second.x : 0;
    return out;
}

int PaperCodeForKind(int kind) {
    switch (kind) {
        case 1:
        case -1:
            return kPaperA4;
        case 2:
            return kPaperB5;
        case 3:
            return kPaperB4;
        case 4:
            return kPaperA3;
        case 5:
            return kPaperUser;
        default:
            return 0;
    }
}

int EventPaperCodeForKind(int kind) {
    // Numbered differently from PaperCodeForKind: 2 is B4 here, and 3 has no entry and gives 0.
    switch (kind) {
        case 1:
        case -1:
            return kPaperA4;
        case 2:
            return kPaperB4;
        case 4:
            return kPaperA3;
        case 5:
            return kPaperUser;
        default:
            return 0;
    }
}

}  // namespace kvr
