/*
 * Checks how the printed piece lists are split into pages. PieceListRowsPerPage works out how many
 * lines fit on the paper, and BuildPieceCountPageTable uses such a number to return one element
 * for each page, holding the number of the teacher, class or room printed there. An entity without
 * pieces still gets a page, so the table has at least as many elements as there are entities.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "data/data_model.h"
#include "data/settings.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "master/piece_count_pages.h"
#include "master/piece_counts.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class PieceCountPagesTest : public test::ModelTest {};

TEST_F(PieceCountPagesTest, RowsPerPageFollowThePageAndAreAtLeastOne) {
    // A4 at 600 dpi (7016 dots), a 16-pixel line at 96 dpi: 100-dot lines,
    // (7016 - 472.4) / 100 - 8 = 57.
    EXPECT_EQ(PieceListRowsPerPage(7016, 600, 600, 96, 16), 57);
    // (500 - 472.4) / 100 - 8 is below zero, so the lower limit of one row applies.
    EXPECT_EQ(PieceListRowsPerPage(500, 600, 600, 96, 16), 1);
    // A resolution of 0 or a line height of 0 would end in a division by zero, so both give one
    // row.
    EXPECT_EQ(PieceListRowsPerPage(7016, 600, 600, 0, 16), 1);
    EXPECT_EQ(PieceListRowsPerPage(7016, 600, 600, 96, 0), 1);
}

TEST_F(PieceCountPagesTest, EveryEntityHasItsOwnPagesAndAtLeastOne) {
    test::AddTeacher("T000000001");
    test::AddTeacher("T000000002");
    test::AddTeacher("T000000003");
    test::AddRoom("R000000001");
    for (const char* c : {"C000000001", "C000000002", "C000000003", "C000000004"})
        test::AddClass(c);
    test::AddSubject("L000000001", {{"T000000001", "R000000001"}});
    test::AddSubject("L000000002", {{"T000000003", "R000000001"}});
    // Teacher 1: four one-line pieces; teacher 2: none; teacher 3: one
    // piece of three classes (three lines).
    for (const char* c : {"C000000001", "C000000002", "C000000003", "C000000004"})
        test::AddPiece("P0001", "L000000001", {c});
    test::AddPiece("P0005", "L000000002", {"C000000001", "C000000002", "C000000003"});
    // Teacher 1 has four lines and needs two pages, teacher 2 has none but gets one, and teacher 3
    // has three lines and needs two.
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByTeacher, 2), (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByTeacher, 4), (std::vector<int>{1, 2, 3}));
    // Rows per page of none are taken as one.
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByTeacher, 0).size(), 4u + 1u + 3u);
    // Classes 1-3 each hold a one-line piece and the three-line one.
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByClass, 4), (std::vector<int>{1, 2, 3, 4}));
    // Classes 1 to 3 have 1 + 3 = 4 lines and need two pages each, class 4 has one line and needs
    // one: 3 * 2 + 1 = 7.
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByClass, 3).size(), 7u);
    // All seven lines belong to the one room and fit on its page.
    EXPECT_EQ(BuildPieceCountPageTable(kPiecesByRoom, 10), (std::vector<int>{1}));
    EXPECT_EQ(PieceDetailPageCount(0, 10), 1);
    EXPECT_EQ(PieceDetailPageCount(20, 10), 2);
    // The count is rounded up: 20 lines fill two pages of ten exactly, and one more line opens a
    // third.
    EXPECT_EQ(PieceDetailPageCount(21, 10), 3);
    // A negative number of rows is taken as one, giving a page for each of the five lines.
    EXPECT_EQ(PieceDetailPageCount(5, -1), 5);
}

TEST_F(PieceCountPagesTest, MoreThanAThousandPagesAreKept) {
    FreeDataModel();
    g_maxTeachers = 1200;
    ASSERT_EQ(AllocDataModel(), 0);
    for (int t = 1; t <= 1100; ++t) {
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", t);
        test::AddTeacher(code);
    }
    // No teacher has a piece, so there is one page each and the last element is the number of the
    // last teacher.
    const std::vector<int> table = BuildPieceCountPageTable(kPiecesByTeacher, 40);
    ASSERT_EQ(table.size(), 1100u);
    EXPECT_EQ(table.back(), 1100);
}

TEST_F(PieceCountPagesTest, NineHundredNinetyNineTeachersOfTwoPagesPrintAllTheirPages) {
    FreeDataModel();
    g_maxTeachers = 999;
    g_maxSubjects = 1000;
    g_maxClasses = 100;
    ASSERT_EQ(AllocDataModel(), 0);
    test::AddRoom("R000000001");
    test::AddClass("C000000001");
    char teacher[11], subject[11], piece[11];
    // Each teacher gets a subject of their own, so a piece added below counts for one teacher
    // only.
    for (int t = 1; t <= 999; ++t) {
        std::snprintf(teacher, sizeof teacher, "T%09d", t);
        std::snprintf(subject, sizeof subject, "L%09d", t);
        test::AddTeacher(teacher);
        test::AddSubject(subject, {{teacher, "R000000001"}});
    }
    for (int t = 1; t <= 999; ++t) {
        std::snprintf(subject, sizeof subject, "L%09d", t);
        for (int k = 0; k < 2; ++k) {
            // Numbers the pieces without gaps: teacher 1 gets P0001 and P0002, teacher 999 gets
            // P1997 and P1998, still within four digits.
            std::snprintf(piece, sizeof piece, "P%04d", 2 * t + k - 1);
            test::AddPiece(piece, subject, {"C000000001"});
        }
    }
    const std::vector<int> table = BuildPieceCountPageTable(kPiecesByTeacher, 1);
    // With one row to a page, two pieces make two pages: 999 * 2 = 1998, the last two for teacher
    // 999.
    ASSERT_EQ(table.size(), 1998u);
    EXPECT_EQ(table[1996], 999);
    EXPECT_EQ(table[1997], 999);
}

}  // namespace
}  // namespace kvr
