/*
 * Passes ranges and positions to a bar with SB_CTL and has it redrawn at each change.
 */
#include "framework/scroll_bar_control.h"

namespace kvr::fw {

void ScrollBarControl::SetRange(int minimum, int maximum) const {
    ::SetScrollRange(bar_, SB_CTL, minimum, maximum, TRUE);
}

POINT ScrollBarControl::Range() const {
    int minimum = 0;
    int maximum = 0;
    ::GetScrollRange(bar_, SB_CTL, &minimum, &maximum);
    return POINT{minimum, maximum};
}

void ScrollBarControl::SetRangePageAndPosition(int minimum, int maximum, int page,
                                               int position) const {
    // With a page set, the highest thumb position is maximum - page + 1: a range of 0 to 99 with
    // page 10 stops at 90. The last field, the track position, is ignored when setting.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS | SIF_PAGE, minimum, maximum,
                    static_cast<UINT>(page), position, 0};
    ::SetScrollInfo(bar_, SB_CTL, &info, TRUE);
}

void ScrollBarControl::SetPosition(int position) const {
    ::SetScrollPos(bar_, SB_CTL, position, TRUE);
}

}  // namespace kvr::fw
