/*
 * Checks the two boards on which a timetable is changed by hand, with their undo history, holding
 * places, colour advice and closing. A move on the swap board passes through a hand, which holds
 * one piece between the grid and a place, and each such passage is one history entry; the manual
 * board places, moves and takes out directly. Grid, marks and remaining copies are global and
 * shared by the boards, while hand, places and history belong to one SwapBoard. The tests
 * therefore compare whole snapshots of the global state, usually after RescoreBoard has brought
 * the marks up to date.
 */
#include "construction/swap_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "construction/board_closing.h"
#include "construction/board_piece_rows.h"
#include "construction/board_state.h"
#include "construction/manual_board.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_shape.h"
#include "construction/placement.h"
#include "construction/rescore.h"
#include "construction/swap_advice.h"
#include "construction/timetable_files.h"
#include "construction/week_cells.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "engine_fixture.h"
#include "labels/engine_settings.h"

namespace kvr {
namespace {

// Counts the questions recorded since host.shown was last cleared, so a test that wants the
// questions of one step must clear the list first.
int CountQuestions(const RecordingHost& host) {
    int n = 0;
    for (const auto& shown : host.shown) n += shown.kind == RecordingHost::Shown::Kind::kQuestion;
    return n;
}

// Copies the holding places in order, with 0 for a free one, so that they can still be compared
// after the board has moved on.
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
    // An ASSERT here leaves this method but not the calling test, so the caller must look at
    // HasFatalFailure before it uses the board.
    void LoadJuniorHigh() {
        const std::string folder =
            (std::filesystem::path(KVR_SAMPLES_DIR) / "junior-high").string() + "/";
        LoadDataSet(folder);
        Build();
        ASSERT_EQ(ReadTimetableFile(folder, kWorkTimetableName, 0), 0);
        RelinkAndRescoreBoard();
        // Some confirmed pieces, which must come back confirmed.
        int confirmed = 0;
        // Walks odd classes and odd days at period 2 until twelve pieces are confirmed. A piece of
        // several classes may already be confirmed through an earlier class; the check for -1
        // keeps the toggle from taking that confirmation off again.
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
    // In week modes 0 and 1 a row covers the whole cycle; from 2 on the random cells stay within
    // the first week's days.
    int Days() const { return g_weekMode < 2 ? g_daysPerCycle : g_firstWeekDays; }

    // A random cell, holding a piece when asked.
    bool RandomCell(CRandom& random, const SwapBoard& board, bool occupied, int* row, int* day,
                    int* period) {
        // The number of tries is bounded so that a nearly empty board cannot hang the test. On
        // false the three values hold the last cell tried, and the callers skip the action.
        for (int tries = 0; tries < 200; ++tries) {
            *row = random.Next() % Rows(board) + 1;
            *day = random.Next() % Days() + 1;
            *period = random.Next() % g_periodsPerDay + 1;
            if (!occupied || board.PieceAt(*row, *day, *period) != 0) return true;
        }
        return false;
    }

    // Unlike RandomCell this always returns a place: after 40 misses it takes one at random, which
    // may be empty even when a piece was asked for.
    int RandomPlace(CRandom& random, const SwapBoard& board, bool occupied) {
        for (int tries = 0; tries < 40; ++tries) {
            const int place = random.Next() % SwapBoard::kHoldingSlots;
            if (!occupied || board.place(place) != 0) return place;
        }
        return random.Next() % SwapBoard::kHoldingSlots;
    }

    // Performs one of eight equally likely choices: three are drags within the grid, two are
    // double clicks on it, and one each is a drop into a place, a drop from a place and a double
    // click on a place. The results are ignored, because a refused action is welcome too; the
    // caller checks that the board is still consistent.
    void RandomAction(CRandom& random, SwapBoard& board) {
        // Old answers are thrown away first, so an action that asked nothing does not pass its
        // answers on. Each of the three new ones is yes in about four cases out of five.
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
                    // The place is checked again because RandomPlace may return an empty one.
                    // About one drop in three keeps the random row, so that refusals for a wrong
                    // row come up as well.
                    if (board.place(place) != 0 && random.Next() % 3 != 0) {
                        // Aim at a row the held piece belongs to.
                        for (int r = 1; r <= Rows(board); ++r) {
                            // In class mode the row of the piece's first class is taken. In
                            // teacher mode a row is taken with a chance of one in Rows, and if
                            // none is, the random row drawn above stays.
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
                // With an empty hand the click must hit a piece to pick up; with a full hand any
                // cell will do as the target.
                if (RandomCell(random, board, board.hand() == 0, &row, &day, &period))
                    board.DoubleClickGrid(row, day, period);
                break;
            default:
                board.DoubleClickPlace(RandomPlace(random, board, board.hand() == 0));
                break;
        }
    }
};

// Runs 160 random actions, walks the history back to its start and then forward to its end. The
// seeds are fixed, so a failure can be repeated, and the trace names the action after which it
// appeared. The run must stay within SwapHistory::kLimit entries, since beyond that the oldest
// steps are dropped and undo could no longer reach the start.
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
    // These bounds keep the test from passing on an idle run: enough steps were stored, at least
    // one question came up, and the board really differs from its start.
    EXPECT_GT(steps, 60);
    EXPECT_GT(CountQuestions(host_), 0);
    RescoreBoard();
    const std::vector<int> moved = BoardSnapshot();
    const std::vector<int> movedPlaces = Places(board);
    EXPECT_NE(moved, start);

    // Cleared here so that the last check of the test sees just the messages of the undo and redo
    // walks.
    host_.shown.clear();
    int undone = 0;
    // Undo returns 0 when no step is left, so the loop ends at the start of the history. Each call
    // takes back one entry, which is why the count must equal the entries stored.
    while (board.Undo() != 0 && !HasFailure()) {
        ++undone;
        ExpectConsistent();
    }
    EXPECT_EQ(undone, steps);
    EXPECT_EQ(board.history().cursor(), 0);
    EXPECT_EQ(board.hand(), 0);
    EXPECT_EQ(Places(board), std::vector<int>(SwapBoard::kHoldingSlots, 0));
    RescoreBoard();
    // The vectors are compared inside EXPECT_TRUE, so a failure does not print two very long
    // lists.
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
                             // The returned text becomes part of the test's name, where googletest
                             // accepts letters, digits and underscores.
                             return std::string(info.param == SwapBoard::kClassMode ? "Class"
                                                                                    : "Teacher");
                         });

// Every class cell's state, class by class.
std::vector<int> ClassCellStates() {
    // The order is class, then day, then period, and the undo test below computes its index from
    // it. With 5 days and 6 periods, class 2, day 1, period 1 stands at index 30.
    std::vector<int> states;
    for (int c = 1; c <= g_classCount; ++c)
        for (int d = 1; d <= g_daysPerCycle; ++d)
            for (int p = 1; p <= g_periodsPerDay; ++p) states.push_back(GetClassCellState(c, d, p));
    return states;
}

// A drag within a class's row to a free cell that changes the mark of a
// piece it does not move, in both editions: undone, every mark is as it
// was before the drag; redone, as the drag left it.
class SwapBoardUndoMarksTest : public EngineTest,
                               public ::testing::WithParamInterface<const char*> {};

// Searches the sample for a drag of a one-period piece to another period of the same day that
// changes the mark of some other piece. It leaves that drag standing and tests undo and redo on
// it; other drags are taken back before the search goes on.
TEST_P(SwapBoardUndoMarksTest, AnUndoneDragLeavesTheMarksOfBeforeIt) {
    LoadBoard((std::filesystem::path(KVR_SAMPLES_DIR) / GetParam()).string() + "/");
    // Held by pointer so that a new board, with an empty history, can replace it after each drag
    // that did not fit the search.
    auto owned = std::make_unique<SwapBoard>();
    const std::vector<int> before = ClassCellStates();
    const std::vector<int> snapshot = BoardSnapshot();
    std::vector<int> after;
    // The first such drag of the sample: source and target cells aside,
    // some other cell's mark changes.
    for (int c = 1; c <= g_classCount && after.empty(); ++c)
        for (int d = 1; d <= g_daysPerCycle && after.empty(); ++d)
            for (int p = 1; p <= g_periodsPerDay && after.empty(); ++p) {
                if (owned->PieceAt(c, d, p) <= 0 || PieceLength(owned->PieceAt(c, d, p)) != 1)
                    continue;
                for (int q = 1; q <= g_periodsPerDay && after.empty(); ++q) {
                    if (owned->PieceAt(c, d, q) != 0) continue;
                    if (owned->DropGridOnGrid(c, d, p, c, d, q) == 0) continue;
                    std::vector<int> states = ClassCellStates();
                    bool elsewhere = false;
                    for (int k = 1; k <= g_classCount; ++k)
                        for (int e = 1; e <= g_daysPerCycle; ++e)
                            for (int r = 1; r <= g_periodsPerDay; ++r) {
                                const std::size_t i =
                                    ((k - 1) * g_daysPerCycle + (e - 1)) * g_periodsPerDay + r - 1;
                                // Empty cells do not count, nor do periods p and q of day d in any
                                // class, because the dragged piece may belong to several classes
                                // and then moves in all their rows.
                                const bool moved = GetClassCellPiece(k, e, r) == 0 ||
                                                   (e == d && (r == p || r == q));
                                elsewhere = elsewhere || (!moved && states[i] != before[i] &&
                                                          GetClassCellPiece(k, e, r) > 0);
                            }
                    if (elsewhere) {
                        after = states;
                        break;
                    }
                    // Not this one: back as it was, whatever the undo leaves.
                    while (owned->Undo() != 0) {
                    }
                    // The marks are computed afresh and compared with the first ones, because
                    // before must stay a valid base for the next drag tried.
                    RescoreBoard();
                    ASSERT_EQ(ClassCellStates(), before);
                    owned = std::make_unique<SwapBoard>();
                }
            }
    ASSERT_FALSE(after.empty()) << "no drag of the sample changes another piece's mark";
    const int steps = owned->history().count();
    // One entry for lifting the piece and one for putting it down. The count is exact because the
    // board was new when this drag began.
    ASSERT_EQ(steps, 2);
    // The first undo leaves the piece in the hand, the second puts it back.
    EXPECT_EQ(owned->Undo(), 1);
    EXPECT_NE(owned->hand(), 0);
    EXPECT_EQ(owned->Undo(), 1);
    EXPECT_EQ(owned->hand(), 0);
    // No RescoreBoard comes before this comparison or the one after the redos, so undo and redo
    // must restore the marks themselves.
    EXPECT_EQ(ClassCellStates(), before);
    EXPECT_TRUE(BoardSnapshot() == snapshot);
    EXPECT_EQ(owned->Redo(), 1);
    EXPECT_EQ(owned->Redo(), 1);
    EXPECT_EQ(ClassCellStates(), after);
}

INSTANTIATE_TEST_SUITE_P(Editions, SwapBoardUndoMarksTest,
                         ::testing::Values("junior-high", "high-school"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The first letter is enough to tell the two samples apart. Their
                             // folder names cannot serve as test names because of the hyphen.
                             return std::string(info.param[0] == 'j' ? "JuniorHigh" : "HighSchool");
                         });

// Builds a code of ten characters: SwapCode('C', 7) gives C000000007. The number may have at most
// nine digits, since a longer one would make the unsigned subtraction wrap and the string
// constructor throw.
std::string SwapCode(char prefix, int n) {
    std::string digits = std::to_string(n);
    return prefix + std::string(9 - digits.size(), '0') + digits;
}

int CountNumbered(const RecordingHost& host, int number) {
    int n = 0;
    for (const auto& shown : host.shown)
        n += shown.kind == RecordingHost::Shown::Kind::kNumbered && shown.number == number;
    return n;
}

// Compares the whole text, so a message with anything added before or after it is not counted.
int CountTexts(const RecordingHost& host, const std::string& text) {
    int n = 0;
    for (const auto& shown : host.shown)
        n += shown.kind == RecordingHost::Shown::Kind::kText && shown.text == text;
    return n;
}

// Nineteen classes C1-C19. A_k and B_k are single lessons of class k with
// teacher k + 1: A_k stands at day 1 period 1, B_1 at day 2 period 6 and
// the other B_k at day 2 period 1. D is a two-period lesson of C1 with two
// copies (teacher 1) at day 3 periods 1-4. BIG (teacher 21) takes all
// nineteen classes, TRI (teacher 22) classes 2-4; both wait to be placed.
class SwapBoardTest : public EngineTest {
  protected:
    // With nineteen classes the A pieces fill places 0 to 18, and one more piece fills the holding
    // area, which the forced-move test needs.
    static constexpr int kClasses = 19;

    void SetUp() override {
        EngineTest::SetUp();
        // Room for nineteen classes and their teachers.
        FreeDataModel();
        // The limits are raised between freeing and allocating, so that the new tables are sized
        // by them. The fills below use the same limits for their lengths and therefore have to
        // come after these lines.
        g_maxClasses = 20;
        g_maxTeachers = 24;
        g_maxSubjects = 80;
        ASSERT_EQ(AllocDataModel(), 0);
        g_subjectPairConditionCount = g_courseCount = g_studentCount = 0;
        g_electiveGroupCount = g_electiveGroupClassCount = g_subjectAreaCount = 0;
        std::fill_n(g_teacherAttrGrid, g_cellsPerCycle * g_maxTeachers, 0);
        std::fill_n(g_roomAttrGrid, g_cellsPerCycle * g_maxRooms, 0);
        std::fill_n(g_roomGrid, g_cellsPerCycle * g_maxRooms, 0);
        std::fill_n(g_meetingAttrGrid, g_cellsPerCycle * g_maxMeetings, 0);
        std::fill_n(g_remainingCounts, g_pieceCapacity, 0);
        AddGrade("G000000001");
        for (int k = 1; k <= kClasses; ++k) AddClass(SwapCode('C', k), "G000000001");
        for (int t = 1; t <= 22; ++t) AddTeacher(SwapCode('T', t));
        int subject = 0;
        // Each call makes a new subject with one teacher and returns its code, so no two pieces
        // share a subject. The number of copies is units divided by length: D has 4 units of
        // length 2, so two copies, while the other lessons have 1 of 1 and so a single copy.
        auto lesson = [&](int teacher, int length, int units) {
            ++subject;
            AddSubject(SwapCode('L', subject), SwapCode('L', 100000000 + subject),
                       SwapCode('S', subject), {{SwapCode('T', teacher), ""}}, length, units);
            return SwapCode('L', subject);
        };
        int n = 0;
        // A_k and B_k share teacher k + 1, so the two must never stand in the same period. Teacher
        // 1 is left to D, and teachers 21 and 22, past A_19's teacher 20, are left to BIG and TRI.
        for (int k = 1; k <= kClasses; ++k)
            a_[k] = AddPiece(SwapCode('P', ++n), lesson(k + 1, 1, 1), {SwapCode('C', k)});
        for (int k = 1; k <= kClasses; ++k)
            b_[k] = AddPiece(SwapCode('P', ++n), lesson(k + 1, 1, 1), {SwapCode('C', k)});
        d_ = AddPiece(SwapCode('P', ++n), lesson(1, 2, 4), {SwapCode('C', 1)});
        std::vector<std::string> all;
        for (int k = 1; k <= kClasses; ++k) all.push_back(SwapCode('C', k));
        big_ = AddPiece(SwapCode('P', ++n), lesson(21, 1, 1), all);
        tri_ = AddPiece(SwapCode('P', ++n), lesson(22, 1, 1),
                        {SwapCode('C', 2), SwapCode('C', 3), SwapCode('C', 4)});
        // Build comes after the last piece has been added and before the first one is put on the
        // grid.
        Build();
        for (int k = 1; k <= kClasses; ++k) {
            Put(a_[k], 1, 1);
            // B_1 stands in the last of the six periods, so that D, two periods long, can later be
            // dropped on it and fail to fit.
            Put(b_[k], 2, k == 1 ? 6 : 1);
        }
        Put(d_, 3, 1);
        Put(d_, 3, 3);
        RescoreBoard();
        ExpectConsistent();
    }

    // The placement is evaluated first and its result handed to PutPiece, which returns 0 on
    // success. A failed assertion ends this helper but not SetUp.
    void Put(int piece, int day, int period) {
        ASSERT_EQ(PutPiece(piece, day, period, EvaluatePlacement(piece, day, period), 0), 0);
    }

    // Replaces the stored answers instead of adding to them. More are given than one action needs,
    // so a test can tell from the number left whether anything was asked.
    void AnswerYes(int times = 4) { host_.answers.assign(times, true); }

    // Element 0 stays unused, because classes are counted from 1.
    int a_[kClasses + 1] = {};
    int b_[kClasses + 1] = {};
    int d_ = 0, big_ = 0, tri_ = 0;
};

// D's two copies touch, so its cells form one run over periods 1 to 4. The start cannot be found
// by walking back to the first cell of the run: period 4 must give 3, not 1. Row 1 serves in both
// modes, since D belongs to class 1 and teacher 1.
TEST_F(SwapBoardTest, BlockStartFindsTheCopyThatHoldsThePeriod) {
    SwapBoard board;
    const int cases[][2] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}};
    for (auto [period, start] : cases) {
        EXPECT_EQ(board.BlockStartPeriod(d_, 1, 3, period), start)
            << "class row, period " << period;
    }
    board.SetMode(SwapBoard::kTeacherMode);
    for (auto [period, start] : cases) {
        EXPECT_EQ(board.BlockStartPeriod(d_, 1, 3, period), start)
            << "teacher row, period " << period;
    }
    // A single lesson is its own block.
    EXPECT_EQ(board.BlockStartPeriod(a_[1], 2, 1, 1), 1);
}

// The drag begins at period 4, the second half of the copy at 3-4. The board lifts that copy from
// period 3, as the first history entry shows, and leaves the copy at 1-2 alone.
TEST_F(SwapBoardTest, TwoPeriodPiecePickedAtItsSecondPeriodMovesAsABlock) {
    SwapBoard board;
    ASSERT_EQ(board.DropGridOnGrid(1, 3, 4, 1, 4, 3), 1);
    EXPECT_EQ(GetClassCellPiece(1, 3, 3), 0);
    EXPECT_EQ(GetClassCellPiece(1, 3, 4), 0);
    EXPECT_EQ(GetClassCellPiece(1, 3, 1), d_);
    EXPECT_EQ(GetClassCellPiece(1, 4, 3), d_);
    EXPECT_EQ(GetClassCellPiece(1, 4, 4), d_);
    ASSERT_EQ(board.history().count(), 2);
    EXPECT_EQ(board.history().entries()[0].period, 3);
}

// A drag into a place is two steps, grid to hand and hand to place. One undo therefore leaves the
// piece in the hand, off the grid and out of its place, and the second puts it back in its cell.
TEST_F(SwapBoardTest, GridToEmptyPlaceTakesTwoUndosAndTwoRedos) {
    SwapBoard board;
    const std::vector<int> start = BoardSnapshot();
    ASSERT_EQ(board.DropGridOnPlace(1, 1, 1, 0), 1);
    EXPECT_EQ(board.place(0), a_[1]);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    EXPECT_EQ(board.history().count(), 2);

    ASSERT_EQ(board.Undo(), 1);
    EXPECT_EQ(board.place(0), 0);
    EXPECT_EQ(board.hand(), a_[1]);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    ASSERT_EQ(board.Undo(), 1);
    EXPECT_EQ(board.hand(), 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), a_[1]);
    EXPECT_FALSE(board.history().CanUndo());
    RescoreBoard();
    EXPECT_TRUE(BoardSnapshot() == start);

    ASSERT_EQ(board.Redo(), 1);
    EXPECT_EQ(board.hand(), a_[1]);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    ASSERT_EQ(board.Redo(), 1);
    EXPECT_EQ(board.hand(), 0);
    EXPECT_EQ(board.place(0), a_[1]);
    EXPECT_FALSE(board.history().CanRedo());

    // A new move after an undo drops what could have been redone.
    ASSERT_EQ(board.Undo(), 1);
    ASSERT_EQ(board.Undo(), 1);
    // Both steps were undone, so the cursor stands at 0 and the new pick becomes the sole entry.
    ASSERT_EQ(board.DoubleClickGrid(2, 1, 1), 1);
    EXPECT_EQ(board.history().count(), 1);
    EXPECT_FALSE(board.history().CanRedo());
    EXPECT_EQ(board.hand(), a_[2]);
}

TEST_F(SwapBoardTest, HistoryKeepsFiveHundredStepsAndWarnsOnce) {
    SwapBoard board;
    // Each round adds four entries, two for each drag, so 125 rounds reach the limit of 500
    // exactly and leave A_1 in its cell again.
    while (board.history().count() < SwapHistory::kLimit) {
        ASSERT_EQ(board.DropGridOnPlace(1, 1, 1, 0), 1);
        ASSERT_EQ(board.DropPlaceOnGrid(0, 1, 1, 1), 1);
    }
    const std::string warning =
        "「元に戻す」「やり直し」の情報は、500個しか保存できません。\nこの情報を保存すると、"
        "古い保存情報から削除されます。";
    // A full history alone does not warn; the message comes when an entry is about to be lost.
    EXPECT_EQ(CountTexts(host_, warning), 0);
    const std::vector<UndoEntryRec> before = board.history().entries();
    ASSERT_EQ(board.DropGridOnPlace(1, 1, 1, 0), 1);
    EXPECT_EQ(board.history().count(), 500);
    EXPECT_EQ(board.history().cursor(), 500);
    // Two new entries push out the two oldest, so what was entry 2 is now entry 0 and the old
    // entry 499 is at 497.
    EXPECT_EQ(board.history().entries()[0].operation, before[2].operation);
    EXPECT_EQ(board.history().entries()[497].operation, before[499].operation);
    EXPECT_EQ(CountTexts(host_, warning), 1);

    // With 499 entries a two-step move drops one; the warning is not repeated.
    ASSERT_EQ(board.Undo(), 1);
    ASSERT_EQ(board.history().cursor(), 499);
    const UndoEntryRec second = board.history().entries()[1];
    // The undone entry is cut off first, leaving 499. Two more would make 501, so one old entry
    // goes and the former entry 1 becomes the first.
    ASSERT_EQ(board.DropGridOnGrid(2, 1, 1, 2, 5, 6), 1);
    EXPECT_EQ(board.history().count(), 500);
    EXPECT_EQ(board.history().entries()[0].operation, second.operation);
    EXPECT_EQ(board.history().entries()[0].place, second.place);
    EXPECT_EQ(CountTexts(host_, warning), 1);
}

// Both attempts are turned down before any question, so the hand keeps BIG, the history stays
// empty and the grid is unchanged. ChoosePiece itself adds no history entry.
TEST_F(SwapBoardTest, TeacherModeRefusesBlockedCellsAndTooManyPiecesInTheWay) {
    SwapBoard board;
    board.SetMode(SwapBoard::kTeacherMode);
    const std::vector<int> start = BoardSnapshot();
    AnswerYes();

    // Nineteen different pieces stand in the way of the piece of all classes.
    ASSERT_EQ(board.ChoosePiece(big_), 1);
    EXPECT_EQ(board.DoubleClickGrid(21, 1, 1), 0);
    EXPECT_EQ(CountNumbered(host_, 26), 1);
    EXPECT_EQ(board.blockerCount(), 0);

    // A blocked class cell refuses even where nothing stands.
    g_classCellState[GridIndex(5, 4, 6) - 1] = -9;
    EXPECT_EQ(board.DoubleClickGrid(21, 4, 6), 0);
    EXPECT_EQ(CountNumbered(host_, 26), 2);
    g_classCellState[GridIndex(5, 4, 6) - 1] = 0;

    EXPECT_EQ(host_.answers.size(), 4u) << "no question was asked";
    EXPECT_EQ(board.history().count(), 0);
    EXPECT_TRUE(BoardSnapshot() == start);
}

// Eighteen of the twenty places are full, so two are free. TRI at day 2, period 1 would push out
// B_2, B_3 and B_4, which needs three, and the board gives up without a question or message.
TEST_F(SwapBoardTest, TeacherModeWithTooFewFreePlacesDoesNothingSilently) {
    SwapBoard board;
    for (int k = 1; k <= 18; ++k) ASSERT_EQ(board.DropGridOnPlace(k, 1, 1, k - 1), 1);
    board.SetMode(SwapBoard::kTeacherMode);
    EXPECT_EQ(board.history().count(), 0);
    RescoreBoard();
    const std::vector<int> start = BoardSnapshot();
    host_.shown.clear();
    AnswerYes();
    ASSERT_EQ(board.ChoosePiece(tri_), 1);
    EXPECT_EQ(board.DoubleClickGrid(22, 2, 1), 0);
    EXPECT_TRUE(host_.shown.empty());
    EXPECT_TRUE(BoardSnapshot() == start);
    EXPECT_EQ(board.history().count(), 0);
}

// TRI from the hand replaces three pieces, which go to the first three free places in class order.
// One question covers them together.
TEST_F(SwapBoardTest, TeacherModePushOutPlacesThePieceAndUndoesStepByStep) {
    SwapBoard board;
    board.SetMode(SwapBoard::kTeacherMode);
    const std::vector<int> start = BoardSnapshot();
    AnswerYes();
    ASSERT_EQ(board.ChoosePiece(tri_), 1);
    ASSERT_EQ(board.DoubleClickGrid(22, 2, 1), 1);
    EXPECT_EQ(CountQuestions(host_), 1);
    EXPECT_EQ(host_.shown.back().caption, "手差替");
    const std::string ending = "強制的にコマを抜いてもよろしいですか。";
    EXPECT_EQ(host_.shown.back().text.substr(host_.shown.back().text.size() - ending.size()),
              ending);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(GetClassCellPiece(k, 2, 1), tri_);
    EXPECT_EQ(board.place(0), b_[2]);
    EXPECT_EQ(board.place(1), b_[3]);
    EXPECT_EQ(board.place(2), b_[4]);
    // The operations read 2 for lifting a piece off the grid, 3 for putting it into a place and 1
    // for putting it on the grid. Three blockers give three pairs of 2 and 3, and TRI's own
    // placement is the final 1; it was already in the hand, so it needs no lift.
    const std::vector<int> ops = {2, 3, 2, 3, 2, 3, 1};
    ASSERT_EQ(static_cast<int>(board.history().entries().size()), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(board.history().entries()[i].operation, ops[i]);
    while (board.Undo() != 0) ExpectConsistent();
    EXPECT_EQ(board.history().cursor(), 0);
    RescoreBoard();
    EXPECT_TRUE(BoardSnapshot() == start);
}

// The question is asked and answered with yes before the placement turns out to be impossible: D
// would need period 7. By then B_1 and D may be off the grid, so the board has to restore both and
// leave no trace in the history.
TEST_F(SwapBoardTest, FailedTeacherModePushOutPutsEverythingBack) {
    SwapBoard board;
    board.SetMode(SwapBoard::kTeacherMode);
    const std::vector<int> start = BoardSnapshot();
    AnswerYes();
    // D does not fit at period 6; B_1 stands in its way there and is asked for.
    EXPECT_EQ(board.DropGridOnGrid(1, 3, 1, 1, 2, 6), 0);
    EXPECT_EQ(CountQuestions(host_), 1);
    EXPECT_EQ(CountNumbered(host_, 26), 1);
    EXPECT_EQ(board.history().count(), 0);
    EXPECT_EQ(board.place(0), 0);
    EXPECT_EQ(board.hand(), 0);
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), b_[1]);
    EXPECT_EQ(GetClassCellPiece(1, 3, 1), d_);
    EXPECT_TRUE(BoardSnapshot() == start);
}

TEST_F(SwapBoardTest, ClassModeForcedMoveNeedsAFreePlaceAndMovesAFullyPlacedPiece) {
    SwapBoard board;
    for (int k = 1; k <= kClasses; ++k) ASSERT_EQ(board.DropGridOnPlace(k, 1, 1, k - 1), 1);
    // The twentieth piece takes the last place, so nothing more can be pushed out of the grid.
    ASSERT_EQ(board.DropGridOnPlace(19, 2, 1, 19), 1);
    RescoreBoard();
    const std::vector<int> full = BoardSnapshot();
    const int entries = board.history().count();
    host_.shown.clear();
    AnswerYes();
    // B_1 (its one copy placed) onto D: D has nowhere to go.
    EXPECT_EQ(board.DropGridOnGrid(1, 2, 6, 1, 3, 2), 0);
    EXPECT_EQ(CountNumbered(host_, 26), 1);
    EXPECT_TRUE(BoardSnapshot() == full);
    EXPECT_EQ(board.history().count(), entries);

    // With a place free D goes there and B_1 takes the first period of D's block.
    ASSERT_EQ(board.DoubleClickPlace(5), 1);
    AnswerYes();
    ASSERT_EQ(board.DropGridOnGrid(1, 2, 6, 1, 3, 2), 1);
    const std::string ending = "のコマが強制的に抜かれます。\n移動を実行してよろしいですか。";
    const std::string& asked = host_.shown[host_.shown.size() - 1].text;
    EXPECT_EQ(asked.substr(asked.size() - ending.size()), ending);
    EXPECT_EQ(board.place(5), d_);
    // The drop aimed at period 2, but B_1 lands on the first period of the block it replaced. It
    // is one period long, so period 2 is left empty.
    EXPECT_EQ(GetClassCellPiece(1, 3, 1), b_[1]);
    EXPECT_EQ(GetClassCellPiece(1, 3, 2), 0);
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), 0);
    // D is lifted and put into the place, then B_1 is lifted and put on the grid.
    const std::vector<int> ops = {2, 3, 2, 1};
    ASSERT_EQ(board.history().count(), entries + 1 + 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(board.history().entries()[entries + 1 + i].operation, ops[i]);
}

TEST_F(SwapBoardTest, ChoosersAreDisabledWhilePieceIsOffTheGridOrOutOfItsPlace) {
    SwapBoard board;
    struct Step {
        const char* what;
        std::function<int()> act;
        bool enabled;
    };
    // The steps build on one another and must run in this order: each starts from the hand, places
    // and history that the one before it left.
    const Step steps[] = {
        {"a piece taken into the hand", [&] { return board.DoubleClickGrid(1, 1, 1); }, false},
        {"the hand put into a place", [&] { return board.DoubleClickPlace(0); }, true},
        {"the place taken into the hand", [&] { return board.DoubleClickPlace(0); }, false},
        {"the hand put back on the grid", [&] { return board.DoubleClickGrid(1, 1, 1); }, true},
        {"undo takes it off again", [&] { return board.Undo(); }, false},
        {"redo puts it back", [&] { return board.Redo(); }, true},
        {"a drag into a place", [&] { return board.DropGridOnPlace(2, 1, 1, 3); }, true},
    };
    for (const Step& step : steps) {
        ASSERT_EQ(step.act(), 1) << step.what;
        EXPECT_EQ(board.choosersEnabled(), step.enabled) << step.what;
    }
    // A refused put leaves them as they were; a change of week enables them.
    ASSERT_EQ(board.DoubleClickGrid(3, 1, 1), 1);
    AnswerYes();
    EXPECT_EQ(board.DoubleClickGrid(4, 3, 1), 0) << "a class that is not the piece's";
    EXPECT_FALSE(board.choosersEnabled());
    // The week is not really changed, yet the call enables the choosers, because it also empties
    // the hand.
    board.SetShownWeek(0);
    EXPECT_TRUE(board.choosersEnabled());
}

// ConfirmClearHistory just asks and returns the answer; with an empty history it returns true
// without a question. Clearing remains the caller's job, so the entry is still there after a yes.
TEST_F(SwapBoardTest, ClearingTheHistoryIsAskedOnlyWhenItHoldsSteps) {
    SwapBoard board;
    EXPECT_TRUE(board.ConfirmClearHistory());
    EXPECT_EQ(CountQuestions(host_), 0) << "nothing to lose";
    ASSERT_EQ(board.DoubleClickGrid(1, 1, 1), 1);
    host_.answers.assign(1, false);
    EXPECT_FALSE(board.ConfirmClearHistory());
    ASSERT_EQ(CountQuestions(host_), 1);
    EXPECT_EQ(host_.shown.back().text,
              "「元に戻す」「やり直し」の保存情報をクリアされますが、処理を続けてよろしいですか。");
    EXPECT_EQ(host_.shown.back().caption, "確認");
    host_.answers.assign(1, true);
    EXPECT_TRUE(board.ConfirmClearHistory());
    EXPECT_EQ(board.history().count(), 1) << "asking clears nothing";
}

TEST_F(SwapBoardTest, WeekModeTwoKeepsThePairedCellsFromBeingPicked) {
    SwapBoard board;
    const int weekMode = g_weekMode;
    const int value = g_periodWeekValues[0];
    // Index 0 belongs to day 1, period 1 and blocks that cell in week mode 2. The same value has
    // no effect in mode 0, and the next period and the next day stay pickable.
    g_periodWeekValues[0] = 11;  // day 1, period 1
    struct Case {
        int weekMode, day, period;
        bool pickable;
    };
    const Case cases[] = {{0, 1, 1, true}, {2, 1, 1, false}, {2, 1, 2, true}, {2, 2, 1, true}};
    for (const Case& c : cases) {
        g_weekMode = c.weekMode;
        EXPECT_EQ(board.CanPick(c.day, c.period), c.pickable)
            << c.weekMode << ": " << c.day << "-" << c.period;
    }
    g_weekMode = weekMode;
    g_periodWeekValues[0] = value;
}

// State -1 marks a confirmed piece. A real move drops the mark at the new cell, but the history
// remembers it, so undo brings it back at the old one; a drag that is refused or goes nowhere
// keeps it as well.
TEST_F(SwapBoardTest, ConfirmedPieceStaysConfirmedWhenPutBack) {
    SwapBoard board;
    ASSERT_EQ(TogglePieceConfirmed(1, 2, 6), 1);
    ASSERT_EQ(GetClassCellState(1, 2, 6), -1);
    // On itself: nothing happens.
    EXPECT_EQ(board.DropGridOnGrid(1, 2, 6, 1, 2, 6), 0);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
    // Refused at the target: back where it stood, still confirmed.
    g_classCellState[GridIndex(1, 5, 6) - 1] = -9;
    EXPECT_EQ(board.DropGridOnGrid(1, 2, 6, 1, 5, 6), 0);
    g_classCellState[GridIndex(1, 5, 6) - 1] = 0;
    EXPECT_EQ(CountNumbered(host_, 26), 1);
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), b_[1]);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
    // Moved and undone: confirmed again where it came from.
    ASSERT_EQ(board.DropGridOnGrid(1, 2, 6, 1, 5, 5), 1);
    EXPECT_NE(GetClassCellState(1, 5, 5), -1);
    ASSERT_EQ(board.Undo(), 1);
    ASSERT_EQ(board.Undo(), 1);
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), b_[1]);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
    // A pick into the hand and back by undo keeps it too.
    ASSERT_EQ(board.DoubleClickGrid(1, 2, 6), 1);
    ASSERT_EQ(board.Undo(), 1);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
}

// Goes through the refusals one by one with the hand and places that each leaves behind: A_1 stays
// in the hand after the first and is then parked in place 0 for the next two.
TEST_F(SwapBoardTest, ClassModeRefusalsShowTheirMessages) {
    SwapBoard board;
    const std::vector<int> start = BoardSnapshot();
    AnswerYes();
    // The hand's piece is not of this class.
    ASSERT_EQ(board.DoubleClickGrid(1, 1, 1), 1);
    EXPECT_EQ(board.DoubleClickGrid(2, 4, 4), 0);
    EXPECT_EQ(CountNumbered(host_, 29), 1);
    // A holding-area piece dropped on another class's piece.
    ASSERT_EQ(board.DoubleClickPlace(0), 1);
    EXPECT_EQ(board.DropPlaceOnGrid(0, 2, 2, 1), 0);
    EXPECT_EQ(CountNumbered(host_, 29), 2);
    // A drop on an occupied place.
    EXPECT_EQ(board.DropGridOnPlace(3, 1, 1, 0), 0);
    EXPECT_EQ(CountTexts(host_, "退避領域の指定場所には、既にコマが入っています。"), 1);
    // A piece with no copy left.
    SwapBoard other;
    EXPECT_EQ(other.ChoosePiece(b_[2]), 0);
    EXPECT_EQ(CountNumbered(host_, 20), 1);
    // A No to the question changes nothing.
    host_.answers.assign(1, false);
    EXPECT_EQ(other.DropGridOnGrid(2, 1, 1, 2, 2, 1), 0);
    // Undoing the first board alone must lead back to the start, which also shows that the second
    // board changed nothing.
    while (board.Undo() != 0) {
    }
    RescoreBoard();
    EXPECT_TRUE(BoardSnapshot() == start);
}

// Turns a day and period counted from 1 into an index into the advice colours, which list the
// periods of day 1 first. With 6 periods, day 3, period 2 is 2 * 6 + 1 = 13.
int Column(int day, int period) {
    return (day - 1) * g_periodsPerDay + (period - 1);
}

// D's first copy stays at day 3, periods 1-2, while the second is in the hand. The colours are
// therefore judged for a two-period piece: at period 6 it would need a seventh, and at period 2 of
// day 4 it would overlap the periods its other copy has on day 3.
TEST_F(SwapBoardTest, ClassAdviceColoursRunsOccupantsAndFreeCells) {
    SwapBoard board;
    ASSERT_EQ(board.DoubleClickGrid(1, 3, 3), 1);  // D's second copy into the hand
    const std::vector<int> before = BoardSnapshot();
    const std::vector<int> colours = ClassAdviceColours(d_, 1, 5);
    ASSERT_EQ(static_cast<int>(colours.size()), 5 * 6);
    EXPECT_TRUE(BoardSnapshot() == before);
    EXPECT_EQ(colours[Column(3, 2)], kAdviceRed) << "inside D's own run";
    EXPECT_EQ(colours[Column(4, 5)], kAdviceBlue) << "a free day";
    EXPECT_EQ(colours[Column(4, 2)], kAdviceYellow) << "periods 1-2 are D's on day 3";
    EXPECT_EQ(colours[Column(3, 5)], kAdviceRed) << "the same lesson twice a day";
    // D over A_1 at day 1: A_1 could go to a free cell, but D would stand
    // at the periods of its other copy.
    EXPECT_EQ(colours[Column(1, 1)], kAdviceYellow);
    EXPECT_EQ(colours[Column(5, 6)], kAdviceRed) << "runs past the day";
}

// The size of a value is the colour and its sign tells about the class cells: negative when they
// are free, positive when a piece stands there. A free period of the teacher can thus be told
// apart from one that would need a swap.
TEST_F(SwapBoardTest, TeacherAdviceMarksBusyTeachersAndFreeClassCells) {
    SwapBoard board;
    ASSERT_EQ(board.DoubleClickGrid(1, 3, 3), 1);
    const std::vector<int> before = BoardSnapshot();
    const std::vector<int> colours = TeacherAdviceColours(d_, 1, 5);
    EXPECT_TRUE(BoardSnapshot() == before);
    EXPECT_EQ(colours[Column(3, 1)], kAdviceRed) << "teacher 1 teaches D's other copy";
    EXPECT_EQ(colours[Column(4, 5)], -kAdviceBlue) << "free teacher, free class cells";
    EXPECT_LT(colours[Column(1, 5)], 0) << "A_1 is elsewhere; the class cells are free";
    EXPECT_GT(colours[Column(1, 1)], 0) << "A_1 holds the class cell";
}

// The return value counts the messages and the text receives them. A cell without objections and
// an occupied cell both return 0, so 0 alone does not mean that the piece can go there.
TEST_F(SwapBoardTest, AdviceMessagesListTheBrokenConditionsAndChangeNothing) {
    SwapBoard board;
    ASSERT_EQ(board.DoubleClickGrid(1, 3, 3), 1);
    const std::vector<int> before = BoardSnapshot();
    std::string text;
    EXPECT_GE(ListAdviceMessages(d_, 1, 3, 5, &text), 1);
    EXPECT_NE(text.find("同じ曜日に同じコマがあります。"), std::string::npos) << text;
    EXPECT_TRUE(BoardSnapshot() == before);
    EXPECT_EQ(ListAdviceMessages(d_, 1, 4, 5, &text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ListAdviceMessages(d_, 1, 1, 1, &text), 0) << "an occupied cell";
    // Lines are split at a carriage return and line feed, and the last line kept has none behind
    // it. Asking for more lines than there are returns the whole text.
    EXPECT_EQ(FirstLines("a\r\nb\r\nc", 2), "a\r\nb");
    EXPECT_EQ(FirstLines("a\r\nb", 5), "a\r\nb");
}

// B_1 stands at day 2, period 6 and is scored as if it had been lifted from there; otherwise it
// would be in its own way. Afterwards it is back in its cell and the snapshot is unchanged.
TEST_F(SwapBoardTest, OutgoingPieceIsScoredLiftedFromItsOwnCell) {
    const std::vector<int> before = BoardSnapshot();
    const std::vector<int> outgoing = PlacementMarks(b_[1], 2, 6, 1, 5);
    EXPECT_TRUE(BoardSnapshot() == before);
    EXPECT_EQ(outgoing[Column(2, 6)], kAdviceBlue) << "its own cell is free to it";
    EXPECT_EQ(outgoing[Column(1, 1)], kAdviceRed) << "A_1 has the same teacher";
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), b_[1]);
}

// Advice for a piece still on the grid needs it lifted for the scoring, and the confirmed mark has
// to survive that. An empty cell has no piece to advise on and gives an empty list.
TEST_F(SwapBoardTest, PickAdviceLeavesAConfirmedPieceStanding) {
    SwapBoard board;
    ASSERT_EQ(TogglePieceConfirmed(1, 2, 6), 1);
    const std::vector<int> before = BoardSnapshot();
    const std::vector<int> colours = board.PickAdvice(1, 2, 6);
    EXPECT_EQ(static_cast<int>(colours.size()), 5 * 6);
    EXPECT_EQ(colours[Column(2, 6)], kAdviceBlue) << "its own cell, lifted";
    EXPECT_TRUE(BoardSnapshot() == before);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
    EXPECT_TRUE(board.PickAdvice(1, 5, 5).empty());
}

// While dragging, the last three arguments name the cell the piece came from, and the text tells
// what would be wrong at the cell under the pointer. It stays empty over the piece's other copy
// and over another row. Without a drag the text describes the piece that already stands in the
// cell.
TEST_F(SwapBoardTest, ReasonTextFollowsTheDrag) {
    SwapBoard board;
    const std::vector<int> before = BoardSnapshot();
    const std::string twice = "同じ曜日に同じコマがあります。";
    // Dragging D's second copy along its own row.
    EXPECT_NE(board.ReasonText(1, 3, 5, true, 1, 3, 3).find(twice), std::string::npos);
    EXPECT_EQ(board.ReasonText(1, 3, 2, true, 1, 3, 3), "") << "inside D's first run";
    EXPECT_EQ(board.ReasonText(2, 3, 5, true, 1, 3, 3), "") << "another row";
    EXPECT_TRUE(BoardSnapshot() == before);
    // Not dragging: the violations of the cell's piece.
    ASSERT_EQ(board.DropGridOnGrid(1, 3, 3, 1, 3, 5), 1);
    EXPECT_NE(board.ReasonText(1, 3, 5, false, 0, 0, 0).find(twice), std::string::npos);
    EXPECT_EQ(board.ReasonText(1, 5, 5, false, 0, 0, 0), "");
    // The same cell is now read by teacher: row 1 is D's teacher, while row 2 is a teacher with
    // nothing there.
    board.SetMode(SwapBoard::kTeacherMode);
    EXPECT_NE(board.ReasonText(1, 3, 5, false, 0, 0, 0).find(twice), std::string::npos);
    EXPECT_EQ(board.ReasonText(2, 3, 5, false, 0, 0, 0), "") << "another teacher";
}

// A copy lying in a place still counts as unplaced on the grid, so ChoosePiece has to subtract the
// held ones itself: one copy left minus one held gives none.
TEST_F(SwapBoardTest, ChooserFillsTheHandOnlyWithCopiesNotHeldAlready) {
    SwapBoard board;
    ASSERT_EQ(board.ChoosePiece(tri_), 1);
    EXPECT_EQ(board.hand(), tri_);
    ASSERT_EQ(board.DoubleClickPlace(2), 1);
    EXPECT_EQ(board.place(2), tri_);
    // Its one copy is held already.
    EXPECT_EQ(board.ChoosePiece(tri_), 0);
    EXPECT_EQ(board.hand(), 0);
    // Once the copy is placed the place holding it is emptied.
    ASSERT_EQ(PutPiece(tri_, 4, 5, 0, 0), 0);
    board.RepairHoldingArea(tri_);
    EXPECT_EQ(board.place(2), 0);
    RescoreBoard();
}

// A change of mode drops the history but keeps the hand and places. Setting the week, even to the
// one already shown, keeps the history here but empties the hand and places, and the pieces go
// back to the unplaced copies.
TEST_F(SwapBoardTest, WeekAndModeChangesEmptyTheHistory) {
    SwapBoard board;
    ASSERT_EQ(board.DropGridOnPlace(1, 1, 1, 0), 1);
    ASSERT_EQ(board.DoubleClickGrid(2, 1, 1), 1);
    board.SetMode(SwapBoard::kClassMode);
    // Two entries for the drag into the place and one for the pick into the hand.
    EXPECT_EQ(board.history().count(), 3) << "the same mode";
    board.SetMode(SwapBoard::kTeacherMode);
    EXPECT_EQ(board.history().count(), 0);
    EXPECT_EQ(board.place(0), a_[1]);
    EXPECT_EQ(board.hand(), a_[2]);
    ASSERT_EQ(board.DoubleClickPlace(1), 1);
    board.SetShownWeek(0);
    EXPECT_EQ(board.history().count(), 1) << "the same week";
    EXPECT_EQ(board.place(0), 0);
    EXPECT_EQ(board.place(1), 0);
    EXPECT_EQ(board.hand(), 0);
    // The pieces held count as unplaced again.
    EXPECT_EQ(GetRemainingCopies(a_[1], 1), 1);
    EXPECT_EQ(GetRemainingCopies(a_[2], 1), 1);
}

// Reuses the nineteen-class board under a suite name of its own.
class ManualBoardTest : public SwapBoardTest {};

// In this mode the class comes from SetEntity and the tests pass 0 as the row. Placing TRI through
// class 2 fills the cell in classes 3 and 4 too and uses up its one copy, so the next attempt is
// refused.
TEST_F(ManualBoardTest, OneClassPlacesCopiesUntilNoneIsLeft) {
    ManualBoard board;
    board.SetEntity(2);
    ASSERT_EQ(board.Place(tri_, 0, 4, 5), 1);
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(GetClassCellPiece(k, 4, 5), tri_);
    EXPECT_EQ(GetRemainingCopies(tri_, 4), 0);
    EXPECT_EQ(board.Place(tri_, 0, 4, 6), 0);
    EXPECT_EQ(CountNumbered(host_, 20), 1);

    board.SetEntity(1);
    EXPECT_EQ(board.TakeOut(0, 3, 4), d_) << "the second period of the second copy";
    EXPECT_EQ(GetClassCellPiece(1, 3, 3), 0);
    EXPECT_EQ(GetRemainingCopies(d_, 3), 1);
    // An occupied cell is never overwritten.
    EXPECT_EQ(board.Place(d_, 0, 1, 1), 0);
    EXPECT_EQ(CountNumbered(host_, 73), 1);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), a_[1]);
}

// Columns 3, 4 and 5 are the length, the units and the copies left. D shows 2, 4 and 0, because
// both copies stand on the grid; TRI goes from 1 to 0 once it is placed.
TEST_F(ManualBoardTest, ListRowsGiveLengthUnitsAndTheCopiesLeftAsPlacementsGoOn) {
    auto row = BoardPieceRow(d_, true, 1);
    EXPECT_EQ(row[3], "2");
    EXPECT_EQ(row[4], "4");
    EXPECT_EQ(row[5], "0");
    EXPECT_EQ(BoardPieceRow(tri_, false, 1)[5], "1");
    ManualBoard board;
    board.SetEntity(2);
    ASSERT_EQ(board.Place(tri_, 0, 4, 5), 1);
    EXPECT_EQ(BoardPieceRow(tri_, false, 4)[5], "0");
    // The chooser's text leads with the copies left.
    EXPECT_EQ(BoardPieceChoice(tri_, false, 4).substr(0, 2), "0 ");
}

// Here the entity is a teacher and the row a class. TRI belongs to classes 2 to 4, so row 1 is
// refused, while row 3 places it in all three.
TEST_F(ManualBoardTest, AllClassesModeWantsARowOfThePiece) {
    ManualBoard board;
    board.SetMode(ManualBoard::kAllClasses);
    board.SetEntity(22);
    EXPECT_EQ(board.Place(tri_, 1, 4, 5), 0);
    EXPECT_EQ(CountNumbered(host_, 29), 1);
    EXPECT_EQ(GetClassCellPiece(2, 4, 5), 0);
    ASSERT_EQ(board.Place(tri_, 3, 4, 5), 1);
    EXPECT_EQ(GetClassCellPiece(2, 4, 5), tri_);
    // A press picks only pieces of the chosen teacher.
    EXPECT_EQ(board.PieceAt(3, 4, 5), tri_);
    EXPECT_EQ(board.PieceAt(2, 1, 1), 0);
}

// A move takes the piece out before it tries the target, so a refusal must put it back, with its
// mark and at the first period of its block. D picked at period 4 therefore returns to periods
// 3-4, not 4-5.
TEST_F(ManualBoardTest, RefusedMoveLeavesAConfirmedPieceConfirmed) {
    ManualBoard board;
    board.SetEntity(1);
    ASSERT_EQ(TogglePieceConfirmed(1, 2, 6), 1);
    EXPECT_EQ(board.Move(0, 2, 6, 0, 1, 1), 0);
    EXPECT_EQ(CountNumbered(host_, 73), 1);
    EXPECT_EQ(GetClassCellPiece(1, 2, 6), b_[1]);
    EXPECT_EQ(GetClassCellState(1, 2, 6), -1);
    // Onto any cell of itself: nothing happens.
    const std::vector<int> before = BoardSnapshot();
    EXPECT_EQ(board.Move(0, 3, 1, 0, 3, 2), 0);
    EXPECT_TRUE(BoardSnapshot() == before);
    // A two-period piece refused at the end of a day goes back to its first period.
    EXPECT_EQ(board.Move(0, 3, 4, 0, 5, 6), 0);
    EXPECT_EQ(GetClassCellPiece(1, 3, 3), d_);
    EXPECT_EQ(GetClassCellPiece(1, 3, 4), d_);
    ASSERT_EQ(board.Move(0, 3, 4, 0, 4, 5), 1);
    EXPECT_EQ(GetClassCellPiece(1, 4, 6), d_);
    EXPECT_EQ(GetClassCellPiece(1, 3, 3), 0);
}

// An attribute of -90 on the school's cell closes it, and the piece there stays. It is set back to
// 0 before the next check, where the 0 returned comes from the empty cell.
TEST_F(ManualBoardTest, ClosedCellsAreNotTakenOut) {
    ManualBoard board;
    board.SetEntity(1);
    SetSchoolCellAttr(1, 1, -90);
    EXPECT_EQ(board.TakeOut(0, 1, 1), 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), a_[1]);
    SetSchoolCellAttr(1, 1, 0);
    EXPECT_EQ(board.TakeOut(0, 1, 2), 0) << "an empty cell";
}

// In week mode 3 the second week follows the first in the grid, so its day 1 is grid day 5 + 1 =
// 6. In mode 2 both weeks share the grid days, and day 1 stays 1.
TEST_F(ManualBoardTest, SecondWeekCellsFollowTheFirstWeeksDays) {
    ManualBoard board;
    const int weekMode = g_weekMode;
    struct Case {
        int weekMode, week, shownDay, gridDay, days;
    };
    const Case cases[] = {{0, 0, 1, 1, 5}, {3, 0, 2, 2, 5}, {3, 1, 1, 6, 5}, {2, 1, 1, 1, 5}};
    for (const Case& c : cases) {
        g_weekMode = c.weekMode;
        board.SetShownWeek(c.week);
        EXPECT_EQ(board.GridDay(c.shownDay), c.gridDay) << c.weekMode << "/" << c.week;
        EXPECT_EQ(board.DaysShown(), c.days) << c.weekMode << "/" << c.week;
    }
    g_weekMode = weekMode;
}

TEST_F(ManualBoardTest, ClosingWritesTheWorkCopyOnlyWhenChanged) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kvr_board_closing";
    // The folder's name is fixed, so what an earlier run may have left is removed first; an old
    // work file would spoil the check that nothing is written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    g_dataSetDir = dir.string() + "/";
    g_timetableModified = 0;
    EXPECT_EQ(SaveWorkTimetableOnClose(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "TEMP9999.KVR"));

    ManualBoard board;
    board.SetEntity(1);
    // Taking a piece out is what marks the timetable as modified, and so makes the next close
    // write the file and clear the mark.
    ASSERT_EQ(board.TakeOut(0, 1, 1), a_[1]);
    ASSERT_EQ(g_timetableModified, 1);
    g_tempTimetableSaved = 0;
    EXPECT_EQ(SaveWorkTimetableOnClose(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "TEMP9999.KVR"));
    EXPECT_EQ(g_timetableModified, 0);
    EXPECT_EQ(g_tempTimetableSaved, 1);

    g_timetableModified = 1;
    // A folder that does not exist makes the write fail. The modified mark must then stay set, or
    // the unsaved changes would count as stored.
    g_dataSetDir = (dir / "missing").string() + "/";
    EXPECT_EQ(SaveWorkTimetableOnClose(), -1);
    EXPECT_EQ(CountTexts(host_, "TEMP9999が書き込めませんでした。"), 1);
    EXPECT_EQ(g_timetableModified, 1);
    std::filesystem::remove_all(dir);
}

// The label over the entity chooser and the headings over the piece
// chooser, side by side, each naming what the chooser below it lists.
TEST(SwapBoardLabels, TheEntityLabelAndTheSixHeadingsOfEachMode) {
    const std::vector<SwapBoardLabel> classMode = SwapBoardLabels(false);
    const std::vector<SwapBoardLabel> teacherMode = SwapBoardLabels(true);
    ASSERT_EQ(classMode.size(), 7u);
    ASSERT_EQ(teacherMode.size(), 7u);
    const char* const classTexts[] = {"クラス", "科目名", "先生名", "教室名",
                                      "連続",   "単位",   "残数"};
    const char* const teacherTexts[] = {"先生", "科目名", "ｸﾗｽ名", "教室名",
                                        "連続", "単位",   "残数"};
    const int widths[] = {12, 20, 10, 10, 6, 6, 6};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_STREQ(classMode[k].text, classTexts[k]) << k;
        EXPECT_STREQ(teacherMode[k].text, teacherTexts[k]) << k;
        EXPECT_EQ(classMode[k].width, widths[k]) << k;
        EXPECT_EQ(teacherMode[k].left, classMode[k].left) << k;
    }
    EXPECT_EQ(classMode[0].left, 2) << "over the entity chooser";
    EXPECT_EQ(classMode[1].left, 16) << "the headings start over the piece chooser";
    // Starts at 2 because the entity label and the first heading do not touch: the label ends at 2
    // + 12 = 14 and the headings begin at 16. From there each one begins where the last ends: 36,
    // 46, 56, 62 and 68.
    for (std::size_t k = 2; k < 7; ++k)
        EXPECT_EQ(classMode[k].left, classMode[k - 1].left + classMode[k - 1].width) << k;
}

}  // namespace
}  // namespace kvr
