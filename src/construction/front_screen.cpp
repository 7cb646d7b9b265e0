/*
 * Makes the given screen type the current one unconditionally; nothing is painted here.
 */
#include "construction/front_screen.h"

#include "data/span_sync.h"

namespace kvr {

void BringScreenToFront(int screenType) {
    g_currentScreenType = screenType;
}

}  // namespace kvr
