// What the screen opener decides, apart from any window: the open flags of
// the screen groups, the refusals between them, the manual boards, and the
// rectangles and maximised state a new frame takes from the ones closed
// before it.
#pragma once

#include <map>
#include <set>

#include "base/screen_types.h"

namespace kvr {

inline constexpr int kManualBoardLimit = 32;

enum class OpenAction {
    kNothing,       // refused, or already open and not reusable
    kBringToFront,  // reusable and open: its window comes back
    kCreate,        // a new frame
};

class ScreenOpenState {
  public:
    bool IsOpen(int flag) const { return open_.contains(flag); }
    void SetOpen(int flag, bool open);
    // Any screen of any type open (the span command and the shared-entry
    // switch refuse their work meanwhile).
    bool IsAnyScreenOpen() const { return !open_.empty(); }

    // The opener's decision for one request. force opens a further frame even
    // when the flag is set (a further manual board).
    OpenAction Decide(const ScreenType& screen, bool force, bool frameClosing) const;

    // Manual boards. The 410 command opens one when none is flagged open; the
    // file menu's "new" forces one more while fewer than the limit are open.
    // Returns false when the request must be ignored; force tells the caller
    // to pass it to Decide.
    bool ManualBoardRequest(int command, bool& force) const;
    // A manual board frame was made: it joins the list and the serial grows.
    void ManualBoardCreated() {
        ++manualBoards_;
        ++manualSerial_;
    }
    // A manual board frame was destroyed: the 410 flag clears even when other
    // boards remain; the serial restarts once none is left.
    void ManualBoardClosed();
    int ManualBoardCount() const { return manualBoards_; }
    int ManualSerial() const { return manualSerial_; }

  private:
    std::set<int> open_;
    int manualBoards_ = 0;
    int manualSerial_ = 0;
};

// Rectangles remembered per type for this run of the program, and whether
// the next frame opens maximised.
class ScreenPlacementMemory {
  public:
    // The rectangle for a new frame of the type; the default one becomes the
    // remembered one when none was.
    ScreenRect RectForNewFrame(int type);
    // The rectangle to restore on the first restore of a frame.
    ScreenRect RectForFirstRestore(int type) const;
    // A frame of the type was destroyed with this normal rectangle.
    void FrameClosed(int type, const ScreenRect& normal, bool maximized);
    bool MaximizeNext() const { return maximizeNext_; }
    bool HasRect(int type) const { return rects_.contains(type); }

  private:
    std::map<int, ScreenRect> rects_;
    bool maximizeNext_ = true;
};

}  // namespace kvr
