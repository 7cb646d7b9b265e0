// The keypad's entry of one whole number within a range: digits, sign and
// clear, the five-place full-width display, and where the keypad opens.
#pragma once

#include <string>

namespace kvr {

// value marks an entry out of range or cancelled.
constexpr int kNumInputRejected = -100;

struct NumInputPad {
    int value = 0;
    int maximum = 0;
    int minimum = 0;
    int allowNegative = 0;
    int negativeEntry = 0;

    // Opening: the entry starts at 0.
    void Start();
    // 0-9 a digit, -1 clear, -10 positive, -20 negative.
    void ShowValue(int code);
    // Ten bytes: five full-width places, "Ｅ" in the fourth below the minimum,
    // else the digits from the right with "－" before a negative number.
    std::string Display() const;
    // The text below the pad: "入力範囲　min ～ max ".
    std::string RangeText() const;
    // "確  定": false when the entry ends as cancelled.
    bool Accepts() const { return value >= minimum; }
};

struct PadPlacement {
    int left;
    int top;
};

// Where a keypad of width x height opens for the point (x, y): right of the
// point by eight characters, or left of -x when x is not positive, moved in
// so that it stays 10 pixels inside the screen and never off its left or top.
PadPlacement PlaceNumInputPad(int x, int y, int charWidth, int width, int height, int screenWidth,
                              int screenHeight);

}  // namespace kvr
