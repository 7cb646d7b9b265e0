#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "construction/penalty.h"
#include "construction/penalty_checks.h"
#include "construction/piece_facts.h"
#include "construction/piece_shape.h"
#include "construction/push_out.h"
#include "construction/rescore.h"
#include "construction/timetable_files.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/grids.h"
#include "data/settings.h"
#include "data/subject_rec.h"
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

// The penalty of every piece at every cell of the sample's board, in both
// modes, with its violation bits, its inter-subject condition and the
// periods of its first class's day that hold its subject or its area.
constexpr std::size_t kAnswersPerCell = 7;
std::vector<int> Penalties() {
    std::vector<int> out;
    for (int piece = 1; piece <= g_pieceCount; ++piece) {
        if (!IsPieceHead(piece)) continue;
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                for (int mode = 1; mode <= 2; ++mode) {
                    out.push_back(ComputePenalty(piece, day, period, mode, 0));
                    out.push_back(g_violationFlags);
                }
                out.push_back(CheckSubjectPairCondition(piece, day, period));
                out.push_back(FindSameSubjectPiece(piece, day, period));
                out.push_back(FindSameAreaPiece(piece, day, period));
            }
        }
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

// On the sample's own timetable, with inter-subject conditions between its
// first subjects' names, a run's table changes no penalty, bit or condition.
TEST_P(PieceFactsTest, ScoresEveryCellAsTheTablesDo) {
    const std::filesystem::path sample = std::filesystem::path(KVR_SAMPLES_DIR) / GetParam();
    LoadDataSet(sample.string() + "/");
    for (int row = 1; row + 1 <= g_subjectCount && row <= 40; ++row) {
        AddPairCondition(row % 2 + 1, std::string(CodeText(g_subjects[row - 1].subjectNameCode)),
                         std::string(CodeText(g_subjects[row].subjectNameCode)));
    }
    Build();
    ASSERT_EQ(ReadTimetableFile(sample.string() + "/", kWorkTimetableName, 0), 0);
    RelinkAndRescoreBoard();
    const std::vector<int> read = Penalties();
    int fired = 0, sameSubject = 0, sameArea = 0;
    for (std::size_t i = 0; i < read.size(); i += kAnswersPerCell) {
        fired += read[i + 4] != 0 ? 1 : 0;
        sameSubject += read[i + 5] != 0 ? 1 : 0;
        sameArea += read[i + 6] != 0 ? 1 : 0;
    }
    EXPECT_GT(fired, 0);
    EXPECT_GT(sameSubject, 0);
    EXPECT_GT(sameArea, 0);
    const HeldPieceFacts facts;
    EXPECT_EQ(Penalties(), read);
}

INSTANTIATE_TEST_SUITE_P(Samples, PieceFactsTest, test::SampleDataSets(), test::SampleTestName);

}  // namespace
}  // namespace kvr
