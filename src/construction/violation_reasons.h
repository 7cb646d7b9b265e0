// Why a placed piece is coloured as it is: the violated conditions of its
// cell in words, with the classes, periods and subjects concerned.
#pragma once

#include <string>

namespace kvr {

// The number of reasons listed into *text, 0 none, -1 when no class holds
// the piece at (day, period). The sheet screens (501-506, 557, 560) get the
// list under a "違反理由：" heading, indented for their tooltips.
int ListViolationReasons(int screenType, int piece, int day, int period, std::string* text);

}  // namespace kvr
