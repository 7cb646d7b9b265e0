/*
 * Checks how many rows fit on a printed list page and how many pages a list then needs. The row
 * count comes from the page height, the print density and the line height, less fixed lines; the
 * page count divides the records by it and rounds up.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "base/screen_types.h"
#include "data/data_model.h"
#include "data/settings.h"
#include "master/master_print.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

TEST(MasterPrint, RowsPerPageUseTheVerticalDensityAndStayAtLeastOne) {
    // An A4 page 3508 pixels high at 300 dpi: 20 mm are 236 of them.
    EXPECT_EQ(ListRowsPerPage(SCREEN_TEACHER_INFO, 3508, 300, 96, 16), 56);  // 65 of 50 less 8
    // A height of 100 is less than the 236 taken off, so no line fits and the floor of 1 applies.
    // The next line puts 0 where the line height, 16 * 300 / 96 = 50, has its divisor.
    EXPECT_EQ(ListRowsPerPage(SCREEN_TEACHER_INFO, 100, 300, 96, 16), 1);
    EXPECT_EQ(ListRowsPerPage(SCREEN_TEACHER_INFO, 3508, 300, 0, 16), 1);
    EXPECT_EQ(ListRowsPerPage(SCREEN_TEACHER_INFO, 0, 0, 96, 16), 1);
}

TEST(MasterPrint, OnlyTheListsOfMasterRecordsPrintTheirRowsInPairs) {
    // 65 lines of 50 less 8: 57, one less where rows come in pairs.
    const struct {
        int screen;
        int rows;
    } cases[] = {
        {SCREEN_SUBJECT_AREA_INFO, 56},    {SCREEN_GRADE_INFO, 56},
        {SCREEN_REGULAR_SUBJECT_INFO, 56}, {SCREEN_COURSE_INFO, 56},
        {SCREEN_STUDENT_INFO, 56},         {SCREEN_SUBJECT_NAMES, 57},
        {SCREEN_SPECIAL_SUBJECTS, 57},     {SCREEN_SPECIAL_SUBJECT_DETAIL, 57},
        {SCREEN_ELECTIVE_GROUP_INFO, 57},  {SCREEN_COURSE_DETAIL, 57},
        {SCREEN_STUDENT_SUBJECTS, 57},     {SCREEN_ELECTIVE_GROUP_DETAIL, 57},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListRowsPerPage(c.screen, 3508, 300, 96, 16), c.rows) << c.screen;
}

class MasterPrintTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        // The model is freed and allocated again around the new limit so that its tables have room
        // for the 45 teachers below.
        FreeDataModel();
        g_maxTeachers = 50;
        ASSERT_EQ(AllocDataModel(), 0);
    }
};

TEST_F(MasterPrintTest, FortyFiveTeachersFillTwoPagesOfForty) {
    for (int i = 1; i <= 45; ++i) {
        char code[11];
        std::snprintf(code, sizeof code, "T%09d", i);
        test::AddTeacher(code);
    }
    EXPECT_EQ(MasterListPageCount(208, 40), 2);
    // The 45 records fill one page exactly, with no empty page after it.
    EXPECT_EQ(MasterListPageCount(208, 45), 1);
    EXPECT_EQ(MasterListPageCount(203, 40), 0);
}

}  // namespace
}  // namespace kvr
