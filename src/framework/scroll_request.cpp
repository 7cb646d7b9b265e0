/*
 * Does plain arithmetic on the caller's numbers: from first 3 with page 5, a page up gives -2 and
 * a page down 8, so the caller must clamp.
 */
#include "framework/scroll_request.h"

#include <windows.h>

namespace kvr::fw {

std::optional<int> ScrollRequestPosition(int request, int first, int page, int thumb) {
    switch (request) {
        case SB_LINEUP:
            return first - 1;
        case SB_LINEDOWN:
            return first + 1;
        case SB_PAGEUP:
            return first - page;
        case SB_PAGEDOWN:
            return first + page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            return thumb;
        default:
            return std::nullopt;
    }
}

}  // namespace kvr::fw
