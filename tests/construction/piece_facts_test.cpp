#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "construction/penalty_checks.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/tables.h"
#include "engine_fixture.h"
#include "sample_params.h"

namespace kvr {
namespace {

// Everything the askers say of a row of the piece table (heads, their
// further class rows and numbers past the table), in one list.
std::vector<int> Answers(int piece) {
    std::vector<int> out = {PieceLength(piece),    PieceSubjectRow(piece), PieceHours(piece),
                            PieceAttribute(piece), FirstPieceClass(piece), LastPieceClass(piece)};
    for (int k = 0; k <= 6; ++k) out.push_back(PieceClassAt(piece, k));
    for (int k = 0; k <= 6; ++k) {
        int teacher = -7, room = -7;
        out.push_back(PieceTeacherAt(k, piece, &teacher));
        out.push_back(teacher);
        out.push_back(PieceRoomAt(k, piece, &room));
        out.push_back(room);
    }
    return out;
}

// A run's table answers every asker as the tables do, for each sample's
// pieces and teachers' days, and is let go with its run.
class PieceFactsTest : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PieceFactsTest, AnswersAsTheTablesDo) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    Build();
    std::vector<std::vector<int>> read;
    for (int piece = -1; piece <= g_pieceCount + 2; ++piece) read.push_back(Answers(piece));
    {
        const HeldPieceFacts facts;
        const HeldPieceFacts inner;
        ASSERT_NE(piece_detail::HeldFacts(1), nullptr);
        for (int piece = -1; piece <= g_pieceCount + 2; ++piece) {
            EXPECT_EQ(Answers(piece), read[piece + 1]) << "piece " << piece;
        }
        for (int teacher = 1; teacher <= g_teacherCount; ++teacher) {
            for (int day = 1; day <= g_daysPerCycle; ++day) {
                std::uint32_t held = 0;
                ASSERT_TRUE(HeldTeacherDayLessons(teacher, day, &held));
                EXPECT_EQ(held, TeacherDayLessonMarks(teacher, day, g_periodsPerDay));
            }
        }
        std::uint32_t none = 0;
        EXPECT_FALSE(HeldTeacherDayLessons(g_teacherCount + 1, 1, &none));
    }
    EXPECT_EQ(piece_detail::HeldFacts(1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Samples, PieceFactsTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
