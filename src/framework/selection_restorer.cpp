/*
 * Selects the former object back on destruction, so the context must still exist then.
 */
#include "framework/selection_restorer.h"

namespace kvr::fw {

SelectionRestorer::~SelectionRestorer() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
}

}  // namespace kvr::fw
