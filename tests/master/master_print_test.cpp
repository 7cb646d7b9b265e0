#include <gtest/gtest.h>

#include <cstdio>

#include "data/data_model.h"
#include "data/settings.h"
#include "master/master_print.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

TEST(MasterPrint, RowsPerPageUseTheVerticalDensityAndStayAtLeastOne) {
    // An A4 page 3508 pixels high at 300 dpi: 20 mm are 236 of them.
    EXPECT_EQ(ListRowsPerPage(3508, 300, 96, 16), 56);  // 65 lines of 50 less 8, made even
    EXPECT_EQ(ListRowsPerPage(100, 300, 96, 16), 1);
    EXPECT_EQ(ListRowsPerPage(3508, 300, 0, 16), 1);
    EXPECT_EQ(ListRowsPerPage(0, 0, 96, 16), 1);
}

class MasterPrintTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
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
    EXPECT_EQ(MasterListPageCount(208, 45), 1);
    EXPECT_EQ(MasterListPageCount(203, 40), 0);
}

}  // namespace
}  // namespace kvr
