/*
 * Exercises reassigning a teacher or room to a lesson already on the timetable, from choosing the
 * cell to the rebooked grids. Each test builds a small school, puts pieces on the board with their
 * real penalties, calls AssignChosen and then compares the subject and piece tables with the
 * class, teacher and room grids, which must agree afterwards. A subject used by one piece is
 * rewritten in place, a shared one is copied first, and a single lesson may be split off into a
 * new piece. Further tests cover the dialog texts and full tables.
 */
#include "construction/assign_cell.h"
#include "construction/assign_dialog_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "construction/partner_placement.h"
#include "construction/penalty.h"
#include "construction/placement.h"
#include "data/code.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/grids.h"
#include "data/master_data_files.h"
#include "data/name_dictionary.h"
#include "data/piece_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "data/work_areas.h"
#include "engine_fixture.h"

namespace kvr {
namespace {

// Takes exactly kCodeLength characters, so the padding blanks are part of the result: a generated
// code compares equal to "L0001" followed by five blanks, not to "L0001" alone.
std::string CodeText(const char* field) {
    return std::string(field, kCodeLength);
}

// Two classes and four teachers: "L000000001" (T1, 3 units) shared by a
// piece of each class, "L000000002" (T1, 4 units in runs of 2) in class 1,
// a pair, and "L000000005" (T4, one lesson) of class 1 that is also the
// member of a special subject of class 2.
class AssignCellTest : public EngineTest {
  protected:
    // The order of the calls fixes every number the tests use: piece n is g_pieces[n - 1], and the
    // nth ordinary subject is g_subjects[n - 1]. A row inserted in the middle would shift the
    // expectations. Build comes last, once all rows exist.
    void MakeSchool() {
        AddClass("C000000001");
        AddClass("C000000002");
        for (const char* t : {"T000000001", "T000000002", "T000000003", "T000000004"})
            AddTeacher(t);
        AddRoom("R000000001");
        AddSubject("L000000001", "L100000001", "S000000001", {{"T000000001", ""}}, 1, 3);
        // Runs of 2 and 4 units make two copies of piece 3, each filling two periods. This is the
        // subject the run and split tests rely on.
        AddSubject("L000000002", "L100000002", "S000000002", {{"T000000001", ""}}, 2, 4);
        AddSubject("L000000003", "L100000003", "S000000003", {{"T000000004", ""}}, 1, 1);
        AddSubject("L000000004", "L100000004", "S000000004", {{"T000000004", ""}}, 1, 1);
        AddSubject("L000000005", "L100000005", "S000000005", {{"T000000004", ""}}, 1, 1);
        // The special subject is not counted in g_subjectCount, which stays 5. Its member is also
        // taught by piece 7, so changing that member's teacher affects piece 4 too.
        AddSpecialSubject("J000000001", {"L000000005"}, 1, 1);
        AddPiece("P000000001", "L000000001", {"C000000001"});      // 1
        AddPiece("P000000002", "L000000001", {"C000000002"});      // 2
        AddPiece("P000000003", "L000000002", {"C000000001"});      // 3
        AddPiece("P000000004", "J000000001", {"C000000002"});      // 4
        AddPiece("P000000005", "L000000004", {"C000000002"}, 51);  // 5
        AddPiece("P000000006", "L000000003", {"C000000002"}, 52);  // 6
        AddPiece("P000000007", "L000000005", {"C000000001"});      // 7
        Build();
    }
    // A failed ASSERT here only leaves the helper; the calling test runs on, so look for the first
    // failure when several are reported.
    void Place(int piece, int day, int period) {
        ASSERT_EQ(PutPieceWithPartner(piece, day, period, EvaluatePlacement(piece, day, period), 0),
                  0);
    }
    // Teachers (or rooms) in table order, chosen by their 1-based numbers.
    static std::vector<int> Choose(std::initializer_list<int> numbers, int count = 4) {
        // One flag per table row, not a list of numbers. Each number must lie in 1..count because
        // it is used as an index unchecked, and count must match the table: 4 teachers here, 1 for
        // the room test.
        std::vector<int> chosen(count, 0);
        for (int n : numbers) chosen[n - 1] = 1;
        return chosen;
    }
    int Piece(int cls, int day, int period) const { return GetClassCellPiece(cls, day, period); }
    // A state of -1 marks a confirmed lesson; zero or more is the penalty the lesson was put with.
    int State(int cls, int day, int period) const { return GetClassCellState(cls, day, period); }
};

// Every cell that cannot be assigned answers 0 rather than an error, including a class number
// outside the table. The later calls show that AssignChosen applies the same rule itself, and also
// turns down two teachers where one is required, leaving the board as it was.
TEST_F(AssignCellTest, OnlyLessonsOfOrdinarySubjectsCanBeAssigned) {
    MakeSchool();
    Place(1, 1, 1);
    Place(4, 1, 1);
    Place(5, 2, 1);
    EXPECT_EQ(AssignablePiece(1, 1, 1), 1);
    EXPECT_EQ(AssignRequiredCount(1), 1);
    EXPECT_EQ(AssignablePiece(1, 1, 2), 0) << "empty cell";
    EXPECT_EQ(AssignablePiece(2, 1, 1), 0) << "special subject";
    EXPECT_EQ(AssignablePiece(2, 2, 1), 0) << "pair half";
    EXPECT_EQ(AssignablePiece(3, 1, 1), 0) << "no such class";
    const std::vector<int> before = BoardSnapshot();
    EXPECT_EQ(AssignChosen(2, 1, 1, kAssignTeachers, 1, Choose({2})), AssignOutcome::kNothing);
    EXPECT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, 1, Choose({2, 3})), AssignOutcome::kNothing)
        << "a choice of the wrong size";
    EXPECT_EQ(BoardSnapshot(), before);
    EXPECT_EQ(g_subjectCount, 5);
}

// Pieces 1 and 2 share subject 1. Giving piece 1 another teacher in place would change piece 2 as
// well, so piece 1 moves to a copy in row 6 and subject 1 keeps teacher 1.
TEST_F(AssignCellTest, SharedSubjectIsCopiedAndEveryPlacedCopyOfThePieceIsBookedAnew) {
    MakeSchool();
    Place(1, 1, 1);
    Place(1, 2, 1);
    Place(2, 1, 2);
    ASSERT_EQ(GetTeacherCellCount(1, 2, 1), 1);
    // Cleared after the setup so that the checks at the end see only what the assignment marked as
    // changed.
    g_piecesModified = g_subjectsModified = 0;

    EXPECT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, kAssignWholePiece, Choose({2})),
              AssignOutcome::kAssigned);

    ASSERT_EQ(g_subjectCount, 6);
    const SubjectRec& copy = g_subjects[5];
    EXPECT_EQ(CodeText(copy.code), "L0001     ");
    EXPECT_EQ(CodeText(copy.teacherCode), "T000000002");
    EXPECT_EQ(copy.teacherIndex, 2);
    EXPECT_EQ(copy.units, 3);
    EXPECT_EQ(CodeText(copy.subjectNameCode), "L100000001");
    EXPECT_EQ(g_pieces[0].subjectIndex, 6);
    EXPECT_EQ(CodeText(g_pieces[0].subjectCode), "L0001     ");
    EXPECT_EQ(CodeText(g_pieces[1].subjectCode), "L000000001") << "the other piece keeps its own";
    EXPECT_EQ(CodeText(g_subjects[0].teacherCode), "T000000001");
    // Both copies of the piece now book the chosen teacher, the one that
    // was not clicked as well.
    for (int day : {1, 2}) {
        EXPECT_EQ(GetTeacherCellCount(2, day, 1), 1) << "day " << day;
        EXPECT_EQ(GetTeacherCellCount(1, day, 1), 0) << "day " << day;
    }
    // Piece 2's lesson on day 1, period 2 still books the old teacher: only the bookings of piece
    // 1 were moved.
    EXPECT_EQ(GetTeacherCellCount(1, 1, 2), 1);
    EXPECT_EQ(g_piecesModified, 1) << "the piece's subject code changed";
    EXPECT_EQ(g_subjectsModified, 1);
}

TEST_F(AssignCellTest, CopyTakesTheFirstCodeNoSubjectHoldsYet) {
    MakeSchool();
    // "X0001" shares its digits with the first candidate: that one is taken.
    CopyCode(g_subjects[3].code, "X0001");
    Place(1, 1, 1);
    ASSERT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, kAssignWholePiece, Choose({2})),
              AssignOutcome::kAssigned);
    // The copy is appended, so it is the last row. Number 1 is passed over although "X0001" begins
    // with another letter: only the digits decide.
    EXPECT_EQ(CodeText(g_subjects[g_subjectCount - 1].code), "L0002     ");
    // Piece 5 still names its subject by the old code L000000004, so the tables no longer match
    // and the closing check is switched off.
    checkAtEnd_ = false;
}

TEST_F(AssignCellTest, AssignmentSurvivesSavingAndLoadingTheSubjectsAndPieces) {
    MakeSchool();
    Place(1, 1, 1);
    ASSERT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, kAssignWholePiece, Choose({3})),
              AssignOutcome::kAssigned);
    // Checked here, while the board still belongs to the tables in memory; the reload below
    // replaces them, so the check at the end is turned off.
    ExpectConsistent();
    checkAtEnd_ = false;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("kvr-assign-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The folder name can repeat from run to run, and a failed ASSERT below leaves the folder
    // behind, so old files are removed before saving.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SetDefaultNames();
    g_dataSetDir = g_baseDir = g_spanDir = folder.string() + "/";
    ASSERT_EQ(SaveModifiedMasterData(), 0);
    // Emptying the tables proves that what is checked below came from the files and not from
    // memory.
    g_subjectCount = 0;
    g_pieceCount = 0;
    EXPECT_EQ(LoadMasterData(7), 0);
    EXPECT_EQ(LoadMasterData(9), 0);
    std::filesystem::remove_all(folder);
    ASSERT_EQ(g_pieceCount, 7);
    EXPECT_EQ(CodeText(g_pieces[0].subjectCode), "L0001     ");
    const int head = FindSubjectByCode("L0001     ");
    // Subject numbers start at 1, so a failed search must stop the test before head - 1 is used as
    // an index.
    ASSERT_GT(head, 0);
    EXPECT_EQ(CodeText(g_subjects[head - 1].teacherCode), "T000000003");
    EXPECT_EQ(CodeText(g_pieces[1].subjectCode), "L000000001");
}

// Piece 3 stands on days 3 and 4 with two periods each. Splitting off the day 3 run moves 2 of the
// 4 units to a new subject, gives that run to new piece 8, and leaves day 4 with piece 3 and
// teacher 1.
TEST_F(AssignCellTest, OneLessonOfARunIsSplitOffIntoASubjectAndAPieceOfItsOwn) {
    MakeSchool();
    Place(3, 3, 1);
    Place(3, 4, 1);
    ASSERT_EQ(Piece(1, 3, 2), 3);

    // The run's second period stands for the whole run.
    EXPECT_EQ(AssignChosen(1, 3, 2, kAssignTeachers, kAssignOneLesson, Choose({3})),
              AssignOutcome::kAssigned);

    EXPECT_EQ(g_subjects[1].units, 2) << "the old subject keeps two units";
    ASSERT_EQ(g_subjectCount, 6);
    EXPECT_EQ(CodeText(g_subjects[5].code), "L0001     ");
    EXPECT_EQ(g_subjects[5].units, 2);
    EXPECT_EQ(g_subjects[5].consecutiveLength, 2);
    EXPECT_EQ(CodeText(g_subjects[5].teacherCode), "T000000003");
    ASSERT_EQ(g_pieceCount, 8);
    const int added = 8;
    EXPECT_EQ(CodeText(g_pieces[added - 1].code), "P0001     ");
    EXPECT_EQ(CodeText(g_pieces[added - 1].subjectCode), "L0001     ");
    EXPECT_EQ(g_pieces[added - 1].subjectIndex, 6);
    // The new piece must also enter the placing order, at the end, or the order would lack a row
    // that the piece table has.
    EXPECT_EQ(g_pieceOrder[added - 1], added);
    EXPECT_EQ(Piece(1, 3, 1), added);
    EXPECT_EQ(Piece(1, 3, 2), added);
    EXPECT_EQ(Piece(1, 4, 1), 3) << "the other copy stays the old piece's";
    EXPECT_EQ(GetTeacherCellCount(3, 3, 1), 1);
    EXPECT_EQ(GetTeacherCellCount(1, 3, 1), 0);
    EXPECT_EQ(GetTeacherCellCount(1, 4, 2), 1);
    // Piece 3 now needs 2 / 2 = 1 copy and has one standing on day 4, so none remains. Without
    // lowering the count, the split-off run would seem still to be placed.
    EXPECT_EQ(g_remainingCounts[2], 0) << "the old piece has one copy fewer to place";
    EXPECT_EQ(g_remainingCounts[added - 1], 0);
    EXPECT_EQ(g_piecesModified, 1);
    // What the consistency check counts from: one copy moved to the new piece.
    initialCopies_[2] -= 1;
    initialCopies_.push_back(1);
}

// Subject 5 has one unit, so there is nothing to split, and its use by the special subject does
// not count as sharing: it is rewritten in place. Piece 4 must be rebooked all the same, because
// it takes its teacher from that member.
TEST_F(AssignCellTest, OneLessonScopeOnASingleLessonRewritesItAndItsSpecialSubjectsLessons) {
    MakeSchool();
    Place(7, 3, 1);
    Place(4, 4, 1);
    ASSERT_EQ(GetTeacherCellCount(4, 4, 1), 1);
    const int pieces = g_pieceCount;
    EXPECT_EQ(AssignChosen(1, 3, 1, kAssignTeachers, kAssignOneLesson, Choose({2})),
              AssignOutcome::kAssigned);
    EXPECT_EQ(g_pieceCount, pieces) << "nothing split off";
    EXPECT_EQ(g_subjectCount, 5) << "nothing copied";
    EXPECT_EQ(CodeText(g_subjects[4].teacherCode), "T000000002");
    EXPECT_EQ(GetTeacherCellCount(2, 3, 1), 1);
    // The special subject's lesson books its member's new teacher too.
    EXPECT_EQ(GetTeacherCellCount(2, 4, 1), 1);
    EXPECT_EQ(GetTeacherCellCount(4, 4, 1), 0);
}

// Only piece 3 uses subject 2, so the room goes into the existing row. The run covers periods 1
// and 2, and the room must be booked in both.
TEST_F(AssignCellTest, RoomModeWritesTheRoomFields) {
    MakeSchool();
    Place(3, 2, 1);
    ASSERT_EQ(AssignChosen(1, 2, 1, kAssignRooms, kAssignWholePiece, Choose({1}, 1)),
              AssignOutcome::kAssigned);
    EXPECT_EQ(CodeText(g_subjects[1].roomCode), "R000000001");
    EXPECT_EQ(g_subjects[1].roomIndex, 1);
    EXPECT_EQ(GetRoomCellCount(1, 2, 1), 1);
    EXPECT_EQ(GetRoomCellCount(1, 2, 2), 1);
}

// Assigning takes every placed copy off the board and puts it back, which would lose the confirmed
// mark unless it were carried over for each copy separately. Only the day 1 copy is confirmed
// here.
TEST_F(AssignCellTest, PutBackKeepsTheConfirmedState) {
    MakeSchool();
    Place(1, 1, 1);
    Place(1, 2, 1);
    ASSERT_EQ(TogglePieceConfirmed(1, 1, 1), 1);
    ASSERT_EQ(State(1, 1, 1), -1);
    ASSERT_GE(State(1, 2, 1), 0);
    ASSERT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, kAssignWholePiece, Choose({2})),
              AssignOutcome::kAssigned);
    EXPECT_EQ(State(1, 1, 1), -1) << "confirmed stays confirmed";
    EXPECT_GE(State(1, 2, 1), 0) << "an unconfirmed copy gets its penalty, not -1";
}

TEST_F(AssignCellTest, DialogNamesTheLessonAndMarksChosenAndBusyRows) {
    MakeSchool();
    AppendNameDictEntry("C000000001", "１年１組", "1-1");
    AppendNameDictEntry("T000000002", "佐藤太郎先生", "佐藤");
    g_dayLabels[2] = "火";
    g_periodLabels[3] = "３";
    Place(1, 2, 3);
    Place(2, 2, 3);
    EXPECT_EQ(AssignPlaceHeading(1, 2, 3), "１年１組 １週目 火 ３");
    EXPECT_EQ(AssignCountHeading(kAssignTeachers, 2), "先生数 (2)");
    EXPECT_EQ(AssignCountHeading(kAssignRooms, 1), "教室数 (1)");
    // The dictionary name ends in 先生, which the row leaves out. An unchosen row has two blanks in
    // place of the mark.
    EXPECT_EQ(AssignRowText(kAssignTeachers, 2, true), "○佐藤太郎");
    EXPECT_EQ(AssignRowText(kAssignTeachers, 2, false), "  佐藤太郎");
    // Pieces 1 and 2 both stand on day 2, period 3 with teacher 1, so that row is busy whichever
    // class's lesson is being assigned.
    EXPECT_TRUE(AssignRowBusy(kAssignTeachers, 1, 2, 3)) << "teaches both lessons there";
    EXPECT_FALSE(AssignRowBusy(kAssignTeachers, 2, 2, 3));
    EXPECT_FALSE(AssignRowBusy(kAssignRooms, 1, 2, 3));
}

TEST_F(AssignCellTest, TenDayCycleWithoutSaturdaysSkipsTheSaturdayLabel) {
    Reallocate(1, 10, 6);
    MakeSchool();
    // Label d is the letter 'a' + d, so label 5 is f, 6 is g and 7 is h. Ten days need eleven
    // labels because the Saturday slot, 6, is skipped: day 5 reads f and day 6, the first of week
    // two, reads h.
    for (int d = 1; d <= 11; ++d) g_dayLabels[d] = std::string(1, static_cast<char>('a' + d)) + " ";
    EXPECT_EQ(AssignPlaceHeading(1, 5, 1).substr(9), "１週目 f  " + g_periodLabels[1].substr(0, 2));
    EXPECT_EQ(AssignPlaceHeading(1, 6, 1).substr(9), "２週目 h  " + g_periodLabels[1].substr(0, 2));
}

// The day 2 lesson is the one assigned, yet the day 1 copy is taken off with it and can no longer
// go back. It must return to the copies left to place; since -1 in a cell means confirmed, a
// refusal must not end up there as a state.
TEST_F(AssignCellTest, ALessonThatCanNoLongerStandIsLeftToPlaceNotConfirmed) {
    MakeSchool();
    Place(1, 1, 1);
    Place(1, 2, 1);
    // The school closed the first cell after the lesson was put there.
    ASSERT_EQ(SetSchoolCellAttr(1, 1, -90), 0);
    ASSERT_EQ(AssignChosen(1, 2, 1, kAssignTeachers, kAssignWholePiece, Choose({3})),
              AssignOutcome::kAssigned);
    EXPECT_EQ(Piece(1, 1, 1), 0) << "not stored as confirmed";
    EXPECT_EQ(Piece(1, 2, 1), 1);
    EXPECT_GE(State(1, 2, 1), 0);
    EXPECT_EQ(GetTeacherCellCount(3, 2, 1), 1);
    // One copy still stands, so of the 3 single lessons 2 remain to be placed.
    EXPECT_EQ(g_remainingCounts[0], initialCopies_[0] - 1);
    checkStatsAtEnd_ = false;
}

TEST_F(AssignCellTest, OneLessonScopeOnASingleRunRewritesThePieceWhole) {
    MakeSchool();
    g_subjects[1].units = 2;  // one run of two periods
    // Built again because the number of copies follows from the units: 2 units in runs of 2 make
    // one copy.
    Build();
    Place(3, 3, 1);
    const int pieces = g_pieceCount;
    ASSERT_EQ(AssignChosen(1, 3, 2, kAssignTeachers, kAssignOneLesson, Choose({2})),
              AssignOutcome::kAssigned);
    EXPECT_EQ(g_pieceCount, pieces) << "no piece without lessons is left behind";
    // A split would have left the old subject with 2 - 2 = 0 units, so the one-lesson scope falls
    // back to rewriting the whole piece.
    EXPECT_EQ(g_subjects[1].units, 2);
    EXPECT_EQ(CodeText(g_subjects[1].teacherCode), "T000000002");
    EXPECT_EQ(GetTeacherCellCount(2, 3, 2), 1);
}

// A full table refuses before anything is copied or taken: the shared
// subject is not copied for a split the piece table has no room for.
struct LimitCase {
    const char* name;
    int scope;
    int spareSubjects;
    int sparePieces;
    const char* message;
};

// Inherits the school and the helpers of the ordinary tests and adds only the case parameter.
class AssignLimitTest : public AssignCellTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(AssignLimitTest, FullTableChangesNothing) {
    const LimitCase& c = GetParam();
    MakeSchool();
    Place(1, 1, 1);
    Place(1, 2, 1);
    // The limits are set relative to the rows in use, so a case states how many rows are still
    // free, whatever the size of the school.
    g_maxSubjects = g_subjectCount + c.spareSubjects;
    g_pieceCapacity = g_pieceCount + c.sparePieces;
    const std::vector<int> board = BoardSnapshot();
    const std::vector<SubjectRec> subjects(g_subjects, g_subjects + g_subjectCount);
    const std::string pieceSubject = CodeText(g_pieces[0].subjectCode);
    g_piecesModified = g_subjectsModified = 0;

    EXPECT_EQ(AssignChosen(1, 1, 1, kAssignTeachers, c.scope, Choose({2})),
              AssignOutcome::kRefused);

    // Exactly one message may appear, and the ASSERT keeps shown[0] from being read when there is
    // none.
    ASSERT_EQ(host_.shown.size(), 1u);
    EXPECT_EQ(host_.shown[0].text, c.message);
    EXPECT_EQ(host_.shown[0].caption, "割当て");
    EXPECT_EQ(BoardSnapshot(), board);
    ASSERT_EQ(g_subjectCount, static_cast<int>(subjects.size()));
    // Whole records are compared, so a change to any field shows up, not just one to the teacher.
    EXPECT_EQ(std::memcmp(g_subjects, subjects.data(), sizeof(SubjectRec) * subjects.size()), 0);
    EXPECT_EQ(CodeText(g_pieces[0].subjectCode), pieceSubject);
    EXPECT_EQ(g_piecesModified, 0);
    EXPECT_EQ(g_subjectsModified, 0);
}

// Piece 1 shares its subject, so a whole-piece assignment needs one free subject row, while
// splitting a lesson off needs more: one spare row is still refused. The last case has subject
// rows enough and fails on the piece table alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssignLimitTest,
    ::testing::Values(LimitCase{"SharedCopy", kAssignWholePiece, 0, 5,
                                "科目数の制限を越えました。割当てできません。"},
                      LimitCase{"SplitSubject", kAssignOneLesson, 1, 5,
                                "科目数の制限を越えました。割当てできません。"},
                      LimitCase{"SplitPiece", kAssignOneLesson, 5, 0,
                                "コマ数の制限を越えました。割当てできません。"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvr
