// The piece counts screens: one row per teacher, class or room with the
// pieces it should or can take and the pieces it has, coloured by how the
// two compare.
#pragma once

#include <string>

#include "base/screen_types.h"

namespace kvr {

inline constexpr int kPiecesByTeacher = SCREEN_PIECES_BY_TEACHER;
inline constexpr int kPiecesByClass = SCREEN_PIECES_BY_CLASS;
inline constexpr int kPiecesByRoom = SCREEN_PIECES_BY_ROOM;

enum class PieceCountColour { kDefault, kBelow, kAbove };

struct PieceCountRow {
    std::string name;
    std::string quota;
    std::string assigned;
    PieceCountColour colour = PieceCountColour::kDefault;
};

// Relinks the pieces and recounts the counters the screen shows.
int PreparePieceCounts(int screenType);
// Teachers, classes or rooms.
int PieceCountRowTotal(int screenType);
// The row of the entity (from 1).
PieceCountRow FormatPieceCountRow(int screenType, int entity);

}  // namespace kvr
