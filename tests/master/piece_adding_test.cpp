/*
 * Checks how AddPieces turns the classes flagged on a class or teacher screen into rows of
 * g_pieces and adds the hours to that screen's counters. A piece is a run of rows, one for each
 * class: the first carries the piece code and the following ones "CONT". The flagged classes must
 * match the subject's class count, and the rows must fit the table. A refusal returns -1 with a
 * message and leaves both pieces and counters as they were, so the tests look at both after a
 * refusal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/fixed_field.h"
#include "data/code.h"
#include "data/data_model.h"
#include "data/piece_rec.h"
#include "data/pieces.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/piece_adding.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

constexpr std::string_view kTooFew = "合同クラス数がたりません。";
constexpr std::string_view kTooMany = "すでに合同クラス数分設定してあります。";
constexpr std::string_view kFull = "登録数の制限を越えました。";

class PieceAddingTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        for (const char* c : {"C000000001", "C000000002", "C000000003", "C000000004"})
            test::AddClass(c);
        test::AddTeacher("T000000001");
        test::AddTeacher("T000000002");
        test::AddRoom("R000000001");
        // Subject 1 (row 1): two classes together, 3 units; subject 2 (row
        // 2): one class, 2 units; both taught by teacher 1.
        joint = test::AddSubject("L000000001", {{"T000000001", "R000000001"}}, 1, 3);
        // The builder returns numbers counted from 1 while the tables are indexed from 0.
        g_subjects[joint - 1].classCount = 2;
        single = test::AddSubject("L000000002", {{"T000000001", "R000000001"}}, 1, 2);
        special = test::AddSpecialSubject("J000000001", {"L000000002"}, 1, 2);
        g_specialSubjects[special - 1].classCount = 1;
        // Makes the hours of the weeks differ: 2 in week 1 and 2 + 1 = 3 in week 2.
        g_specialSubjects[special - 1].extraWeek2Hours = 1;
    }

    // The mode decides whether entity is a class or a teacher number. Entity, record and flagged
    // classes all count from 1. Passing false for shown stands for a screen without a choice of
    // classes.
    int Add(int mode, int entity, int record, std::vector<int> flagged, bool shown = true) {
        AddPiecesRequest request;
        request.mode = mode;
        request.entity = entity;
        request.record = record;
        request.classChoiceShown = shown;
        request.flaggedClasses = std::move(flagged);
        request.caption = "screen";
        return AddPieces(request);
    }

    // Gives one "piece code/class code" text for each row in table order. The piece code is
    // trimmed because it is shorter than its blank-padded field.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int n = 1; n <= g_pieceCount; ++n) {
            const PieceRec& p = g_pieces[n - 1];
            rows.push_back(std::string(TrimBothEnds(CodeText(p.code))) + "/" +
                           std::string(CodeText(p.classCode)));
        }
        return rows;
    }

    // The check for an empty list is needed because back() on one is undefined.
    std::string LastMessage() const { return host.shown.empty() ? "" : host.shown.back().text; }

    int joint = 0, single = 0, special = 0;
};

TEST_F(PieceAddingTest, AClassScreenNeedsExactlyTheSubjectsClassCount) {
    struct Case {
        std::vector<int> flagged;
        // The joint subject takes two classes, so one is too few and three are too many.
        std::string_view message;
    } refused[] = {{{1}, kTooFew}, {{1, 2, 3}, kTooMany}};
    for (const Case& c : refused) {
        host.shown.clear();
        EXPECT_EQ(Add(kAddRegularForClass, 1, joint, c.flagged), -1);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(host.shown.back().caption, "screen");
        EXPECT_EQ(g_pieceCount, 0);
        EXPECT_EQ(g_classes[0].assignedHours, 0);
    }
    // The screen's own class heads the piece whatever the flags say.
    ASSERT_EQ(Add(kAddRegularForClass, 3, joint, {1}), 0);
    // Class 3 is the screen's own and class 1 the flagged one, which makes the two classes needed.
    // Class 3 comes first although its number is higher.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P0001/C000000003", "CONT/C000000001"}));
    // The number of rows is kept on both rows, so the length of the piece can be read from either.
    EXPECT_EQ(g_pieces[0].classRows, 2);
    EXPECT_EQ(g_pieces[1].classRows, 2);
    EXPECT_EQ(g_pieces[0].subjectIndex, joint);
    // The "CONT" row is as the piece file reads it back: no subject.
    EXPECT_EQ(std::string(CodeText(g_pieces[1].subjectCode)), "          ");
    EXPECT_EQ(g_pieces[1].subjectIndex, 0);
    EXPECT_EQ(g_classes[0].assignedHours, 3);
    EXPECT_EQ(g_classes[2].assignedHours, 3);
    EXPECT_EQ(g_classes[1].assignedHours, 0);
    EXPECT_EQ(g_piecesModified, 1);
    EXPECT_EQ(g_rebuildNeeded, 3);
}

TEST_F(PieceAddingTest, ATeachersClassesMakeOnePiecePerGroup) {
    // Three classes do not divide into groups of two, and the pair that would be complete is not
    // stored either.
    EXPECT_EQ(Add(kAddRegularForTeacher, 1, joint, {1, 2, 3}), -1);
    EXPECT_EQ(LastMessage(), kTooFew);
    EXPECT_EQ(g_pieceCount, 0);

    ASSERT_EQ(Add(kAddRegularForTeacher, 1, joint, {4, 1, 3, 2}), 0);
    // The flags are taken in class order, not in the order given: 4, 1, 3, 2 become the pairs 1-2
    // and 3-4. The second code is P0003 because it follows the count of rows, two by then, and not
    // the count of pieces.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P0001/C000000001", "CONT/C000000002",
                                                "P0003/C000000003", "CONT/C000000004"}));
    // Two pieces of 3 units each.
    EXPECT_EQ(g_teachers[0].assignedHours, 6);
    // No class counter moves on a teacher's screen.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g_classes[c].assignedHours, 0);
}

TEST_F(PieceAddingTest, AClassCountOfNoneIsRefusedNotDividedBy) {
    // A teacher's classes are grouped by this count, so zero has to be refused before the
    // division. On the class screen the screen's own class alone already exceeds zero, hence the
    // other message.
    g_subjects[joint - 1].classCount = 0;
    EXPECT_EQ(Add(kAddRegularForTeacher, 1, joint, {1}), -1);
    EXPECT_EQ(LastMessage(), kTooFew);
    EXPECT_EQ(Add(kAddRegularForClass, 1, joint, {}, false), -1);
    EXPECT_EQ(LastMessage(), kTooMany);
    EXPECT_EQ(g_pieceCount, 0);
    EXPECT_EQ(g_teachers[0].assignedHours, 0);
}

TEST_F(PieceAddingTest, TheNextCodeFollowsTheCountOrTakesTheFirstFreeNumber) {
    EXPECT_EQ(NextPieceCode(), "P0001     ");
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Add(kAddRegularForClass, 1, single, {}), 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P0001/C000000001", "P0002/C000000001",
                                                "P0003/C000000001"}));
    EXPECT_EQ(NextPieceCode(), "P0004     ");
    // The codes left are P0001 and P0003. Two rows would suggest P0003, which is taken, so the
    // search for the first free number finds P0002.
    DeletePieceRow(2);
    EXPECT_EQ(NextPieceCode(), "P0002     ");
    // Codes of another shape never block a number.
    CopyCode(g_pieces[0].code, "PX0001");
    EXPECT_EQ(NextPieceCode(), "P0001     ");
}

TEST_F(PieceAddingTest, TwoWeekModesRaiseTheSecondByteByWeekTwoHours) {
    g_weekMode = 3;
    ASSERT_EQ(Add(kAddSpecialForTeacher, 1, special, {2}), 0);
    // One number holds both weeks: week 1 in the low byte, week 2 in the second. Here that is 2
    // and 3.
    EXPECT_EQ(g_teachers[0].assignedHours, 2 + 3 * 256);
    ASSERT_EQ(Add(kAddSpecialForClass, 2, special, {}, false), 0);
    EXPECT_EQ(g_classes[1].assignedHours, 2 + 3 * 256);
    g_weekMode = 1;
    ASSERT_EQ(Add(kAddSpecialForClass, 2, special, {}, false), 0);
    // Outside the two-week modes only the low byte grows, by 2, and the second byte keeps its 3.
    EXPECT_EQ(g_classes[1].assignedHours, 2 + 3 * 256 + 2);
    EXPECT_EQ(std::string(CodeText(g_pieces[0].subjectCode)), "J000000001");
}

TEST_F(PieceAddingTest, APieceThatDoesNotFitWholeIsNotStartedAtAll) {
    // The joint piece needs two rows, so it must be refused before its first row is written, or a
    // piece without its second class would remain.
    g_pieceCapacity = 1;
    EXPECT_EQ(Add(kAddRegularForClass, 1, joint, {1, 2}), -1);
    EXPECT_EQ(LastMessage(), kFull);
    EXPECT_EQ(g_pieceCount, 0);
    EXPECT_EQ(g_classes[0].assignedHours, 0);
    EXPECT_EQ(g_classes[1].assignedHours, 0);
    // Two groups of a teacher: both or neither.
    g_pieceCapacity = 3;
    // Four rows are needed and three are free. The first pair would fit, but the space is checked
    // for the whole request.
    EXPECT_EQ(Add(kAddRegularForTeacher, 1, joint, {1, 2, 3, 4}), -1);
    EXPECT_EQ(LastMessage(), kFull);
    EXPECT_EQ(g_pieceCount, 0);
    EXPECT_EQ(g_teachers[0].assignedHours, 0);
    // The same table still takes a piece of one row, so the refusals above came from the size of
    // the request.
    EXPECT_EQ(Add(kAddRegularForClass, 1, single, {}), 0);
}

TEST_F(PieceAddingTest, CodesNeverGrowPastFourDigits) {
    // A table larger than the codes can number: every number taken.
    FreeDataModel();
    // The room for pieces grows with the class limit. It must exceed 9999 rows here, as asserted
    // below, so that the codes run out before the table does.
    g_maxClasses = 340;
    ASSERT_EQ(AllocDataModel(), 0);
    ASSERT_GT(g_pieceCapacity, 9999);
    test::AddClass("C000000001");
    single = test::AddSubject("L000000002", {{"T000000001", "R000000001"}}, 1, 2);
    // The rows are written directly, taking the codes P0001 to P9999.
    for (int n = 1; n <= 9999; ++n) {
        char code[11];
        std::snprintf(code, sizeof code, "P%04d", n);
        PieceRec& rec = g_pieces[n - 1];
        rec = PieceRec{};
        CopyCode(rec.code, code);
        CopyCode(rec.subjectCode, "L000000002");
        CopyCode(rec.classCode, "C000000001");
        rec.subjectIndex = single;
        rec.classIndex = 1;
        rec.classRows = 1;
    }
    g_pieceCount = 9999;
    // An empty text means that no code is left. AddPieces treats this like a full table, with the
    // same message and nothing stored.
    EXPECT_EQ(NextPieceCode(), "");
    EXPECT_EQ(Add(kAddRegularForClass, 1, single, {}), -1);
    EXPECT_EQ(LastMessage(), kFull);
    EXPECT_EQ(g_pieceCount, 9999);
    EXPECT_EQ(g_classes[0].assignedHours, 0);
}

}  // namespace
}  // namespace kvr
