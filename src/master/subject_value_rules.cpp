/*
 * Rules for the typed hours: the error functions return the message to show, empty when the value
 * is accepted.
 */
#include "master/subject_value_rules.h"

#include "data/settings.h"

namespace kvr {

std::string ConsecutiveError(std::int32_t v, std::int32_t units) {
    if (v < 1 || v > 99) return "連続数の入力が不正です。";
    if (units < v) return "単位数より小さい連続数を入力して下さい。";
    if (units % v != 0) return "単位数が割り切れる連続数を入力して下さい。";
    return {};
}

std::string UnitsError(std::int32_t v, std::int32_t consecutive, std::int32_t extra,
                       std::int32_t* stored) {
    if (g_weekMode == 3) {
        // In week mode 3 both weeks must fit 0 to 99: with -5 extra, a typed 3 becomes 5.
        if (v + extra < 0) v = -extra;
        if (v + extra > 99) v = 99 - extra;
    }
    *stored = v;
    if (v < 1 || v > 99) return "単位数の入力が不正です。";
    // A consecutive length of 0 read from a file divides nothing.
    if (consecutive <= 0 || v % consecutive != 0) return "連続数の整数倍を単位数に入力して下さい。";
    return {};
}

std::int32_t ClampExtraHours(std::int32_t v, std::int32_t units) {
    if (v + units < 0) return -units;
    // With 95 units, a typed 10 becomes 4.
    if (v + units >= 100) return 99 - units;
    return v;
}

}  // namespace kvr
