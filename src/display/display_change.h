// The two values of the display-change dialog: how many characters of a name
// a list shows (3 to 20) and whether it shows abbreviations.
#pragma once

#include <string>
#include <string_view>

namespace kvr {

struct DisplayChange {
    static constexpr int kMinWidth = 3;
    static constexpr int kMaxWidth = 20;

    int width = 1;         // every caller sets it before the dialog opens
    int abbreviation = 0;  // 0 しない, 1 する
};

// One spin step: an upper arrow (delta <= 0) widens, a lower one narrows,
// never past the limits.
int StepDisplayWidth(int width, int delta);

// The width typed into the dialog; -1 when it is no whole number of at most
// four digits.
int ParseDisplayWidth(std::string_view typed);

// Empty when the width is in range; otherwise the message the dialog shows.
std::string CheckDisplayWidth(int width);

}  // namespace kvr
