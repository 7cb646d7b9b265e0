// The three colours screens mark placed pieces with: the first for a
// consider-level violation, the second for a good placement, the third for an
// absolute violation.
#pragma once

#include <cstdint>

namespace kvr {

// Each colour as three ints: green, blue, red.
extern int g_markColors[3][3];

inline constexpr int kMarkYellow = 0;
inline constexpr int kMarkBlue = 1;
inline constexpr int kMarkRed = 2;

// 0x00BBGGRR of colour i, and back.
std::uint32_t MarkColour(const int (&colours)[3][3], int i);
void SetMarkColour(int (&colours)[3][3], int i, std::uint32_t bgr);
// The start values: yellow RGB(255, 128, 0), blue, red.
void ResetMarkColours(int (&colours)[3][3]);

}  // namespace kvr
