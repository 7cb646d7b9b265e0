/*
 * Checks the rows that compare assigned hours with a quota, which is weeklyLoad for a teacher and
 * availableCells for a class or room. FormatPieceCountRow takes a row number counted from 1 and
 * returns the texts and a colour for below, above or equal. Hours and cells hold week 1 in the low
 * byte and week 2 in the second, and g_weekMode decides whether the second is looked at.
 * PreparePieceCounts brings the assigned hours up to date from the pieces before they are shown.
 */
#include <gtest/gtest.h>

#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "data/teacher_rec.h"
#include "master/piece_counts.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class PieceCountsTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        test::AddName("T000000001", "Sato");
        test::AddTeacher("T000000001");
        test::AddName("C000000001", "1-1");
        test::AddClass("C000000001");
        test::AddClass("C000000002");
        test::AddRoom("R000000001");
        // The quota that the teacher's assigned hours are measured against.
        g_teachers[0].weeklyLoad = 5;
    }
};

TEST_F(PieceCountsTest, ATeachersRowComparesItsPiecesWithItsQuota) {
    struct Case {
        int assigned;
        PieceCountColour colour;
    } cases[] = {{5, PieceCountColour::kDefault},
                 {4, PieceCountColour::kBelow},
                 {6, PieceCountColour::kAbove},
                 // Week 2 in the second byte does not count outside week 1.
                 {5 + 9 * 256, PieceCountColour::kDefault}};
    // In the last case the stored number is 2309, but its low byte is 5, equal to the quota, so
    // the colour stays the default one.
    for (const Case& c : cases) {
        g_teachers[0].assignedHours = c.assigned;
        const PieceCountRow row = FormatPieceCountRow(kPiecesByTeacher, 1);
        EXPECT_EQ(row.colour, c.colour) << c.assigned;
        EXPECT_EQ(row.name, "Sato");
        EXPECT_EQ(row.quota, "      5 ");
    }
    g_teachers[0].assignedHours = 7;
    EXPECT_EQ(FormatPieceCountRow(kPiecesByTeacher, 1).assigned, "          7 ");
    g_weekMode = 3;
    g_teachers[0].assignedHours = 7 + 12 * 256;
    // In this mode both weeks are shown, with week 2 in brackets.
    EXPECT_EQ(FormatPieceCountRow(kPiecesByTeacher, 1).assigned, "    7(  12) ");
}

TEST_F(PieceCountsTest, InTheVariableTwoWeekModeAWeekTwoDifferenceDecides) {
    g_weekMode = 3;
    // Week 2 is compared first and week 1 matters when week 2 is equal. In the third case week 1
    // is above (6 against 5) but week 2 below (4 against 5), and the row counts as below.
    struct Case {
        int available, assigned;
        PieceCountColour colour;
    } cases[] = {
        {5 + 5 * 256, 5 + 6 * 256, PieceCountColour::kAbove},
        {5 + 5 * 256, 4 + 5 * 256, PieceCountColour::kBelow},
        {5 + 5 * 256, 6 + 4 * 256, PieceCountColour::kBelow},
        {5 + 5 * 256, 5 + 5 * 256, PieceCountColour::kDefault},
    };
    for (const Case& c : cases) {
        // Class and room get the same numbers because they must be coloured by the same rule.
        g_classes[0].availableCells = g_rooms[0].availableCells = c.available;
        g_classes[0].assignedHours = g_rooms[0].assignedHours = c.assigned;
        EXPECT_EQ(FormatPieceCountRow(kPiecesByClass, 1).colour, c.colour) << c.assigned;
        EXPECT_EQ(FormatPieceCountRow(kPiecesByRoom, 1).colour, c.colour) << c.assigned;
    }
    const PieceCountRow row = FormatPieceCountRow(kPiecesByClass, 1);
    EXPECT_EQ(row.name, "1-1");
    EXPECT_EQ(row.quota, "  5( 5) ");
    EXPECT_EQ(row.assigned, "    5(   5) ");
    g_weekMode = 0;
    EXPECT_EQ(FormatPieceCountRow(kPiecesByClass, 1).quota, "      5 ");
}

TEST_F(PieceCountsTest, RowsOutsideTheTablesAreEmpty) {
    EXPECT_EQ(PieceCountRowTotal(kPiecesByTeacher), 1);
    EXPECT_EQ(PieceCountRowTotal(kPiecesByClass), 2);
    EXPECT_EQ(PieceCountRowTotal(kPiecesByRoom), 1);
    // There are two classes, so 3 is past the end, and 0 lies before the first row. Both give
    // empty texts.
    EXPECT_EQ(FormatPieceCountRow(kPiecesByClass, 3).quota, "");
    EXPECT_EQ(FormatPieceCountRow(kPiecesByTeacher, 0).quota, "");
    // A kind that is not known has no rows.
    EXPECT_EQ(PieceCountRowTotal(999), 0);
}

TEST_F(PieceCountsTest, OpeningTheScreenRecountsFromThePieces) {
    const int subject = test::AddSubject("L000000001", {{"T000000001", "R000000001"}}, 1, 3);
    g_subjects[subject - 1].classCount = 2;
    test::AddPiece("P0001", "L000000001", {"C000000001", "C000000002"});
    // Wrong on purpose: the recount must replace the old value, not add to it. The joint piece
    // then counts its 3 units once for the teacher, not once for each class.
    g_teachers[0].assignedHours = 77;
    g_classes[1].assignedHours = 77;
    PreparePieceCounts(kPiecesByTeacher);
    EXPECT_EQ(g_teachers[0].assignedHours & 0xFF, 3);
    PreparePieceCounts(kPiecesByClass);
    EXPECT_EQ(g_classes[1].assignedHours & 0xFF, 3);
}

}  // namespace
}  // namespace kvr
