// A checkpoint of the class cells (pieces and states) taken before a repair
// pass, so that a pass that leaves the board worse can be taken back: the
// cells are written back and the board is rebuilt from them, with the
// bookings, copies and statistics that belong to them.
#pragma once

#include <vector>

namespace kvr {

class BoardCheckpoint {
  public:
    void Take();
    // Back to the checkpoint, rescored.
    void Restore() const;

  private:
    std::vector<int> pieces_;
    std::vector<int> states_;
};

// How good the week is: fewer red units first, then a lower penalty total.
struct BoardQuality {
    int red = 0;
    int total = 0;
    bool BetterThan(const BoardQuality& other) const {
        return red < other.red || (red == other.red && total < other.total);
    }
};
// The quality of the week after the statistics were recounted.
BoardQuality MeasureBoard(int week);

}  // namespace kvr
