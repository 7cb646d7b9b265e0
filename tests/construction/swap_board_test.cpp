#include "construction/swap_board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "construction/engine_settings.h"
#include "construction/partner_placement.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

int CountQuestions(const RecordingHost& host) {
    int n = 0;
    for (const auto& shown : host.shown) n += shown.kind == RecordingHost::Shown::Kind::kQuestion;
    return n;
}

std::vector<int> Places(const SwapBoard& board) {
    std::vector<int> places;
    for (int i = 0; i < SwapBoard::kHoldingSlots; ++i) places.push_back(board.place(i));
    return places;
}

// The junior-high sample with its timetable on the board, a few pieces
// confirmed: random runs of the board's actions are taken back to the start
// byte for byte and done again.
class SwapBoardSampleTest : public EngineTest, public ::testing::WithParamInterface<int> {
  protected:
    void LoadJuniorHigh() {
        const std::string folder =
            (std::filesystem::path(KVR_SAMPLES_DIR) / "junior-high").string() + "/";
        FreeDataModel();
        SetDefaultNames();
        ResetConditionSettings();
        BindConditionSettings();
        g_dataSetDir = g_baseDir = g_spanDir = folder;
        ASSERT_EQ(LoadMasterData(1), 0);
        ASSERT_EQ(AllocDataModel(), 0);
        for (int n = 2; n <= 20; ++n) {
            const int result = LoadMasterData(n);
            ASSERT_TRUE(result == 0 || result == 1) << "load " << n << ": " << result;
        }
        Build();
        ASSERT_EQ(ReadTimetableFile(folder, kWorkTimetableName, 0), 0);
        RelinkAndRescoreBoard();
        // Some confirmed pieces, which must come back confirmed.
        int confirmed = 0;
        for (int c = 1; c <= g_classCount && confirmed < 12; c += 2) {
            for (int d = 1; d <= g_daysPerCycle && confirmed < 12; d += 2) {
                if (GetClassCellPiece(c, d, 2) > 0 && GetClassCellState(c, d, 2) != -1)
                    confirmed += TogglePieceConfirmed(c, d, 2);
            }
        }
        ASSERT_GT(confirmed, 0);
        RescoreBoard();
    }

    int Rows(const SwapBoard& board) const {
        return board.mode() == SwapBoard::kClassMode ? g_classCount : g_teacherCount;
    }
    int Days() const { return g_weekMode < 2 ? g_daysPerCycle : g_firstWeekDays; }

    // A random cell, holding a piece when asked.
    bool RandomCell(CRandom& random, const SwapBoard& board, bool occupied, int* row, int* day,
                    int* period) {
        for (int tries = 0; tries < 200; ++tries) {
            *row = random.Next() % Rows(board) + 1;
            *day = random.Next() % Days() + 1;
            *period = random.Next() % g_periodsPerDay + 1;
            if (!occupied || board.PieceAt(*row, *day, *period) != 0) return true;
        }
        return false;
    }

    int RandomPlace(CRandom& random, const SwapBoard& board, bool occupied) {
        for (int tries = 0; tries < 40; ++tries) {
            const int place = random.Next() % SwapBoard::kHoldingSlots;
            if (!occupied || board.place(place) != 0) return place;
        }
        return random.Next() % SwapBoard::kHoldingSlots;
    }

    void RandomAction(CRandom& random, SwapBoard& board) {
        host_.answers.clear();
        for (int i = 0; i < 3; ++i) host_.answers.push_back(random.Next() % 5 != 0);
        int row = 0, day = 0, period = 0, targetRow = 0, targetDay = 0, targetPeriod = 0;
        switch (random.Next() % 8) {
            case 0:
                if (RandomCell(random, board, true, &row, &day, &period))
                    board.DropGridOnPlace(row, day, period, RandomPlace(random, board, false));
                break;
            case 1:
            case 2:
            case 3:
                if (RandomCell(random, board, true, &row, &day, &period) &&
                    RandomCell(random, board, false, &targetRow, &targetDay, &targetPeriod)) {
                    // Most drops stay in the picked row, where the piece belongs.
                    if (random.Next() % 4 != 0) targetRow = row;
                    board.DropGridOnGrid(row, day, period, targetRow, targetDay, targetPeriod);
                }
                break;
            case 4:
                if (RandomCell(random, board, false, &targetRow, &targetDay, &targetPeriod)) {
                    const int place = RandomPlace(random, board, true);
                    if (board.place(place) != 0 && random.Next() % 3 != 0) {
                        // Aim at a row the held piece belongs to.
                        for (int r = 1; r <= Rows(board); ++r) {
                            if (board.mode() == SwapBoard::kClassMode
                                    ? FirstPieceClass(board.place(place)) == r
                                    : GetTeacherCellPiece(r, 1, 1) >= 0 &&
                                          random.Next() % Rows(board) == 0) {
                                targetRow = r;
                                break;
                            }
                        }
                    }
                    board.DropPlaceOnGrid(place, targetRow, targetDay, targetPeriod);
                }
                break;
            case 5:
            case 6:
                if (RandomCell(random, board, board.hand() == 0, &row, &day, &period))
                    board.DoubleClickGrid(row, day, period);
                break;
            default:
                board.DoubleClickPlace(RandomPlace(random, board, board.hand() == 0));
                break;
        }
    }
};

TEST_P(SwapBoardSampleTest, RandomRunUndoesToTheStartAndRedoesToTheEnd) {
    LoadJuniorHigh();
    if (HasFatalFailure()) return;
    SwapBoard board;
    board.SetMode(GetParam());
    const std::vector<int> start = BoardSnapshot();

    CRandom random(GetParam() == SwapBoard::kClassMode ? 11 : 29);
    for (int action = 0; action < 160 && !HasFailure(); ++action) {
        RandomAction(random, board);
        SCOPED_TRACE("after action " + std::to_string(action));
        ExpectConsistent();
    }
    ASSERT_FALSE(HasFailure());
    const int steps = board.history().count();
    EXPECT_GT(steps, 60);
    EXPECT_GT(CountQuestions(host_), 0);
    RescoreBoard();
    const std::vector<int> moved = BoardSnapshot();
    const std::vector<int> movedPlaces = Places(board);
    EXPECT_NE(moved, start);

    host_.shown.clear();
    int undone = 0;
    while (board.Undo() != 0 && !HasFailure()) {
        ++undone;
        ExpectConsistent();
    }
    EXPECT_EQ(undone, steps);
    EXPECT_EQ(board.history().cursor(), 0);
    EXPECT_EQ(board.hand(), 0);
    EXPECT_EQ(Places(board), std::vector<int>(SwapBoard::kHoldingSlots, 0));
    RescoreBoard();
    EXPECT_TRUE(BoardSnapshot() == start);

    int redone = 0;
    while (board.Redo() != 0 && !HasFailure()) {
        ++redone;
        ExpectConsistent();
    }
    EXPECT_EQ(redone, steps);
    RescoreBoard();
    EXPECT_TRUE(BoardSnapshot() == moved);
    EXPECT_EQ(Places(board), movedPlaces);
    // Neither walk asked anything or refused a step.
    EXPECT_TRUE(host_.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SwapBoardSampleTest,
                         ::testing::Values(SwapBoard::kClassMode, SwapBoard::kTeacherMode),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SwapBoard::kClassMode ? "Class"
                                                                                    : "Teacher");
                         });

}  // namespace
}  // namespace kvr
