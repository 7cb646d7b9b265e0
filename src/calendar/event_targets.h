// The rows of the event target dialog: the grades or the classes with a
// flag each, taken from an event's masks and given back to them. A row the
// masks cannot hold is refused rather than shifted out of range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

enum EventTargetMode { kTargetRowsGrades = 0, kTargetRowsClasses = 1 };

struct EventTargetRows {
    int mode = kTargetRowsGrades;
    std::vector<std::string> names;  // 10-byte names
    std::vector<int> flags;          // 1 chosen

    // The grade or class table's rows, flagged from the masks.
    void Fill(int targetMode, std::int32_t gradeMask, const std::uint32_t classMasks[2]);
    // Toggles a row; false, and the flag unchanged, for a row past what the
    // masks hold.
    bool Toggle(int row);
    // The masks of the flagged rows.
    void Masks(std::int32_t* gradeMask, std::uint32_t classMasks[2]) const;
    // How many rows a mask can hold in the mode.
    int RowLimit() const;
};

}  // namespace kvr
