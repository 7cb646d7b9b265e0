// The question a print preview's 印刷 asks before its print run, the same
// the screen's own print command asks. The screen that opens the preview
// answers it and outlives the preview; false keeps the preview open.
#pragma once

namespace kvr::fw {

class PrintQuestion {
  public:
    virtual bool AskToPrint() = 0;

  protected:
    ~PrintQuestion() = default;
};

}  // namespace kvr::fw
