// A printed page drawn in screen pixels: the context's mapping scaled so
// that one logical unit is one pixel of the reference screen, and the room
// its text leaves between characters. Both are given back as they were.
#pragma once

#include <windows.h>

namespace kvr::fw {

class PageMapping {
  public:
    // referenceX/Y: pixels per inch of the screen; the target's own are read.
    PageMapping(HDC target, int referenceX, int referenceY);
    ~PageMapping();
    PageMapping(const PageMapping&) = delete;
    PageMapping& operator=(const PageMapping&) = delete;

    // Extra logical units after each character.
    void SetCharacterExtra(int extra) const;

  private:
    HDC dc_;
    int saved_;
};

}  // namespace kvr::fw
