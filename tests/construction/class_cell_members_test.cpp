#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "construction/rescore.h"
#include "construction/timetable_files.h"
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
class ClassCellMembersTest : public EngineTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ClassCellMembersTest, AnswersAsAWalkOverTheClasses) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    Build();
    ASSERT_EQ(ReadTimetableFile(sample.string() + "/", kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    checkAtEnd_ = false;  // the class cells are written without their bookings
    unsigned seed = 12345;
    auto next = [&](int bound) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(bound));
    };
    int checked = 0;
    for (int step = 0; step < 4000; ++step) {
        const int cls = next(g_classCount) + 1;
        const int day = next(g_daysPerCycle) + 1;
        const int period = next(g_periodsPerDay) + 1;
        // Another class's piece of the same time, or none.
        const int from = next(g_classCount) + 1;
        const int piece = next(3) == 0 ? 0 : GetClassCellPiece(from, day, period);
        SetClassCell(cls, day, period, piece, 0, -1);
        if (next(4) != 0) continue;
        const int askDay = next(g_daysPerCycle) + 1;
        const int askPeriod = next(g_periodsPerDay) + 1;
        for (int teacher = 1; teacher <= g_teacherCount; ++teacher) {
            ASSERT_EQ(FirstClassPieceNamingTeacher(askDay, askPeriod, teacher),
                      Scan(askDay, askPeriod, teacher, false))
                << "step " << step << " teacher " << teacher;
        }
        for (int room = 1; room <= g_roomCount; ++room) {
            ASSERT_EQ(FirstClassPieceNamingRoom(askDay, askPeriod, room),
                      Scan(askDay, askPeriod, room, true))
                << "step " << step << " room " << room;
        }
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

INSTANTIATE_TEST_SUITE_P(Samples, ClassCellMembersTest, test::SampleDataSets(),
                         test::SampleTestName);

}  // namespace
}  // namespace kvr
