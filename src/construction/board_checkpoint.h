// A checkpoint of the class cells (pieces and states) taken before a repair
// pass, so that a pass that leaves the board worse can be taken back: the
// cells are written back and the board is rebuilt from them, with the
// bookings, copies and statistics that belong to them.
#pragma once

#include <array>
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

// How good the week is. Fewer red units first: each red cell is one the
// teacher mends by hand, so a pass that leaves fewer is better whatever
// stays in them. Between weeks of as many red units, fewer violations of
// the highest priority, then of the next priority down (a class cell
// breaking a condition counts one at that condition's priority): a double
// booking is not traded for lesser clashes that leave as many cells red.
// Only when those tie too, a lower penalty total.
struct BoardQuality {
    static constexpr int kLevels = 100;  // priorities 0-99
    int red = 0;
    int total = 0;
    std::array<int, kLevels> violations{};  // by priority
    bool BetterThan(const BoardQuality& other) const {
        if (red != other.red) return red < other.red;
        for (int level = kLevels - 1; level > 0; --level) {
            if (violations[level] != other.violations[level])
                return violations[level] < other.violations[level];
        }
        return total < other.total;
    }
};
// The quality of the week after the statistics were recounted.
BoardQuality MeasureBoard(int week);

// The priority of the condition a violation bit of a cell with this state
// stands for.
int ViolationPriority(int bit, int state);

}  // namespace kvr
