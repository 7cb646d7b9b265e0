/*
 * Keeps two flag lists of equal length, one for showing and one for printing, and turns them into
 * class positions on request. Both dialogs' results pass through AcceptShown, so printing starts
 * from what shows.
 */
#include "calendar/chart_classes.h"

namespace kvr {

void ChartClassChoice::Reset(int classCount) {
    shown_.assign(static_cast<std::size_t>(classCount > 0 ? classCount : 0), 1);
    printed_ = shown_;
}

TargetClassChoice ChartClassChoice::ForDialog() const {
    TargetClassChoice choice(static_cast<int>(shown_.size()));
    choice.flags = shown_;
    choice.startMonth = firstMonth_;
    choice.endMonth = lastMonth_;
    return choice;
}

void ChartClassChoice::AcceptShown(const TargetClassChoice& choice) {
    // A class the dialog did not list keeps showing rather than vanishing.
    for (std::size_t n = 0; n < shown_.size(); ++n)
        shown_[n] = n < choice.flags.size() ? (choice.flags[n] == 1 ? 1 : 0) : 1;
    printed_ = shown_;
}

void ChartClassChoice::AcceptPrint(const TargetClassChoice& choice) {
    // This sets the shown flags too, so a choice made before printing also changes the chart.
    AcceptShown(choice);
    firstMonth_ = choice.startMonth;
    lastMonth_ = choice.endMonth;
}

std::vector<int> ChartClassChoice::Flagged(const std::vector<int>& flags) {
    std::vector<int> picked;
    for (std::size_t n = 0; n < flags.size(); ++n)
        if (flags[n] == 1) picked.push_back(static_cast<int>(n));
    return picked;
}

}  // namespace kvr
