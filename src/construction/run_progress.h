// Progress of the long runs, handed to the host at most once per hundredth
// of the run so that a screen showing it never slows the run down.
#pragma once

namespace kvr {

class RunProgress {
  public:
    void Step(int done, int total);

  private:
    int lastTotal_ = -1;
    int lastShare_ = -1;
};

// Asked before every piece or cell: true when a cancel request is pending
// and the user confirms the stop with the question (text, caption). A
// declined request is cleared.
bool ConfirmStop(const char* text, const char* caption);

}  // namespace kvr
