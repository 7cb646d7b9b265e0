// Where a scroll bar's request (WM_HSCROLL or WM_VSCROLL) moves a first
// shown position: a line, a page or the thumb.
#pragma once

#include <optional>

namespace kvr::fw {

// The new first position, not yet clamped; nothing for a request that
// moves nothing (the end of a drag, top, bottom).
std::optional<int> ScrollRequestPosition(int request, int first, int page, int thumb);

}  // namespace kvr::fw
