// How many GDI objects (fonts, pens, brushes, bitmaps, contexts, regions)
// the process holds now: a test compares two counts to see a leak.
#pragma once

namespace kvr::fw {

int GdiObjectCount();

}  // namespace kvr::fw
