/*
 * Checks that putting, taking, confirming and pushing out pieces keeps the global timetable board
 * in step with itself. A test builds a small school, moves pieces with the engine's calls and
 * compares return codes and single cells. Many tests also call ExpectConsistent, which holds the
 * board against a recount, or BoardSnapshot, to show that a take undid a put. An evaluation leaves
 * its reasons in g_violationFlags, and puts and push-outs work from that global, so the order of
 * these calls matters. Tests that need another week mode call Reallocate before MakeSchool, since
 * the school is built on those dimensions.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "construction/board_state.h"
#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/piece_facts.h"
#include "construction/placement.h"
#include "construction/push_out.h"
#include "construction/rescore.h"
#include "construction/week_cells.h"
#include "data/grids.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// Classes C1, C2 (grade 1) and C3 (grade 2); pieces of every shape: P1 and
// P2 regular, P3 consecutive, P4 joint teachers, P5 two classes and two
// periods, P6 a special subject, P7/P8 a pair. Every case runs twice: with
// the pieces' facts held, as the engine's runs put and take, and without,
// as the screens do.
class PlacementSchool : public EngineTest {
  protected:
    // The facts are taken last, after Build, so that they describe the finished pieces. A second
    // call within one test, as the Saturday cases make, ends the old hold before emplace begins a
    // new one. The two numbers closing AddSubject are the length of a run and the units of the
    // subject.
    void MakeSchool(bool holdFacts) {
        AddSmallSchool();
        AddTeacher("T000000003");
        AddTeacher("T000000004");
        AddRoom("R000000001", 1, 1);
        AddRoom("R000000002", 2, 2);
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", "R000000001"}}, 1, 4);
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000002", ""}}, 1, 3);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000003", "R000000002"}}, 2, 2);
        AddSubject("L000000004", "L100000004", "S000000004",
                   {{"T000000001", "R000000001"}, {"T000000004", "R000000002"}}, 1, 2);
        AddSubject("L000000005", "L100000005", "S000000005", {{"T000000002", ""}}, 2, 2);
        AddSubject("L000000006", "L100000006", "S000000006", {{"T000000003", ""}}, 1, 2);
        AddSubject("L000000007", "L100000007", "S000000007", {{"T000000004", "R000000001"}}, 1, 2);
        AddSubject("L000000008", "L100000008", "S000000008", {{"T000000001", ""}}, 1, 1);
        AddSubject("L000000009", "L100000009", "S000000009", {{"T000000002", ""}}, 1, 1);
        AddSpecialSubject("J000000001", {"L000000006", "L000000007"}, 1, 2);
        AddPiece("P000000001", "L000000001", {"C000000001"});
        AddPiece("P000000002", "L000000002", {"C000000001"});
        AddPiece("P000000003", "L000000003", {"C000000002"});
        AddPiece("P000000004", "L000000004", {"C000000003"});
        AddPiece("P000000005", "L000000005", {"C000000002", "C000000003"});
        AddPiece("P000000006", "J000000001", {"C000000001"});
        AddPiece("P000000007", "L000000008", {"C000000002"}, 51);
        AddPiece("P000000008", "L000000009", {"C000000002"}, 52);
        Build();
        if (holdFacts) facts_.emplace();
    }

    // Empty when the pieces are to be read without held facts; otherwise the facts stay held until
    // the fixture object goes.
    std::optional<HeldPieceFacts> facts_;

    // The pieces' rows in the table (P5 has a continuation row).
    static constexpr int P1 = 1, P2 = 2, P3 = 3, P4 = 4, P5 = 5, P6 = 7, P7 = 8, P8 = 9;
};

class PlacementTest : public PlacementSchool, public ::testing::WithParamInterface<bool> {
  protected:
    // Hides the base version and passes on the test parameter, where true means held facts. The
    // tests call it themselves so that settings and closed cells can be changed before the school
    // is built.
    void MakeSchool() { PlacementSchool::MakeSchool(GetParam()); }
};

TEST_P(PlacementTest, TwoPeriodPieceOfTwoClassesCountsFourUnitsAndTakeRestoresAll) {
    MakeSchool();
    const std::vector<int> empty = BoardSnapshot();
    // The first index is the week; the second is 0 for a regular piece such as P1 and 1 for P5.
    // The statistics count class cells, not pieces, so one put of P5 moves 2 classes x 2 periods =
    // 4 from undecided to consider, the band penalty 3 falls into here.
    const int undecided = g_placementStats[0][1][kStatUndecided];
    // PutPiece stores the current g_violationFlags in the class cells it fills. No evaluation runs
    // here, so the test sets a value it can find again below.
    g_violationFlags = 0x20;
    ASSERT_EQ(PutPiece(P5, 2, 3, 3, 0), 0);
    EXPECT_EQ(g_placementStats[0][1][kStatUndecided], undecided - 4);
    EXPECT_EQ(g_placementStats[0][1][kStatConsider], 4);
    for (int cls : {2, 3}) {
        for (int p : {3, 4}) {
            EXPECT_EQ(GetClassCellPiece(cls, 2, p), P5);
            EXPECT_EQ(GetClassCellState(cls, 2, p), 3);
            EXPECT_EQ(g_classCellFlags[GridIndex(cls, 2, p) - 1], 0x20);
        }
    }
    EXPECT_EQ(GetTeacherCellPiece(2, 2, 4), P5);
    // P5 has 2 units in runs of 2, which makes one copy. A single put uses it up, although four
    // class cells are filled.
    EXPECT_EQ(GetRemainingCopies(P5, 2), 0);
    EXPECT_EQ(g_timetableModified, 1);
    ExpectConsistent();
    // Taken from its second period: the whole run goes.
    EXPECT_EQ(TakePiece(P5, 2, 4, 0), 0);
    EXPECT_EQ(g_takenRunStart, 3);
    EXPECT_EQ(BoardSnapshot(), empty);
}

// A regular piece's take returns the stored state, where P5 above gave 0 for a state of 3. The -1
// in the second half is the confirmed state and also the answer of a refused take, so a caller
// can't tell the two apart by the return value alone.
TEST_P(PlacementTest, RegularTakeAnswersTheStateTheCellHad) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P1, 1, 2, 4, 0), 0);
    EXPECT_EQ(TakePiece(P1, 1, 2, 0), 4);
    ASSERT_EQ(PutPiece(P1, 1, 2, -1, 0), 0);
    EXPECT_EQ(g_placementStats[0][0][kStatConfirmed], 1);
    EXPECT_EQ(TakePiece(P1, 1, 2, 0), -1);
    ExpectConsistent();
}

// Changes a piece, as no run does while it holds the pieces' facts.
TEST_F(PlacementSchool, RefusedPutsAndTakesChangeNothing) {
    MakeSchool(false);
    ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
    const std::vector<int> before = BoardSnapshot();
    g_timetableModified = 0;
    // The week has 5 days of 6 periods: day 6 is outside it, and P3, two periods long, would need
    // period 7. P6 meets P2 in class 1 on Monday 1. P7 is refused on Wednesday because its single
    // copy is put on Tuesday before the loop starts.
    struct Case {
        const char* what;
        int piece, day, period;
    } cases[] = {
        {"day 0", P1, 0, 1},
        {"day after the cycle", P1, 6, 1},
        {"period 0", P1, 1, 0},
        {"run past the last period", P3, 1, 6},
        {"continuation row", P5 + 1, 1, 1},
        {"occupied class cell", P6, 1, 1},
        {"no copy left", P7, 3, 1},
    };
    ASSERT_EQ(PutPiece(P7, 2, 1, 0, 0), 0);  // its only copy
    // Baseline for the refusals, with P7 standing. The earlier snapshot serves the last check,
    // after P7 has been taken off again.
    const std::vector<int> withPair = BoardSnapshot();
    for (const Case& c : cases) {
        EXPECT_EQ(PutPiece(c.piece, c.day, c.period, 0, 0), -1) << c.what;
        EXPECT_EQ(BoardSnapshot(), withPair) << c.what;
    }
    // A piece whose class is gone (its copies kept from before).
    const int classIndex = g_pieces[P1 - 1].classIndex;
    g_pieces[P1 - 1].classIndex = -1;
    EXPECT_EQ(PutPiece(P1, 3, 1, 0, 0), -1) << "no class";
    EXPECT_EQ(BoardSnapshot(), withPair) << "no class";
    // Put back before the takes, so that these are refused for what the cell holds and not for the
    // missing class.
    g_pieces[P1 - 1].classIndex = classIndex;
    EXPECT_EQ(TakePiece(P1, 1, 1, 0), -1) << "a cell that holds another piece";
    EXPECT_EQ(TakePiece(P3, 1, 3, 0), -1) << "an empty cell";
    EXPECT_EQ(BoardSnapshot(), withPair);
    EXPECT_EQ(TakePiece(P7, 2, 1, 0), 0);
    EXPECT_EQ(BoardSnapshot(), before);
}

// A teacher or room cell names one piece but counts its users. When P4 leaves, the count falls
// from 2 to 1 and the name has to be P1, whichever of the two was named before.
TEST_P(PlacementTest, TeacherCellKeepsThePieceStillUsingIt) {
    MakeSchool();
    // P1 and P4 share teacher 1 and room 1 at Monday 1.
    ASSERT_EQ(PutPiece(P1, 1, 1, 9, 0), 0);
    ASSERT_EQ(PutPiece(P4, 1, 1, 9, 0), 0);
    EXPECT_EQ(GetTeacherCellCount(1, 1, 1), 2);
    EXPECT_EQ(GetRoomCellCount(1, 1, 1), 2);
    ExpectConsistent();
    ASSERT_EQ(TakePiece(P4, 1, 1, 0), 0);
    EXPECT_EQ(GetTeacherCellCount(1, 1, 1), 1);
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), P1);
    EXPECT_EQ(GetRoomCellPiece(1, 1, 1), P1);
    ExpectConsistent();
}

// A class cell emptied and filled again, by the same piece or another,
// leaves the teacher's and room's cells naming only the pieces that stand.
TEST_P(PlacementTest, TeacherCellFollowsClassCellsEmptiedAndFilledAgain) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(P4, 1, 1, 0, 0), 0);
    // The piece put first leaves first in this round; in the next one the piece put last leaves
    // first. The names have to come out right in both orders.
    ASSERT_EQ(TakePiece(P1, 1, 1, 0), 0);
    ASSERT_EQ(TakePiece(P4, 1, 1, 0), 0);
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), 0);
    EXPECT_EQ(GetRoomCellPiece(1, 1, 1), 0);
    ExpectConsistent();

    ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(P4, 1, 1, 0, 0), 0);
    ASSERT_EQ(TakePiece(P4, 1, 1, 0), 0);
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), P1);
    EXPECT_EQ(GetRoomCellPiece(1, 1, 1), P1);
    ExpectConsistent();

    // P2 takes P1's class cell: teacher 1 and room 1 are P4's alone, then
    // nobody's.
    ASSERT_EQ(TakePiece(P1, 1, 1, 0), 0);
    // Class 1 is busy at this time again, but with teacher 2 and without a room. A filled class
    // cell must therefore not be mistaken for a use of teacher 1 or room 1 once P4 is gone.
    ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
    ASSERT_EQ(PutPiece(P4, 1, 1, 0, 0), 0);
    ASSERT_EQ(TakePiece(P4, 1, 1, 0), 0);
    EXPECT_EQ(GetTeacherCellPiece(1, 1, 1), 0);
    EXPECT_EQ(GetTeacherCellCount(1, 1, 1), 0);
    EXPECT_EQ(GetRoomCellPiece(1, 1, 1), 0);
    EXPECT_EQ(GetTeacherCellPiece(2, 1, 1), P2);
    ExpectConsistent();
}

TEST_P(PlacementTest, ClosedCellReturnsToClosedAfterTake) {
    MakeSchool();
    SetSchoolCellAttr(3, 6, kClosedForSchool);
    // The board was built before the school cell was closed, so the class cell is given the code
    // by hand. Tests that close cells before MakeSchool do without this step.
    g_classCellState[GridIndex(1, 3, 6) - 1] = kClosedForSchool;
    // PutPiece accepts the closed cell, and the cell keeps its closed code instead of the state -1
    // passed in. The piece number alone shows that the cell is occupied.
    ASSERT_EQ(PutPiece(P1, 3, 6, -1, 0), 0);
    EXPECT_EQ(GetClassCellState(1, 3, 6), kClosedForSchool);
    EXPECT_EQ(EvaluatePlacement(P2, 3, 6), -1);
    TakePiece(P1, 3, 6, 0);
    EXPECT_EQ(GetClassCellPiece(1, 3, 6), 0);
    EXPECT_EQ(GetClassCellState(1, 3, 6), kClosedForSchool);
}

TEST_P(PlacementTest, PairHalfTakenFromItsSecondPeriodTakesBothHalves) {
    MakeSchool();
    // The partner goes into the following period, so P7 at 2 brings P8 to 3. A take that starts
    // from P8 has to look back one period for P7.
    ASSERT_EQ(PutPieceWithPartner(P7, 4, 2, 0, 0), 0);
    EXPECT_EQ(GetClassCellPiece(2, 4, 2), P7);
    EXPECT_EQ(GetClassCellPiece(2, 4, 3), P8);
    ExpectConsistent();
    EXPECT_EQ(TakePieceWithPartner(P8, 4, 3, 0), 0);
    EXPECT_EQ(GetClassCellPiece(2, 4, 2), 0);
    EXPECT_EQ(GetClassCellPiece(2, 4, 3), 0);
    ExpectConsistent();
}

TEST_P(PlacementTest, PairHalfThatCannotStandIsNeverStoredAsConfirmed) {
    MakeSchool();
    // The second half's slot is blocked time of the class.
    g_classCellState[GridIndex(2, 4, 3) - 1] = -9;
    // This failure is partial, unlike a refused PutPiece: P7 stays on the board while P8 keeps its
    // copy. An impossible placement is answered with -1, the same number as the confirmed state,
    // so passing that answer on as a penalty would store P8 as confirmed in blocked time.
    EXPECT_EQ(PutPieceWithPartner(P7, 4, 2, 0, 0), -1);
    EXPECT_EQ(GetClassCellPiece(2, 4, 2), P7);
    EXPECT_EQ(GetClassCellPiece(2, 4, 3), 0);
    EXPECT_EQ(GetClassCellState(2, 4, 3), -9);
    EXPECT_EQ(GetRemainingCopies(P8, 4), 1);
    ExpectConsistent();
}

TEST_P(PlacementTest, ConfirmingAndReleasingKeepsThePieceInPlace) {
    MakeSchool();
    ASSERT_EQ(PutPieceWithPartner(P3, 2, 1, EvaluatePlacement(P3, 2, 1), 0), 0);
    // Toggling in period 2 confirms the whole run of P3, period 1 included, because the periods of
    // a run change state together. The release is then asked for from period 1.
    EXPECT_EQ(TogglePieceConfirmed(2, 2, 2), 1);
    EXPECT_EQ(GetClassCellState(2, 2, 1), -1);
    EXPECT_EQ(GetClassCellState(2, 2, 2), -1);
    ExpectConsistent();
    EXPECT_EQ(TogglePieceConfirmed(2, 2, 1), 1);
    EXPECT_EQ(GetClassCellPiece(2, 2, 1), P3);
    EXPECT_EQ(GetClassCellState(2, 2, 1), 0);
    ExpectConsistent();
    EXPECT_EQ(TogglePieceConfirmed(2, 3, 1), 0) << "an empty cell";
    // The answer 1 does not prove a change: the school has 3 classes, and class 9 gives 1 as well.
    EXPECT_EQ(TogglePieceConfirmed(9, 1, 1), 1) << "a class out of range";
}

TEST_P(PlacementTest, RepaintHookSeesEveryChangedCellInDrawModeOne) {
    MakeSchool();
    struct Recorder final : CellWatcher {
        void CellChanged(int draw, void*, int cls, int day, int period, int state) override {
            // Packs the cell into one number: class 2, day 1, period 1 becomes 211.
            painted.push_back({draw, cls * 100 + day * 10 + period, state, 0});
        }
        std::vector<std::array<int, 4>> painted;
    } recorder;
    std::vector<std::array<int, 4>>& painted = recorder.painted;
    WatchCells(&recorder);
    // P5 covers 2 classes x 2 periods, hence four calls. The last argument decides about painting:
    // 1 reports the cells, while the 3 passed for P1 adds nothing, although class 1 is free there.
    PutPiece(P5, 1, 1, 0, 1);
    EXPECT_EQ(painted.size(), 4u);
    PutPiece(P1, 1, 1, 0, 3);  // trial moves paint nothing
    EXPECT_EQ(painted.size(), 4u);
    TakePiece(P5, 1, 1, 1);
    ASSERT_EQ(painted.size(), 8u);
    EXPECT_EQ(painted.back()[2], kRepaintEmptyState);
}

TEST_P(PlacementTest, OnlyTheWatcherStillNamedStopsWatching) {
    MakeSchool();
    struct Counter final : CellWatcher {
        void CellChanged(int, void*, int, int, int, int) override { ++changes; }
        int changes = 0;
    } first, second;
    WatchCells(&first);
    // There is one watcher at a time, and this call replaces the first. Stopping has an effect
    // only for the watcher still registered, so the late call for the first one leaves the second
    // at work.
    WatchCells(&second);
    StopWatchingCells(&first);  // a screen that went after another took over
    PutPiece(P5, 1, 1, 0, 1);
    EXPECT_EQ(first.changes, 0);
    EXPECT_EQ(second.changes, 4);
    StopWatchingCells(&second);
    TakePiece(P5, 1, 1, 1);
    EXPECT_EQ(second.changes, 4);
}

// Random puts and takes of every kind of piece, in each week mode: after
// each step the board agrees with its recount, and taking everything off
// gives back the empty board exactly.
class RandomBoardTest : public PlacementSchool,
                        public ::testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    // Takes just the second parameter. The first, the week mode, is applied in the test body
    // before this call.
    void MakeSchool() { PlacementSchool::MakeSchool(std::get<1>(GetParam())); }
};

TEST_P(RandomBoardTest, PutsAndTakesAreExactInverses) {
    const int mode = std::get<0>(GetParam());
    if (mode == 2) {
        Reallocate(2, 0, 6, 1);
        // Saturday periods 1 and 2 go to Wednesday 5 and 6 of week 2, cells
        // the school keeps free in both weeks.
        g_periodWeekValues[0] = 95;
        g_periodWeekValues[1] = 96;
        // Days 3 and 9 are the Wednesdays of the two weeks, 6 days apart because Saturday counts
        // as a day of the week in this setting.
        for (int day : {3, 9}) {
            SetSchoolCellAttr(day, 5, kClosedForSchool);
            SetSchoolCellAttr(day, 6, kClosedForSchool);
        }
    } else if (mode == 3) {
        Reallocate(3, 0, 6, 0);
    }
    // Tuesday 3 and 4 have no lessons school-wide: a run over them keeps
    // their code and gives it back when taken.
    SetSchoolCellAttr(2, 3, kClosedForSchool);
    SetSchoolCellAttr(2, 4, kClosedForSchool);
    MakeSchool();
    const std::vector<int> empty = BoardSnapshot();
    CRandom random(1);
    // Row 6, the continuation row of P5, is left out because PutPiece refuses it; the piece is
    // moved through its first row.
    const int heads[] = {P1, P2, P3, P4, P5, P6, P7, P8};
    const int penalties[] = {-1, 0, 1, 3, 7};
    int puts = 0;
    // Ends at the first failure, since further steps would start from a board already known to
    // disagree.
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
        const int piece = heads[random.Next() % 8];
        const int day = 1 + random.Next() % g_daysPerCycle;
        const int period = 1 + random.Next() % g_periodsPerDay;
        switch (random.Next() % 4) {
            // A raw put: flags and penalty come from no evaluation, so teachers and rooms may
            // clash and a -1 may store a confirmed piece. Refusals are expected and simply not
            // counted.
            case 0: {
                g_violationFlags = random.Next() & 0xFFFF;
                if (PutPiece(piece, day, period, penalties[random.Next() % 5], 0) == 0) ++puts;
                break;
            }
            // Here -1 means that the piece cannot stand. It has to stop the put, because as a
            // penalty it would be read as confirmed.
            case 1: {
                const int penalty = EvaluatePlacementWithPartner(piece, day, period);
                if (penalty >= 0 && PutPieceWithPartner(piece, day, period, penalty, 0) >= 0)
                    ++puts;
                break;
            }
            case 2: {
                const int cls = 1 + random.Next() % g_classCount;
                const int held = GetClassCellPiece(cls, day, period);
                if (held > 0) TakePieceWithPartner(held, day, period, 0);
                break;
            }
            // Takes a piece without its partner, so one half of the pair P7/P8 can be left alone
            // for later steps to deal with.
            default: {
                const int cls = 1 + random.Next() % g_classCount;
                const int held = GetClassCellPiece(cls, day, period);
                if (held > 0) TakePiece(held, day, period, 0);
                break;
            }
        }
        ExpectConsistent();
    }
    // Guards against a run in which nearly everything is refused: the final comparison would then
    // pass on a board that was hardly touched.
    EXPECT_GT(puts, 25);
    for (int cls = 1; cls <= g_classCount; ++cls) {
        for (int day = 1; day <= g_daysPerCycle; ++day) {
            for (int period = 1; period <= g_periodsPerDay; ++period) {
                // Read afresh for each cell, since taking a run or a joint piece also empties
                // cells the loop has yet to reach.
                const int held = GetClassCellPiece(cls, day, period);
                // In mode 2, week 2 holds images of week 1. Takes on days 1 to 6 have to clear
                // those images too, or the snapshot below would differ, so the loop leaves the
                // later days alone.
                if (held > 0 && IsDayOfCycle(day) && (mode != 2 || day <= 6)) {
                    TakePiece(held, day, period, 0);
                }
            }
        }
    }
    ExpectConsistent();
    EXPECT_EQ(BoardSnapshot(), empty);
}

INSTANTIATE_TEST_SUITE_P(WeekModes, RandomBoardTest,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Bool()));

TEST_P(PlacementTest, FixedTwoWeekModeMirrorsWeekOneIntoWeekTwo) {
    Reallocate(2, 0, 6, 1);
    g_periodWeekValues[0] = 95;
    for (int day : {3, 9}) SetSchoolCellAttr(day, 5, kClosedForSchool);
    MakeSchool();
    // The image lies on day 1 + 6 = 7. Although two weeks are filled, the put uses one copy, not
    // two.
    const int copies = GetRemainingCopies(P1, 1);
    ASSERT_EQ(PutPiece(P1, 1, 2, 0, 0), 0);
    EXPECT_EQ(GetClassCellPiece(1, 7, 2), P1);
    EXPECT_EQ(GetTeacherCellPiece(1, 7, 2), P1);
    EXPECT_EQ(GetRoomCellPiece(1, 7, 2), P1);
    EXPECT_EQ(GetRemainingCopies(P1, 1), copies - 1);
    // Saturday period 1 lands on the closed Wednesday 5 of week 2.
    ASSERT_GE(EvaluatePlacement(P2, 6, 1), 0);
    ASSERT_EQ(PutPiece(P2, 6, 1, 0, 0), 0);
    EXPECT_EQ(GetClassCellPiece(1, 9, 5), P2);
    EXPECT_EQ(GetClassCellState(1, 9, 5), kClosedForSchool);
    EXPECT_EQ(GetTeacherCellPiece(2, 9, 5), P2);
    // Saturday period 2 has no week-2 cell: a piece there is not mirrored.
    ASSERT_EQ(PutPiece(P6, 6, 2, 0, 0), 0);
    int day = 0, period = 0;
    EXPECT_EQ(GetMirrorCell(6, 2, &day, &period), -1);
    ExpectConsistent();
    // The image has to be found through the table again, as it shares neither weekday nor period
    // with the cell named here.
    TakePiece(P2, 6, 1, 0);
    EXPECT_EQ(GetClassCellPiece(1, 9, 5), 0);
    EXPECT_EQ(GetClassCellState(1, 9, 5), kClosedForSchool);
    ExpectConsistent();
}

TEST_P(PlacementTest, VariableTwoWeekModeCountsWeekTwoOnItsOwn) {
    Reallocate(3, 0, 6, 0);
    MakeSchool();
    const int week1 = GetRemainingCopies(P1, 1);
    // The second argument is a day and selects the week: with 5 days a week, day 6 opens week 2.
    // The put on day 7 lowers this count and leaves that of week 1 as it was.
    const int week2 = GetRemainingCopies(P1, 6);
    ASSERT_EQ(week2, 4);
    ASSERT_EQ(PutPiece(P1, 7, 1, 0, 0), 0);
    EXPECT_EQ(GetRemainingCopies(P1, 1), week1);
    EXPECT_EQ(GetRemainingCopies(P1, 6), week2 - 1);
    EXPECT_EQ(g_placementStats[1][0][kStatGood], 1);
    EXPECT_EQ(g_placementStats[0][0][kStatGood], 0);
    ExpectConsistent();
}

TEST_P(PlacementTest, MirrorCellsFollowTheWeekModeAndTable) {
    // Monday to Friday move on by the length of the week: with Saturday, day 5 becomes 11; without
    // it, day 1 becomes 6. Saturday goes through the table value, tens for the day and ones for
    // the period, so 95 gives day 9, period 5. The answer is -1 for a value of 0, for 35, whose
    // day 3 lies in week 1, for day 7, which is in week 2 already, and for modes 0 and 3.
    struct Case {
        int mode, six, value, day, period, wantDay, wantPeriod;
    } cases[] = {
        {2, 1, 0, 1, 3, 7, 3},    {2, 1, 0, 5, 6, 11, 6},   {2, 1, 95, 6, 1, 9, 5},
        {2, 1, 0, 6, 1, -1, -1},  {2, 1, 0, 7, 1, -1, -1},  {0, 1, 95, 1, 1, -1, -1},
        {3, 1, 95, 1, 1, -1, -1}, {2, 1, 35, 6, 1, -1, -1}, {2, 0, 0, 1, 2, 6, 2},
    };
    for (const Case& c : cases) {
        Reallocate(c.mode, 5, 6, c.six);
        g_periodWeekValues[0] = c.value;
        int day = -1, period = -1;
        const int result = GetMirrorCell(c.day, c.period, &day, &period);
        EXPECT_EQ(result, c.wantDay < 0 ? -1 : 0) << c.mode << " " << c.day << " " << c.period;
        if (c.wantDay > 0) {
            EXPECT_EQ(day, c.wantDay);
            EXPECT_EQ(period, c.wantPeriod);
        }
    }
}

TEST_P(PlacementTest, ReversiblePairMayStandTheOtherWayRound) {
    MakeSchool();
    // Teacher 2 (the second half, P8) cannot teach at Tuesday 3.
    SetTeacherCellAttr(2, 2, 3, 0, -9);
    int first = 0;
    // With P7 first, teacher 2 is needed at period 3, which costs 6. With P8 first, teacher 2
    // teaches at 2 and teacher 1 at 3, which costs 0.
    EXPECT_EQ(EvaluatePlacementWithPartner(P7, 2, 2), 6);
    EXPECT_EQ(EvaluatePairOrder(P7, 2, 2, &first), 6);
    EXPECT_EQ(first, P7) << "kinds 51/52 keep their order";
    // Kinds 151 and 152 may swap, so the cheaper order wins and the last argument receives the
    // piece for the earlier period.
    g_pieces[P7 - 1].kind = 151;
    g_pieces[P8 - 1].kind = 152;
    EXPECT_EQ(EvaluatePairOrder(P7, 2, 2, &first), 0);
    EXPECT_EQ(first, P8);
    // A half that cannot stand makes the pair impossible.
    g_classCellState[GridIndex(2, 2, 3) - 1] = -9;
    EXPECT_EQ(EvaluatePlacementWithPartner(P7, 2, 2), -1);
    EXPECT_EQ(EvaluatePairOrder(P7, 2, 2, &first), -1);
}

TEST_P(PlacementTest, SaturdayRunMustLandInOneWeekTwoDay) {
    struct Case {
        // The values for Saturday 1 and 2 must name neighbouring periods of one day: 95 and 96 are
        // day 9, periods 5 and 6. A 0 leaves half of the run without a cell, and 86 would send it
        // to day 8.
        int values[2];
        bool fits;
    } cases[] = {{{95, 96}, true}, {{95, 0}, false}, {{95, 86}, false}, {{96, 0}, false}};
    for (const Case& c : cases) {
        Reallocate(2, 0, 6, 1);
        g_periodWeekValues[0] = c.values[0];
        g_periodWeekValues[1] = c.values[1];
        MakeSchool();
        // P3 is two periods long.
        const int penalty = EvaluatePlacement(P3, 6, 1);
        EXPECT_EQ(penalty >= 0, c.fits) << c.values[0] << " " << c.values[1];
        if (c.fits) {
            ASSERT_EQ(PutPiece(P3, 6, 1, penalty, 0), 0);
            EXPECT_EQ(GetClassCellPiece(2, 9, 5), P3);
            EXPECT_EQ(GetClassCellPiece(2, 9, 6), P3);
            ExpectConsistent();
        }
    }
}

TEST_P(PlacementTest, PushOutTakesOutWhatBlocksThePiece) {
    MakeSchool();
    ASSERT_EQ(PutPiece(P1, 1, 1, 0, 0), 0);  // teacher 1, room 1
    ASSERT_EQ(EvaluatePlacement(P4, 1, 1), 9);
    ASSERT_EQ(g_violationFlags, 0x21);  // teacher clash, room full
    int pushed = 0;
    // The fifth argument separates trying from doing: 0 counts the blockers and leaves the board
    // alone, 1 takes them off. P1 blocks by teacher and by room but is counted as one piece.
    EXPECT_EQ(PushOutBlockingPieces(P4, 1, 1, 1, 0, &pushed), 0) << "a probe";
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), P1);
    // Evaluated again right before the real call, because the push-out works from
    // g_violationFlags, which must describe this piece and this slot.
    ASSERT_EQ(EvaluatePlacement(P4, 1, 1), 9);
    pushed = 0;
    EXPECT_EQ(PushOutBlockingPieces(P4, 1, 1, 1, 1, &pushed), 0);
    EXPECT_EQ(pushed, 1);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), 0);
    ExpectConsistent();
    // A regular piece may only push out regular ones.
    ASSERT_EQ(PutPiece(P4, 2, 1, 0, 0), 0);
    ASSERT_EQ(EvaluatePlacement(P1, 2, 1), 9);
    EXPECT_EQ(PushOutBlockingPieces(P1, 2, 1, 1, 1, &pushed), kBlockerNotRegular);
    EXPECT_EQ(GetClassCellPiece(3, 2, 1), P4);
    // The same piece elsewhere on the day.
    ASSERT_EQ(PutPiece(P1, 3, 1, 0, 0), 0);
    // The slot itself is free. The 6 comes from P1 standing at Wednesday 1, so the piece is pushed
    // out of its own earlier place.
    ASSERT_EQ(EvaluatePlacement(P1, 3, 4), 6);
    EXPECT_EQ(PushOutBlockingPieces(P1, 3, 4, 1, 0, &pushed), 0);
    PushOutBlockingPieces(P1, 3, 4, 1, 1, &pushed);
    EXPECT_EQ(GetClassCellPiece(1, 3, 1), 0);
    ExpectConsistent();
}

TEST_P(PlacementTest, PushOutNeverMovesConfirmedOrIncurableBlockers) {
    MakeSchool();
    // Penalty -1 stores P1 as confirmed, which turns it into a blocker that may not be moved.
    ASSERT_EQ(PutPiece(P1, 1, 1, -1, 0), 0);
    g_violationFlags = 0;
    ASSERT_EQ(EvaluatePlacement(P1, 1, 3), 6);
    int pushed = 0;
    EXPECT_EQ(PushOutBlockingPieces(P1, 1, 3, 1, 1, &pushed), kBlockerFixed);
    EXPECT_EQ(pushed, 0);
    EXPECT_EQ(GetClassCellPiece(1, 1, 1), P1);
    // Set by hand to steer the push-out without an evaluation. No removal of pieces gives the
    // teacher time, so the answer is -1.
    g_violationFlags = 0x2;  // teacher unavailable
    EXPECT_EQ(PushOutBlockingPieces(P2, 1, 1, 1, 1, &pushed), -1);
    // P1 still stands here confirmed, yet the answer changes from fixed to tried: the mark decides
    // before the state does.
    MarkCellTried(1, 1, 1);
    g_violationFlags = 0x80;
    EXPECT_EQ(PushOutBlockingPieces(P1, 1, 3, 1, 1, &pushed), kBlockerTried);
}

// Changes a piece, as no run does while it holds the pieces' facts.
TEST_F(PlacementSchool, PieceWithoutSubjectLinkBlocksNothingAndIsReportedOnce) {
    MakeSchool(false);
    checkAtEnd_ = false;  // the piece table is broken on purpose
    ASSERT_EQ(PutPiece(P2, 1, 1, 0, 0), 0);
    // The subject link of P2 breaks while it stands on the board.
    g_pieces[P2 - 1].subjectIndex = -1;
    // Three searches pass the broken piece on Monday 1. Each has to answer 0, and together they
    // may show one message, which is counted below.
    for (int period : {2, 4, 5}) EXPECT_EQ(FindSameSubjectPiece(P1, 1, period), 0);
    int reported = 0;
    for (const auto& shown : host_.shown) reported += shown.text == "ERROR!" ? 1 : 0;
    EXPECT_EQ(reported, 1);
}

// Held and Read end the test names. The two TEST_F cases on PlacementSchool are outside this list
// and run once, without held facts.
INSTANTIATE_TEST_SUITE_P(Facts, PlacementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Held" : "Read";
                         });

}  // namespace
}  // namespace kvr
