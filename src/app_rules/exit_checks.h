// What is checked before the program ends.
#pragma once

#include <string>

namespace kvr {

// The fixed two-week mode pairs each listed cell of one week with a cell of
// the other: the lines naming the partner cells that are neither listed nor
// marked, followed by "に何かを設定してください。"; empty when every listed
// cell has its partner (or in another week mode).
std::string UnpairedWeekCellsText();

}  // namespace kvr
