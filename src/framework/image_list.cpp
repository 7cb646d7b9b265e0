/*
 * Turns a bitmap strip into a masked image list; LoadStrip drops the old list first, so a failed
 * load leaves none.
 */
#include "framework/image_list.h"

#include "framework/gdi.h"
#include "framework/resources.h"

namespace kvr::fw {

bool ImageList::LoadStrip(HINSTANCE instance, int bitmapId, int size, COLORREF mask) {
    Reset();
    Bitmap strip(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!strip || size <= 0) return false;
    // The check above keeps this from dividing by zero; a strip 64 wide with size 16 gives 4
    // pictures.
    const int count = BitmapSize(strip.get()).cx / size;
    list_ = ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, count, 0);
    if (list_ != nullptr && ImageList_AddMasked(list_, strip.get(), mask) < 0) Reset();
    return list_ != nullptr;
}

void ImageList::Reset() {
    if (list_ != nullptr) ImageList_Destroy(list_);
    list_ = nullptr;
}

}  // namespace kvr::fw
