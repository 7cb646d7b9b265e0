// The prefix without a default printer while an object of this class lives:
// its "Device" setting is taken away and put back, and the program's
// printer forgets what it had found either way.
#pragma once

#include <windows.h>

namespace kvr::uitest {

class DefaultPrinterRemoved {
  public:
    DefaultPrinterRemoved();
    ~DefaultPrinterRemoved();
    DefaultPrinterRemoved(const DefaultPrinterRemoved&) = delete;
    DefaultPrinterRemoved& operator=(const DefaultPrinterRemoved&) = delete;

    // False when a printer is found all the same: the test then skips.
    bool Gone() const { return gone_; }

  private:
    HKEY key_ = nullptr;
    wchar_t device_[512] = {};
    bool hadDevice_ = false;
    bool gone_ = false;
};

}  // namespace kvr::uitest
