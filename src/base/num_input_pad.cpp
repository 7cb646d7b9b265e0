/*
 * Builds a number key by key, shows it in five full-width places and works out where the pad goes
 * on the screen. Each key passes through ShowValue, which ends by replacing an out-of-range value
 * with kNumInputRejected.
 */
#include "base/num_input_pad.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kvr {
namespace {

constexpr char kFullSpace[] = "　";
constexpr const char* kFullDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

}  // namespace

void NumInputPad::Start() {
    value = 0;
    negativeEntry = 0;
    ShowValue(0);
}

void NumInputPad::ShowValue(int code) {
    if (code == -1) {
        negativeEntry = 0;
        value = 0;
    } else if (code == -10) {
        negativeEntry = 0;
        if (value < 0 && value != kNumInputRejected) value = -value;
    } else if (code == -20) {
        // The sign is remembered apart from the value, so it can be chosen while the value is
        // still 0; later digits are then subtracted: -12 and 3 give -123.
        negativeEntry = 1;
        if (value > 0) value = -value;
    } else if (code >= 0 && code <= 9) {
        // Once the value has left the range, further digits are ignored.
        if (value >= minimum && value <= maximum) {
            // Past four digits the display could not show it: the range keeps
            // a sane entry within 9999 either way.
            const long long next =
                static_cast<long long>(value) * 10 + (negativeEntry ? -code : code);
            value = next > 99999 || next < -99999 ? kNumInputRejected : static_cast<int>(next);
        }
    }
    if (value > maximum || value < minimum) value = kNumInputRejected;
}

std::string NumInputPad::Display() const {
    std::string places[5] = {kFullSpace, kFullSpace, kFullSpace, kFullSpace, kFullSpace};
    // A rejected entry shows as an error only if kNumInputRejected lies below minimum, so each
    // range must keep to that.
    if (value < minimum) {
        places[3] = "Ｅ";
    } else {
        int magnitude = std::abs(value);
        int place = 4;
        // Fills from the right and stops after four digits, leaving place 0 for a sign. For -12
        // places 4, 3 and 2 get ２, １ and －.
        do {
            places[place--] = kFullDigits[magnitude % 10];
            magnitude /= 10;
        } while (magnitude > 0 && place >= 1);
        if (value < 0 && place >= 0) places[place] = "－";
    }
    std::string out;
    for (const std::string& p : places) out += p;
    return out;
}

std::string NumInputPad::RangeText() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "入力範囲　%d ～ %d ", minimum, maximum);
    return buffer;
}

PadPlacement PlaceNumInputPad(int x, int y, int charWidth, int width, int height, int screenWidth,
                              int screenHeight) {
    int left = 0;
    // The sign of x picks the side: positive puts the pad to the right of x, otherwise -x is the
    // position it goes to the left of. With charWidth 8 and width 100, x = 100 gives left 164 and
    // x = -300 gives 184.
    if (x > 0) {
        left = x + 8 * charWidth;
        if (left + width > screenWidth - 10) left = screenWidth - 10 - width;
    } else {
        left = -x - 2 * charWidth - width;
    }
    int top = y;
    if (top + height > screenHeight - 10) top = screenHeight - 10 - height;
    // Applied last, so a pad too big for the screen starts at 0 and gives up the 10-pixel margin.
    return {std::max(left, 0), std::max(top, 0)};
}

}  // namespace kvr
