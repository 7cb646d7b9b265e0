// A device context made for a device (a printer's, from CreateDC) and
// deleted when its owner goes.
#pragma once

#include <windows.h>

#include <utility>

namespace kvr::fw {

class OwnedDC {
  public:
    explicit OwnedDC(HDC dc = nullptr) : dc_(dc) {}
    ~OwnedDC() {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    OwnedDC(const OwnedDC&) = delete;
    OwnedDC& operator=(const OwnedDC&) = delete;
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HDC dc_;
};

}  // namespace kvr::fw
