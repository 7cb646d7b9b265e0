/*
 * Keeps the open flags, the manual board counts and the remembered frame rectangles, and answers
 * from them whether a request makes a frame, brings one back or does nothing. Asking changes no
 * flag or count: SetOpen, ManualBoardCreated and ManualBoardClosed record what then happened.
 */
#include "base/open_rules.h"

namespace kvr {

void ScreenOpenState::SetOpen(int flag, bool open) {
    if (open) {
        open_.insert(flag);
    } else {
        open_.erase(flag);
    }
}

OpenAction ScreenOpenState::Decide(const ScreenType& screen, bool force, bool frameClosing) const {
    if (frameClosing) return OpenAction::kNothing;
    // force skips both the open check and the refusals, so a forced request ends in kCreate unless
    // a frame is closing.
    if (!force) {
        if (IsOpen(screen.flag))
            return screen.reusable ? OpenAction::kBringToFront : OpenAction::kNothing;
        for (int refusing : screen.refusedBy) {
            if (refusing != kNoScreen && IsOpen(refusing)) return OpenAction::kNothing;
        }
    }
    return OpenAction::kCreate;
}

bool ScreenOpenState::ManualBoardRequest(int command, bool& force) const {
    force = false;
    if (command == kNewManualBoardCommand) {
        if (manualBoards_ >= kManualBoardLimit) return false;
        force = true;
        return true;
    }
    return manualBoards_ < kManualBoardLimit;
}

void ScreenOpenState::ManualBoardClosed() {
    if (manualBoards_ > 0) --manualBoards_;
    SetOpen(SCREEN_MANUAL, false);
    if (manualBoards_ == 0) manualSerial_ = 0;
}

ScreenRect ScreenPlacementMemory::RectForNewFrame(int type) {
    auto found = rects_.find(type);
    if (found != rects_.end()) return found->second;
    const ScreenRect rect = DefaultScreenRect(type);
    // Storing the default makes RectForFirstRestore return it too, not its own 641 by 459
    // fallback.
    rects_[type] = rect;
    return rect;
}

ScreenRect ScreenPlacementMemory::RectForFirstRestore(int type) const {
    auto found = rects_.find(type);
    return found != rects_.end() ? found->second : ScreenRect{0, 0, 641, 459};
}

void ScreenPlacementMemory::FrameClosed(int type, const ScreenRect& normal, bool maximized) {
    rects_[type] = normal;
    maximizeNext_ = maximized;
}

}  // namespace kvr
