// The summary above a piece detail list: the teacher's, class's or room's
// name, its quota and, per week, its assigned pieces and the hours of the
// listed regular and other pieces.
#pragma once

#include <string>
#include <vector>

namespace kvr {

struct PanelItem {
    std::string label;
    std::string value;
    bool hasValue = true;
};
using PanelRow = std::vector<PanelItem>;

// The rows of the panel of the detail screen (308, 309, 310) for the entity
// g_pieceDetailRow, with the totals of the last collection. In the variable
// two-week mode the week rows are two, led by "１週目" and "２週目".
std::vector<PanelRow> PieceDetailPanel(int screenType);

}  // namespace kvr
