#include "lib/width.h"
namespace lib {
namespace {
// Two helpers whose names the second source defines again.
int Trunc(double v) {
    return static_cast<int>(v);
}
constexpr int kClass = 11, kSubject = 22;
// Hides the header's Width from the third source.
int Width(int pixels) {
    return pixels;
}
}  // namespace
}  // namespace lib
