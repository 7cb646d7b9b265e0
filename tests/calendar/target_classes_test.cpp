// The target class dialog's choice and the subject marks of a teacher.
#include "calendar/target_classes.h"

#include <gtest/gtest.h>

#include "data/piece_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Checks the class and month choice of the target class dialog, then the marks that show what a
// teacher teaches. Execute compares the two months and reports a refused pair through the host,
// while Begin takes the copy that Cancel later puts back. The second test fills the shared tables
// with teachers, subjects and pieces and marks one teacher after the other, since the marks lie in
// global arrays that a new call must clear.
TEST(TargetClassChoice, MonthsCompareInTheSchoolYearAndCancelRestores) {
    RecordingHost host;
    TargetClassChoice choice(100);
    EXPECT_EQ(choice.flags.size(), 100u);  // room for every class
    EXPECT_EQ(choice.FlagText(99), "○");
    struct Case {
        int start, end;
        bool accepted;
    };
    // April counts as the first month: 12 to 1 runs forward (9th to 10th) and passes, while 3 to 4
    // would run from the 12th back to the 1st.
    for (const Case& c : {Case{1, 12, false}, Case{12, 1, true}, Case{4, 3, true},
                          Case{3, 4, false}, Case{5, 5, true}}) {
        choice.startMonth = c.start;
        choice.endMonth = c.end;
        EXPECT_EQ(choice.Execute(host), c.accepted) << c.start << "-" << c.end;
    }
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0].text, "終了月は開始月の関係に誤りがあります。");

    choice.startMonth = 4;
    choice.endMonth = 3;
    choice.Begin();
    choice.Toggle(0);
    choice.Toggle(99);
    choice.Toggle(100);  // no such row
    // A step of -1 raises the month and +1 lowers it. The end month goes from 3 to 1 in two steps,
    // and the third leaves it there.
    for (int i = 0; i < 20; ++i) choice.StepMonth(true, -1);
    choice.StepMonth(false, 1);
    choice.StepMonth(false, 1);
    choice.StepMonth(false, 1);
    EXPECT_EQ(choice.startMonth, 12);
    EXPECT_EQ(choice.endMonth, 1);
    EXPECT_EQ(choice.FlagText(0), "  ");
    choice.Cancel();
    EXPECT_EQ(choice.flags, std::vector<int>(100, 1));
    EXPECT_EQ(choice.startMonth, 4);
    EXPECT_EQ(choice.endMonth, 3);
}

class SubjectMarks : public ModelTest {};

TEST_F(SubjectMarks, ATeacherOfSpecialSubjectsOnlyMarksNoSubjectName) {
    AddTeacher("T000000001");
    AddTeacher("T000000002");
    AddRoom("R000000001");
    AddClass("C000000001");
    ASSERT_GT(AppendSubjectName("L000000001", "国語", "国", 1, 1), 0);
    AddSubject("L100000001", {{"T000000001", "R000000001"}});
    AddSubject("L100000002", {{"T000000002", "R000000001"}});
    AddSpecialSubject("J000000001", {"L100000002"});
    g_pieces[AddPiece("P000000001", "L100000001", {"C000000001"}) - 1].teacherCount = 1;
    g_pieces[AddPiece("P000000002", "J000000001", {"C000000001"}) - 1].teacherCount = 1;

    // Starts at -1 so that the 0 expected below must have been written by the call.
    int count = -1;
    EXPECT_EQ(MarkSubjectsOfTeacher(2, &count), 0);
    EXPECT_EQ(count, 0);
    ASSERT_GE(g_specialSubjectMarks.size(), 1u);
    EXPECT_EQ(g_specialSubjectMarks[0], '1');
    const int name = FindSubjectNameByCode("L000000001", g_subjectNameCount);
    ASSERT_GE(name, 1);
    EXPECT_EQ(g_subjectNameMarks[static_cast<std::size_t>(name - 1)], ' ');

    EXPECT_EQ(MarkSubjectsOfTeacher(1, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(g_subjectNameMarks[static_cast<std::size_t>(name - 1)], '1');
    EXPECT_EQ(g_specialSubjectMarks[0], ' ');  // cleared first
}

}  // namespace
}  // namespace kvr::test
