// An image list made from a strip of equal square pictures in a bitmap
// resource, destroyed with its owner. Controls that show it never destroy it:
// take it away from them before the owner goes.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace kvr::fw {

class ImageList {
  public:
    ImageList() = default;
    ~ImageList() { Reset(); }
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;

    // Loads the strip (its width says how many pictures it holds); mask is
    // the colour that shows through. False, and no list, when it cannot be read.
    bool LoadStrip(HINSTANCE instance, int bitmapId, int size, COLORREF mask);
    void Reset();

    HIMAGELIST get() const { return list_; }
    int Count() const { return list_ != nullptr ? ImageList_GetImageCount(list_) : 0; }

  private:
    HIMAGELIST list_ = nullptr;
};

}  // namespace kvr::fw
