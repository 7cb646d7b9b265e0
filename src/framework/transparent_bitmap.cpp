#include "framework/transparent_bitmap.h"

#include "framework/gdi.h"
#include "framework/resources.h"

namespace kvr::fw {

void DrawTransparentBitmap(HDC dc, int x, int y, HBITMAP picture, COLORREF transparent) {
    if (picture == nullptr) return;
    const SIZE size = BitmapSize(picture);
    MemoryDC image(dc);
    MemoryDC maskDc(dc);
    Bitmap mask(::CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    Bitmap copy(::CreateCompatibleBitmap(dc, size.cx, size.cy));
    MemoryDC copyDc(dc);
    if (!mask || !copy || !image.get() || !maskDc.get() || !copyDc.get()) return;
    SelectGuard selectImage(image.get(), picture);
    SelectGuard selectMask(maskDc.get(), mask.get());
    SelectGuard selectCopy(copyDc.get(), copy.get());
    // The mask: 1 where the picture shows the transparent colour.
    ::SetBkColor(image.get(), transparent);
    ::BitBlt(maskDc.get(), 0, 0, size.cx, size.cy, image.get(), 0, 0, SRCCOPY);
    // A copy of the picture with that colour cleared, so the picture stays intact.
    ::BitBlt(copyDc.get(), 0, 0, size.cx, size.cy, image.get(), 0, 0, SRCCOPY);
    ::SetBkColor(copyDc.get(), RGB(0, 0, 0));
    ::SetTextColor(copyDc.get(), RGB(255, 255, 255));
    ::BitBlt(copyDc.get(), 0, 0, size.cx, size.cy, maskDc.get(), 0, 0, SRCAND);
    // The mask onto the target, then the picture over it.
    const COLORREF oldBk = ::SetBkColor(dc, RGB(255, 255, 255));
    const COLORREF oldText = ::SetTextColor(dc, RGB(0, 0, 0));
    ::BitBlt(dc, x, y, size.cx, size.cy, maskDc.get(), 0, 0, SRCAND);
    ::BitBlt(dc, x, y, size.cx, size.cy, copyDc.get(), 0, 0, SRCPAINT);
    ::SetBkColor(dc, oldBk);
    ::SetTextColor(dc, oldText);
}

}  // namespace kvr::fw
