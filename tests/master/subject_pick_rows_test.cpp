/*
 * Checks which table rows the subject picker offers in each mode and how one row is turned into
 * texts. The fixture builds small subject and special subject tables in which a subject may span
 * several rows, and the picker identifies it by its first row, counted from 1.
 * CollectSubjectPickRecords yields those row numbers, CountSubjectPickRows must agree with their
 * number, and FormatSubjectPickRow takes one of them with the same mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/settings.h"
#include "data/special_subject_rec.h"
#include "data/subject_names.h"
#include "data/subject_rec.h"
#include "data/tables.h"
#include "master/subject_pick_rows.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr {
namespace {

class SubjectPickRowsTest : public test::ModelTest {
  protected:
    void SetUp() override {
        test::ModelTest::SetUp();
        for (const char* t : {"T000000001", "T000000002", "T000000003"}) {
            // Skipping seven characters leaves the last three digits as the name: T000000002 is
            // called 002, the text expected in the teacher column.
            test::AddName(t, t + 7);
            test::AddTeacher(t);
        }
        test::AddName("R000000001", "Room");
        test::AddRoom("R000000001");
        // Row 3 is expected to show this name too, although its subject was added under
        // L000000002.
        AppendSubjectName("L000000001", "Kokugo", "Ko", 1, 3);
        // Subject 1 (rows 1-2) by teachers 1 and 2; subject 2 (row 3) by
        // teacher 2; subject 3 (row 4) by teacher 3, marked; subject 4 (rows
        // 5-6) twice by teacher 1.
        test::AddSubject("L000000001", {{"T000000001", "R000000001"}, {"T000000002", "R000000001"}},
                         1, 3);
        test::AddSubject("L000000002", {{"T000000002", "R000000001"}}, 2, 4);
        test::AddSubject("L000000003", {{"T000000003", "R000000001"}});
        test::AddSubject("L000000004",
                         {{"T000000001", "R000000001"}, {"T000000001", "R000000001"}});
        // Index 3 is row 4, the only row offered when marked subjects are asked for.
        g_subjects[3].mark = 1;
        // Special subjects: J1 (row 1, member subject 2), a split lesson JS
        // (row 3, member subject 1), an elective group's JX (row 5).
        test::AddSpecialSubject("J000000001", {"L000000002"}, 2, 5);
        test::AddSpecialSubject("JS00000001", {"L000000001"});
        test::AddSpecialSubject("JX00000001", {"L000000001"});
        g_specialSubjects[0].classCount = 2;
    }
};

TEST_F(SubjectPickRowsTest, EachModeOffersItsRowsInTableOrder) {
    // Modes without a teacher pass 0. Teacher 9 matches nobody and gives an empty list, not an
    // error.
    struct Case {
        int mode, teacher;
        bool marked;
        // First rows only: teacher 2 stands in row 2 of subject 1, yet row 1 is offered. Special
        // subjects match through their members, so teacher 2 finds J1 through subject 2. Teacher 1
        // finds no special subject, because JS and JX are left out of that mode.
        std::vector<int> rows;
    } cases[] = {
        {kPickSubjects, 0, false, {1, 3, 4, 5}},
        {kPickSubjects, 0, true, {4}},
        // A subject taught twice by one teacher is offered once.
        {kPickSubjectsOfTeacher, 1, false, {1, 5}},
        {kPickSubjectsOfTeacher, 2, false, {1, 3}},
        {kPickSubjectsOfTeacher, 9, false, {}},
        {kPickSpecialSubjects, 0, false, {1}},
        {kPickSpecialOfTeacher, 2, false, {1}},
        {kPickSpecialOfTeacher, 1, false, {}},
        {kPickSplitLessons, 0, false, {3}},
        {kPickSplitLessonsOfTeacher, 1, false, {3}},
        {kPickSplitLessonsOfTeacher, 3, false, {}},
    };
    for (const Case& c : cases) {
        // Mode and teacher in one number, with the teacher in the last two digits.
        SCOPED_TRACE(c.mode * 100 + c.teacher);
        EXPECT_EQ(CollectSubjectPickRecords(c.mode, c.teacher, c.marked), c.rows);
        EXPECT_EQ(CountSubjectPickRows(c.mode, c.teacher, c.marked),
                  static_cast<int>(c.rows.size()));
    }
}

TEST_F(SubjectPickRowsTest, RowTextsShowNameLabelsAndNumbers) {
    const SubjectPickRowTexts regular = FormatSubjectPickRow(kPickSubjects, 3);
    EXPECT_EQ(regular[0], "Kokugo");
    EXPECT_EQ(regular[1], "002");
    EXPECT_EQ(regular[3], " 1 ");
    EXPECT_EQ(regular[4], " 2 ");
    EXPECT_EQ(regular[5], " 4");

    // The second week has one hour less than the first: 5 - 1 = 4, shown in brackets as " 5( 4)"
    // under this week mode.
    g_specialSubjects[0].extraWeek2Hours = -1;
    g_weekMode = 3;
    const SubjectPickRowTexts special = FormatSubjectPickRow(kPickSpecialSubjects, 1);
    // The first member's teacher and room stand for the special subject.
    EXPECT_EQ(special[1], "002");
    EXPECT_EQ(special[2], "Room");
    EXPECT_EQ(special[3], " 2 ");
    EXPECT_EQ(special[4], " 2 ");
    EXPECT_EQ(special[5], " 5( 4)");
}

TEST_F(SubjectPickRowsTest, AMissingSubjectShowsTheUnresolvedLabel) {
    // Changes the last character of the name code, so the lookup finds no subject name.
    g_subjects[2].subjectNameCode[9] = '9';
    EXPECT_EQ(FormatSubjectPickRow(kPickSubjects, 3)[0], "   ******   ");
    // Rows outside the tables give empty texts.
    EXPECT_EQ(FormatSubjectPickRow(kPickSubjects, 99)[0], "");
    // Row numbers start at 1, so 0 is outside as well.
    EXPECT_EQ(FormatSubjectPickRow(kPickSplitLessons, 0)[0], "");
}

}  // namespace
}  // namespace kvr
