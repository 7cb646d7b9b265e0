// A delete of piece, class, teacher or room rows leaves the board true when
// it returns: every placement the teacher made stands where it stood and
// names the same piece, the deleted pieces are gone, and what holds pieces
// by their rows besides the grids (the compare grids, the swap board's
// holding area and history) follows. The expected cells are the cells of
// before the delete, by piece code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "board_cells.h"
#include "construction/auto_create.h"
#include "construction/board_state.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/swap_board.h"
#include "construction/timetable_files.h"
#include "construction/timetable_snapshot.h"
#include "data/data_paths.h"
#include "data/deletion_cascade.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "data/teachers.h"
#include "display/timetable_compare.h"
#include "engine_fixture.h"
#include "exam/free_teachers.h"
#include "sample_params.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// The cells of before, less those of the deleted pieces and of the deleted
// entity (code, "" for none).
PlacedCells Without(PlacedCells cells, const std::set<std::string>& pieces,
                    const std::string& entity) {
    std::erase_if(cells, [&](const auto& cell) {
        return pieces.count(cell.second) != 0 || std::get<0>(cell.first) == entity;
    });
    return cells;
}

int TeacherWithPlacedLessons(int from) {
    for (int t = from; t <= g_teacherCount; ++t) {
        for (int d = 1; d <= g_daysPerCycle; ++d) {
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                if (GetTeacherCellPiece(t, d, p) > 0) return t;
            }
        }
    }
    return 0;
}

int RoomWithPlacedLessons() {
    for (int r = g_roomCount / 3 + 1; r <= g_roomCount; ++r) {
        for (int d = 1; d <= g_daysPerCycle; ++d) {
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                if (GetRoomCellCount(r, d, p) > 0) return r;
            }
        }
    }
    return 0;
}

// A placed one-class regular piece from a third of the table on, so that
// rows after it move.
int PlacedPiece(const PlacedCells& board) {
    for (int piece = g_pieceCount / 3; piece <= g_pieceCount; ++piece) {
        if (!IsPieceHead(piece) || PieceKind(piece) != 1) continue;
        for (const auto& cell : board) {
            if (cell.second == PieceCodeOf(piece)) return piece;
        }
    }
    return 0;
}

std::string KeptCodeText(const char* code) {
    return Trimmed(std::string(code, 10));
}

class KeptPlacementsTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        work_ = fs::temp_directory_path() /
                ("kvr_kept_placements_" + std::string(GetParam()) + "_" + std::to_string(getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(work_);
    }

    // The sample's timetable on the board as a construction screen leaves
    // it, its work copy in the data set's root; then the teacher's work not
    // handed on to the work copy: a lesson taken off.
    void LoadSampleWithWork() {
        const fs::path sample = fs::path(KVR_SAMPLES_DIR) / GetParam();
        LoadBoard(sample.string() + "/");
        fs::copy_file(sample / "TEMP9999.KVR", work_ / "TEMP9999.KVR",
                      fs::copy_options::overwrite_existing);
        g_dataSetDir = work_.string() + "/";
        g_baseDir = g_dataSetDir;
        g_tempTimetableSaved = 1;
        g_rebuildNeeded = 0;
        bool taken = false;
        for (int cls = 1; cls <= g_classCount && !taken; ++cls)
            taken = TakePlacedPieceAt(cls, 1, 1);
        ASSERT_TRUE(taken);
    }

    // The board after a delete equals the board a fresh build from the
    // tables gives with the same placements: grids, counts, copies and
    // statistics; the end-of-test check then recounts it.
    void ExpectBuiltWhole() {
        const std::vector<int> board = BoardSnapshot();
        RememberCopiesOfTheTables();
        EXPECT_TRUE(BoardSnapshot() == board);
    }

    fs::path work_;
};

// Right after the delete, with no screen entered, every class, teacher and
// room cell names the piece it named before, or nothing for a deleted one.
TEST_P(KeptPlacementsTest, EveryGridNamesEachPieceByWhatItIsRightAfterADelete) {
    struct Case {
        const char* name;
        // Deletes as the master screens do; the deleted entity's code, or
        // "" for a piece.
        std::function<std::string(const PlacedCells&)> remove;
    };
    const Case cases[] = {
        {"piece",
         [](const PlacedCells& board) {
             const int piece = PlacedPiece(board);
             EXPECT_GT(piece, 0);
             EXPECT_EQ(DeletePiece(piece), 0);
             return std::string();
         }},
        {"teacher",
         [](const PlacedCells&) {
             const int teacher = TeacherWithPlacedLessons(g_teacherCount / 3 + 1);
             EXPECT_GT(teacher, 0);
             const std::string code = KeptCodeText(g_teachers[teacher - 1].code);
             EXPECT_EQ(DeleteTeacherWithRefs(teacher), 0);
             return code;
         }},
        {"class",
         [](const PlacedCells&) {
             const int cls = g_classCount / 2;
             const std::string code = KeptCodeText(g_classes[cls - 1].code);
             EXPECT_EQ(DeleteClassWithRefs(cls), 0);
             return code;
         }},
        {"room",
         [](const PlacedCells&) {
             const int room = RoomWithPlacedLessons();
             EXPECT_GT(room, 0);
             const std::string code = KeptCodeText(g_rooms[room - 1].code);
             EXPECT_EQ(DeleteRoomWithRefs(room), 0);
             return code;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(LoadSampleWithWork());
        const PlacedCells classes = BoardCells();
        const PlacedCells teachers = TeacherCells();
        const PlacedCells rooms = RoomCells();
        const std::set<std::string> piecesBefore = PieceCodes();
        const std::string entity = c.remove(classes);
        const std::set<std::string> deleted = Minus(piecesBefore, PieceCodes());
        if (entity.empty() || entity[0] == 'C' || entity[0] == 'T') {
            ASSERT_FALSE(deleted.empty());
        }

        EXPECT_TRUE(BoardCells() == Without(classes, deleted, entity));
        // A teacher or room cell shows one of the pieces standing there:
        // one that stood alone shows it still, none shows a deleted piece.
        for (const auto& [shown, before] :
             {std::pair{TeacherCells(), teachers}, std::pair{RoomCells(), rooms}}) {
            for (const auto& [cell, piece] : shown) {
                EXPECT_EQ(deleted.count(piece), 0u) << std::get<0>(cell);
                EXPECT_NE(std::get<0>(cell), entity);
            }
            for (const auto& [cell, piece] : Without(before, deleted, entity)) {
                EXPECT_EQ(shown.count(cell), 1u)
                    << std::get<0>(cell) << " " << std::get<1>(cell) << " " << std::get<2>(cell);
            }
        }
        ExpectBuiltWhole();
    }
}

// What a board holds and has not handed on is written, by what each piece
// is: the work copy (older than the board) is not read back.
TEST_P(KeptPlacementsTest, TheWritesAfterADeleteHoldTheBoardsWork) {
    struct Case {
        const char* name;
        std::function<int(const fs::path&)> write;
        const char* file;
        int headLines;
    };
    const Case cases[] = {
        {"save", [](const fs::path& w) { return WriteTimetableFile(w.string() + "/", "SAVED", 0); },
         "SAVED.KVR", 1},
        {"snapshot",
         [](const fs::path& w) {
             return WriteTimetableSaveFile(-1, 1, (w / "ST_TEMP.$$$").string(), 0);
         },
         "ST_TEMP.$$$", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(LoadSampleWithWork());
        const PlacedCells board = BoardCells();
        const int victim = PlacedPiece(board);
        ASSERT_GT(victim, 0);
        const std::string code = PieceCodeOf(victim);
        ASSERT_EQ(DeletePiece(victim), 0);
        ASSERT_EQ(c.write(work_), 0);
        const PlacedCells expected = Without(board, {code}, "");
        EXPECT_TRUE(ReadCells((work_ / c.file).string(), c.headLines) == expected);
        EXPECT_TRUE(BoardCells() == expected);
        ExpectBuiltWhole();
    }
}

// The console after 自動作成: the run's timetable, not the one before it,
// is what a delete leaves and a save writes.
TEST_P(KeptPlacementsTest, AnAutomaticRunSurvivesADeleteMadeWhileTheConsoleIsOpen) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleWithWork());
    // Day 2 emptied, then placed again by the run.
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int period = 1; period <= g_periodsPerDay; ++period) TakePlacedPieceAt(cls, 2, period);
    }
    const PlacedCells emptied = BoardCells();
    // The console's own choice, whatever an earlier test left.
    g_autoCreateOption = 1;
    ASSERT_EQ(RunAutoCreate(0), 0);
    const PlacedCells run = BoardCells();
    ASSERT_GT(run.size(), emptied.size());
    const int victim = PlacedPiece(run);
    ASSERT_GT(victim, 0);
    const std::string code = PieceCodeOf(victim);
    ASSERT_EQ(DeletePiece(victim), 0);
    const PlacedCells expected = Without(run, {code}, "");
    EXPECT_TRUE(BoardCells() == expected);
    ASSERT_EQ(WriteTimetableFile(work_.string() + "/", "SAVED", 0), 0);
    EXPECT_TRUE(ReadCells((work_ / "SAVED.KVR").string(), 1) == expected);
    ExpectBuiltWhole();
}

// A compared timetable shows each cell by what it is after a delete: the
// cells that agree with the board stay agreeing.
TEST_P(KeptPlacementsTest, TheComparedTimetableFollowsADelete) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleWithWork());
    fs::copy_file(fs::path(KVR_SAMPLES_DIR) / GetParam() / "TEMP9999.KVR", work_ / "CMP.KVR");
    ASSERT_EQ(LoadComparedTimetable("CMP", ""), CompareLoad::kLoaded);
    const PlacedCells compared = CompareClassCells();
    const int victim = PlacedPiece(compared);
    ASSERT_GT(victim, 0);
    const std::string code = PieceCodeOf(victim);
    const int cls = g_classCount / 2;
    const std::string classCode = KeptCodeText(g_classes[cls - 1].code);
    ASSERT_EQ(DeletePiece(victim), 0);
    const PlacedCells afterPiece = Without(compared, {code}, "");
    EXPECT_TRUE(CompareClassCells() == afterPiece);
    const std::set<std::string> before = PieceCodes();
    ASSERT_EQ(DeleteClassWithRefs(cls), 0);
    const std::set<std::string> deleted = Minus(before, PieceCodes());
    EXPECT_TRUE(CompareClassCells() == Without(afterPiece, deleted, classCode));
    // Where the board kept the compared timetable's piece, the two agree
    // by row as well.
    for (int c = 1; c <= g_classCount; ++c) {
        for (int d = 1; d <= g_daysPerCycle; ++d) {
            for (int p = 1; p <= g_periodsPerDay; ++p) {
                const int compare = g_compareClassGrid[GridIndex(c, d, p) - 1];
                const int board = GetClassCellPiece(c, d, p);
                if (board > 0 && compare > 0 && PieceCodeOf(board) == PieceCodeOf(compare)) {
                    EXPECT_EQ(board, compare);
                }
            }
        }
    }
    ExpectBuiltWhole();
}

// The swap board's holding area and history name pieces by their rows: a
// delete made elsewhere while the board is open leaves the piece held aside
// and the move that can be undone as they were, by what they are.
TEST_P(KeptPlacementsTest, TheSwapBoardsHeldPiecesAndHistoryFollowADelete) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleWithWork());
    SwapBoard board;
    // A piece of the last class held aside, one of the class before it moved.
    const int last = g_classCount;
    int heldDay = 0, movedDay = 0, emptyDay = 0, emptyPeriod = 0;
    for (int d = 1; d <= board.DaysShown(); ++d) {
        if (heldDay == 0 && board.PieceAt(last, d, 3) != 0) heldDay = d;
        if (movedDay == 0 && board.PieceAt(last - 1, d, 3) != 0) movedDay = d;
        for (int p = 1; p <= g_periodsPerDay && emptyDay == 0; ++p) {
            if (board.PieceAt(last - 1, d, p) == 0 && GetClassCellState(last - 1, d, p) == 0) {
                emptyDay = d;
                emptyPeriod = p;
            }
        }
    }
    ASSERT_GT(heldDay, 0);
    const std::string held = PieceCodeOf(board.PieceAt(last, heldDay, 3));
    ASSERT_EQ(board.DropGridOnPlace(last, heldDay, 3, 0), 1);
    ASSERT_GT(movedDay, 0);
    const int movedPiece = board.PieceAt(last - 1, movedDay, 3);
    const std::string moved = PieceCodeOf(movedPiece);
    if (emptyDay > 0 && PieceLength(movedPiece) == 1) {
        host_.answers.assign(3, true);
        board.DropGridOnGrid(last - 1, movedDay, 3, last - 1, emptyDay, emptyPeriod);
    }
    const int steps = board.history().count();
    const PlacedCells afterMoves = BoardCells();

    // A piece of the first class, whose rows stand before both.
    int victim = 0;
    for (int d = 1; d <= g_daysPerCycle && victim == 0; ++d) {
        const int piece = GetClassCellPiece(1, d, 1);
        if (piece > 0 && PieceKind(piece) == 1) victim = piece;
    }
    ASSERT_GT(victim, 0);
    const std::string code = PieceCodeOf(victim);
    ASSERT_NE(code, held);
    ASSERT_NE(code, moved);
    ASSERT_EQ(DeletePiece(victim), 0);

    ASSERT_GT(board.place(0), 0);
    EXPECT_EQ(PieceCodeOf(board.place(0)), held);
    EXPECT_EQ(board.history().count(), steps);
    EXPECT_TRUE(BoardCells() == Without(afterMoves, {code}, ""));
    ExpectBuiltWhole();
    // Undone whole, the board is the board of before the moves less the
    // deleted piece.
    while (board.history().CanUndo()) ASSERT_EQ(board.Undo(), 1);
    EXPECT_EQ(board.place(0), 0);
    EXPECT_EQ(board.hand(), 0);
    PlacedCells undone = BoardCells();
    const auto at = [&](int cls, int day) {
        return undone[std::tuple(KeptCodeText(g_classes[cls - 1].code), day, 3)];
    };
    EXPECT_EQ(at(last, heldDay), held);
    EXPECT_EQ(at(last - 1, movedDay), moved);
    // An undo puts each piece back with the state it had, unscored.
    checkStatsAtEnd_ = false;
}

INSTANTIATE_TEST_SUITE_P(Samples, KeptPlacementsTest, test::SampleDataSets(), test::SampleTestName);

// The supervision search after a teacher delete: the co-teacher of the
// deleted teacher's lessons is free there again at once.
class SupervisionAfterDeleteTest : public EngineTest {};

TEST_F(SupervisionAfterDeleteTest, TheCoTeacherOfADeletedTeachersLessonIsFreeAtOnce) {
    AddSmallSchool();
    AddSubject("L000000001", "L000000001", "S999999999", {{"T000000001", ""}, {"T000000002", ""}});
    AddSubject("L000000002", "L000000002", "S999999999", {{"T000000002", ""}});
    const int together = AddPiece("P000000001", "L000000001", {"C000000001"});
    const int alone = AddPiece("P000000002", "L000000002", {"C000000002"});
    Build();
    ASSERT_EQ(PutPiece(together, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(alone, 1, 2, 0, 0), 0);
    const auto freeAt = [](int period) {
        std::set<std::string> free;
        for (int t : exam::BuildFreeTeacherList(1, period, exam::kByCode))
            free.insert(KeptCodeText(g_teachers[t].code));
        return free;
    };
    ASSERT_EQ(freeAt(1).count("T000000002"), 0u);

    ASSERT_EQ(DeleteTeacherWithRefs(FindTeacherByCode("T000000001")), 0);
    EXPECT_EQ(freeAt(1).count("T000000002"), 1u);
    EXPECT_EQ(freeAt(2).count("T000000002"), 0u);
    EXPECT_EQ(GetTeacherCellPiece(FindTeacherByCode("T000000002"), 1, 2),
              FindPieceByCode("P000000002"));
    RememberCopiesOfTheTables();
}

}  // namespace
}  // namespace kvr
