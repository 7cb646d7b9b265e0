/*
 * Inverts every other pixel of a screen rectangle through an 8 by 8 checkerboard brush; inverting
 * the same pixels again restores them.
 */
#include "framework/inverted_bar.h"

#include "framework/dc_ops.h"
#include "framework/gdi.h"

namespace kvr::fw {

void InvertHalftoneBar(const RECT& screenArea) {
    ClientDC screen(nullptr);
    // Rows of a one-bit bitmap are padded to 16 bits, hence one WORD for each row of eight pixels.
    static const WORD kHalftone[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const Bitmap pattern(::CreateBitmap(8, 8, 1, 1, kHalftone));
    const Brush brush(::CreatePatternBrush(pattern.get()));
    SelectGuard selected(screen.get(), brush.get());
    DcOps(screen.get()).Pattern(screenArea, PATINVERT);
}

}  // namespace kvr::fw
