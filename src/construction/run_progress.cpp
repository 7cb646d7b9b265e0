/*
 * Thins progress reports to the host and turns its pending cancel request into a yes-or-no
 * question.
 */
#include "construction/run_progress.h"

#include "base/host.h"

namespace kvr {

void RunProgress::Step(int done, int total) {
    if (total <= 0) return;
    // Widened first, since done * 100 can overflow int; 5 of 300 gives 1.
    const int share = static_cast<int>(static_cast<long long>(done) * 100 / total);
    if (total == lastTotal_ && share == lastShare_) return;
    lastTotal_ = total;
    lastShare_ = share;
    CurrentHost().StepProgress(done, total);
}

bool ConfirmStop(const char* text, const char* caption) {
    Host& host = CurrentHost();
    if (!host.IsCancelRequested()) return false;
    if (host.AskYesNo(text, caption)) return true;
    host.ClearCancelRequest();
    return false;
}

}  // namespace kvr
