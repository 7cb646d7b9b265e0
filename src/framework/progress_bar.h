// A progress bar control of a dialog: its range, step and position.
#pragma once

#include <windows.h>

namespace kvr::fw {

class ProgressBar {
  public:
    explicit ProgressBar(HWND bar = nullptr) : bar_(bar) {}
    HWND hwnd() const { return bar_; }

    void SetRange(int lower, int upper) const;
    // How far a step moves the bar.
    void SetStep(int step) const;
    void SetPosition(int position) const;

  private:
    HWND bar_;
};

}  // namespace kvr::fw
