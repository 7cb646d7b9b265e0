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

// How good the week is, in the order of the conditions' priorities: the
// violations of the highest priority first (a class cell breaking a
// condition counts one at that condition's priority), then the next
// priority down, and only when every priority holds as many, the penalty
// total. A week with fewer red units but one more violation of a higher
// priority is worse: a teacher double booked is never traded for lesser
// clashes. Red units are kept for the stop count of repeated swap rounds.
struct BoardQuality {
    static constexpr int kLevels = 100;  // priorities 0-99
    int red = 0;
    int total = 0;
    std::array<int, kLevels> violations{};  // by priority
    bool BetterThan(const BoardQuality& other) const {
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
