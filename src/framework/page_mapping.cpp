/*
 * Saves the device context, scales it from the reference resolution to the device's own, and
 * restores the saved state on destruction. With 96 against 600 pixels per inch, 96 logical units
 * cover 600 device pixels.
 */
#include "framework/page_mapping.h"

namespace kvr::fw {

PageMapping::PageMapping(HDC target, int referenceX, int referenceY)
    : dc_(target), saved_(::SaveDC(target)) {
    ::SetMapMode(dc_, MM_ISOTROPIC);
    ::SetWindowExtEx(dc_, referenceX, referenceY, nullptr);
    ::SetViewportExtEx(dc_, ::GetDeviceCaps(dc_, LOGPIXELSX), ::GetDeviceCaps(dc_, LOGPIXELSY),
                       nullptr);
}

PageMapping::~PageMapping() {
    // SaveDC gives 0 on failure, which leaves no state to restore.
    if (saved_ != 0) ::RestoreDC(dc_, saved_);
}

void PageMapping::SetCharacterExtra(int extra) const {
    ::SetTextCharacterExtra(dc_, extra);
}

}  // namespace kvr::fw
