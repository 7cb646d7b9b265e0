// Puts back, at the end of a scope, the object a context held before a helper
// selected its own (a print run's list font), so the caller needs no handle of
// the helper's object.
#pragma once

#include <windows.h>

namespace kvr::fw {

class SelectionRestorer {
  public:
    // previous: what the helper replaced; null leaves the context as it is.
    SelectionRestorer(HDC dc, HGDIOBJ previous) : dc_(dc), previous_(previous) {}
    ~SelectionRestorer();
    SelectionRestorer(const SelectionRestorer&) = delete;
    SelectionRestorer& operator=(const SelectionRestorer&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace kvr::fw
