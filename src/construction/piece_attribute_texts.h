// What the piece-attribute popup of the manual boards shows for one cell:
// the heading (whose cell, which week, day and period) and one label per
// violation bit, coloured by how bad that violation is in the cell. The
// boards paint it in their popup window; the texts are decided here.
#pragma once

#include <array>
#include <string>

#include "base/canvas.h"

namespace kvr {

inline constexpr int kAttributeLabelCount = 16;
// The label texts, bit 0x1 first, and the row of the popup each stands in.
extern const char* const kAttributeLabelTexts[kAttributeLabelCount];
extern const int kAttributeLabelRows[kAttributeLabelCount];

inline constexpr Colour kAttributeBlack = MakeColour(0, 0, 0);
inline constexpr Colour kAttributeYellow = MakeColour(255, 255, 0);
inline constexpr Colour kAttributeRed = MakeColour(255, 0, 0);

struct PieceAttributeTexts {
    std::string name;    // the class (type 1) or teacher (type 2); empty otherwise
    std::string week;    // "１週目 " or "２週目 ", drawn as it stands
    std::string day;     // the day's label
    std::string period;  // the period's label
    std::array<Colour, kAttributeLabelCount> colours{};
};

// The popup of the cell of class cls at (day, period) in grid days; type 1
// names the class, 2 the teacher. A cell without a piece (or cls 0) leaves
// every label black.
PieceAttributeTexts PieceAttributePopupTexts(int type, int cls, int teacher, int day, int period);

}  // namespace kvr
