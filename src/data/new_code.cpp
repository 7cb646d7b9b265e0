/*
 * Finds an unused code by formatting candidate numbers and asking isUsed about each. After reads
 * the digits of a code and passes the number to FromHighest, which tries one number and otherwise
 * falls back to FirstFree. The caller's buffer is written only on success.
 */
#include "data/new_code.h"

#include <cstring>

#include "data/code.h"

namespace kvr {

namespace {

// Exclusive bound of both searches: 999999998 is the last number tried.
constexpr long long kNoneNumber = 999999999;

// kind + the number in nine digits (0 <= number < 10^9).
void Format(char* code, char kind, long long number) {
    code[0] = kind;
    // Filled from the last digit back, without a terminating NUL: 42 gives the kind and then
    // 000000042.
    for (int i = kCodeLength - 1; i >= 1; --i) {
        code[i] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
}

}  // namespace

int NewCodeSearch::FromHighest(char* code, long long highest) const {
    const long long next = highest + 1;
    if (next < kNoneNumber) {
        char candidate[kCodeLength];
        Format(candidate, kind, next);
        if (!isUsed(candidate)) {
            std::memcpy(code, candidate, kCodeLength);
            return 0;
        }
    }
    return FirstFree(code);
}

int NewCodeSearch::After(char* code, const char* highestCode) const {
    long long highest = 0;
    for (int i = 1; i < kCodeLength; ++i) {
        const char c = highestCode[i];
        if (c < '0' || c > '9') return FirstFree(code);
        highest = highest * 10 + (c - '0');
    }
    return FromHighest(code, highest);
}

int NewCodeSearch::FirstFree(char* code) const {
    char candidate[kCodeLength];
    for (long long m = 1; m < kNoneNumber; ++m) {
        Format(candidate, kind, m);
        if (!isUsed(candidate)) {
            std::memcpy(code, candidate, kCodeLength);
            return 0;
        }
    }
    return -1;
}

}  // namespace kvr
