#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/class_cell_members.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/piece_links.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "sample_params.h"

namespace kvr {
namespace {

// The first class's piece at the cell that names the member, found by
// walking every class.
int Scan(int day, int period, int member, bool room) {
    for (int cls = 1; cls <= g_classCount; ++cls) {
        const int piece = GetClassCellPiece(cls, day, period);
        int value = 0;
        for (int k = 1; piece != 0 && (room ? GetPieceRoom(k, piece, &value)
                                            : GetPieceTeacher(k, piece, &value)) != -1;
             ++k) {
            if (value == member) return piece;
        }
    }
    return 0;
}

// Pieces put on, moved between and taken off the cells of the sample's
// board, some cells asked about between the writes and some not: every
// answer of the index is the walk's.
class ClassCellMembersTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void LoadSampleBoard() {
        const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
        ASSERT_NO_FATAL_FAILURE(LoadBoard(sample.string() + "/"));
        checkAtEnd_ = false;  // the class cells are written without their bookings
    }

    int Next(int bound) {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<int>((seed_ >> 16) % static_cast<unsigned>(bound));
    }

    // Writes random cells of the classes counted now; returns how many
    // times every teacher and room was asked about and answered as the walk.
    int WriteAndAsk(int steps) {
        int checked = 0;
        for (int step = 0; step < steps; ++step) {
            const int cls = Next(g_classCount) + 1;
            const int day = Next(g_daysPerCycle) + 1;
            const int period = Next(g_periodsPerDay) + 1;
            // Another class's piece of the same time, or none.
            const int from = Next(g_classCount) + 1;
            const int piece = Next(3) == 0 ? 0 : GetClassCellPiece(from, day, period);
            SetClassCell(cls, day, period, piece, 0, -1);
            if (Next(4) != 0) continue;
            const int askDay = Next(g_daysPerCycle) + 1;
            const int askPeriod = Next(g_periodsPerDay) + 1;
            for (int teacher = 1; teacher <= g_teacherCount; ++teacher) {
                EXPECT_EQ(FirstClassPieceNamingTeacher(askDay, askPeriod, teacher),
                          Scan(askDay, askPeriod, teacher, false))
                    << "step " << step << " teacher " << teacher;
            }
            for (int room = 1; room <= g_roomCount; ++room) {
                EXPECT_EQ(FirstClassPieceNamingRoom(askDay, askPeriod, room),
                          Scan(askDay, askPeriod, room, true))
                    << "step " << step << " room " << room;
            }
            if (HasFailure()) return checked;
            ++checked;
        }
        return checked;
    }

    unsigned seed_ = 12345;
};

TEST_P(ClassCellMembersTest, AnswersAsAWalkOverTheClasses) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleBoard());
    EXPECT_GT(WriteAndAsk(4000), 500);
}

// The classes counted change between the writes and change back, the index
// never told: the cells written meanwhile leave every answer the walk's.
TEST_P(ClassCellMembersTest, AnswersAsAWalkWhenTheClassCountChanges) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleBoard());
    const int classes = g_classCount;
    ASSERT_GT(classes, 1);
    int checked = 0;
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        g_classCount = round % 2 == 1 ? classes - 1 : classes;
        checked += WriteAndAsk(400);
    }
    g_classCount = classes;
    EXPECT_GT(checked, 200);
}

INSTANTIATE_TEST_SUITE_P(Samples, ClassCellMembersTest, test::SampleDataSets(),
                         test::SampleTestName);

}  // namespace
}  // namespace kvr
