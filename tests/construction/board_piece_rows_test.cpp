// The manual board list's rows in a variable two-week cycle: each shown
// week gives its own units and the copies of it still to place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "construction/board_piece_rows.h"
#include "construction/manual_board.h"
#include "construction/piece_lists.h"
#include "data/settings.h"
#include "engine_fixture.h"
#include "two_week_sample.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

class TwoWeekRowsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = fs::temp_directory_path() / ("kvr-two-week-rows-" + std::to_string(getpid()));
        test::CopyTwoWeekSample(folder_);
        LoadDataSet(folder_.string() + "/");
        Build();
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(folder_);
    }
    // The rows of class 1's list by subject, as the board shows the week
    // whose first grid day is gridDay.
    static std::map<std::string, std::array<std::string, kBoardPieceColumns>> Rows(int gridDay) {
        std::map<std::string, std::array<std::string, kBoardPieceColumns>> rows;
        CollectClassPieces(1, 2);
        for (int piece : g_pieceLists[2].pieces) {
            const auto row = BoardPieceRow(piece, true, gridDay);
            rows[row[0]] = row;
        }
        return rows;
    }
    static int PieceOf(const std::string& subject) {
        CollectClassPieces(1, 2);
        for (int piece : g_pieceLists[2].pieces)
            if (BoardPieceRow(piece, true, 1)[0] == subject) return piece;
        return 0;
    }
    fs::path folder_;
};

TEST_F(TwoWeekRowsTest, EachWeekShowsItsOwnUnitsAndCopiesLeft) {
    ASSERT_EQ(g_weekMode, 3);
    ASSERT_EQ(g_firstWeekDays, 5);
    ASSERT_EQ(g_daysPerCycle, 10);
    const int secondWeek = g_firstWeekDays + 1;
    const struct {
        const char* subject;
        std::string firstWeek, secondWeek;  // units = copies, none placed yet
    } cases[] = {
        {"国語", "4", "5"},
        {"数学", "4", "3"},
        {"社会", "3", "3"},
    };
    const auto first = Rows(1), second = Rows(secondWeek);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        ASSERT_EQ(first.count(c.subject), 1U);
        ASSERT_EQ(second.count(c.subject), 1U);
        const auto& one = first.at(c.subject);
        const auto& two = second.at(c.subject);
        EXPECT_EQ(one[4], c.firstWeek);
        EXPECT_EQ(one[5], c.firstWeek);
        EXPECT_EQ(two[4], c.secondWeek);
        EXPECT_EQ(two[5], c.secondWeek);
        EXPECT_EQ(two[1], one[1]) << "the teachers whatever the week";
        EXPECT_EQ(two[3], "1");
    }

    // A copy put into the second week counts there only.
    const int japanese = PieceOf("国語");
    ASSERT_GT(japanese, 0);
    ManualBoard board;
    board.SetEntity(1);
    board.SetShownWeek(1);
    ASSERT_EQ(board.Place(japanese, 0, 1, 1), 1);
    EXPECT_EQ(BoardPieceRow(japanese, true, secondWeek)[5], "4");
    EXPECT_EQ(BoardPieceRow(japanese, true, secondWeek)[4], "5");
    EXPECT_EQ(BoardPieceRow(japanese, true, 1)[5], "4");
}

}  // namespace
}  // namespace kvr
