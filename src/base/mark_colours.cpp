/*
 * Converts mark colours between three stored ints, in the order green, blue, red, and one packed
 * number with red in the low byte.
 */
#include "base/mark_colours.h"

namespace kvr {

int g_markColors[3][3] = {{128, 0, 255}, {0, 255, 0}, {0, 0, 255}};

std::uint32_t MarkColour(const int (&colours)[3][3], int i) {
    const auto byte = [](int v) { return static_cast<std::uint32_t>(v) & 0xFFu; };
    // The first start entry, {128, 0, 255}, packs to 0x000080FF. i must be 0 to 2, as it is not
    // checked.
    return byte(colours[i][2]) | byte(colours[i][0]) << 8 | byte(colours[i][1]) << 16;
}

void SetMarkColour(int (&colours)[3][3], int i, std::uint32_t bgr) {
    colours[i][0] = static_cast<int>((bgr >> 8) & 0xFF);
    colours[i][1] = static_cast<int>((bgr >> 16) & 0xFF);
    colours[i][2] = static_cast<int>(bgr & 0xFF);
}

void ResetMarkColours(int (&colours)[3][3]) {
    SetMarkColour(colours, kMarkYellow, 0x000080FFu);
    SetMarkColour(colours, kMarkBlue, 0x00FF0000u);
    SetMarkColour(colours, kMarkRed, 0x000000FFu);
}

}  // namespace kvr
