/*
 * Swaps a print context's device mode by ResetDCW; an empty mode or null context gives false.
 */
#include "framework/paper_reset.h"

#include <string>

namespace kvr::fw {

bool ResetPaper(HDC dc, const PaperChoice& choice) {
    std::string mode = ApplicationPrinter().DevModeBytes(choice);
    if (dc == nullptr || mode.empty()) return false;
    return ResetDCW(dc, reinterpret_cast<const DEVMODEW*>(mode.data())) != nullptr;
}

}  // namespace kvr::fw
