// The manual board list's column widths against the room the list has.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "construction/board_piece_rows.h"

namespace kvr {
namespace {

TEST(BoardPieceColumnWidths, KeepTheirWidthsWhereTheyFitAndShareANarrowerList) {
    using Widths = std::array<int, kBoardPieceColumns>;
    // These add up to 490, the smallest room at which no column shrinks.
    const Widths full{150, 100, 100, 50, 50, 40};
    // A narrower room scales each width by room / 490 and drops the fraction: at 400, 150 gives
    // 122 and 100 gives 81, and the six add up to 396. No room, or less than none, gives zeros.
    const struct {
        int room;
        Widths expected;
    } cases[] = {
        {600, full},
        {490, full},
        {245, {75, 50, 50, 25, 25, 20}},
        {400, {122, 81, 81, 40, 40, 32}},
        {0, {0, 0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const Widths widths = BoardPieceColumnWidths(c.room);
        EXPECT_EQ(widths, c.expected);
        EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), std::max(c.room, 490));
    }
}

}  // namespace
}  // namespace kvr
