// The print font of a page setup as a font of the platform, its height
// scaled from the screen pixels the setup keeps it in.
#pragma once

#include "base/sheet_layout_rec.h"
#include "framework/gdi.h"

namespace kvr::fw {

// A setup without a height gets 16 pixels.
Font PageSetupFont(const PageSetupRec& page, double scale = 1.0);

}  // namespace kvr::fw
