// Courses: the none course stays last whatever changes the table, and a
// course's subjects travel and go with it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "data/code.h"
#include "data/course_file.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_model.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "master_model_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Build leaves five rows: Q1, L1, L2, Q2 and the none course, at indexes 0 to 4. The edits under
// test do not count alike: SetCourseRec, InsertCourseSubject and DeleteCourseSubject take 1-based
// rows, DeleteCourse a 0-based one.
class Courses : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The tables get their size in AllocDataModel, so the model is freed, the limit changed
        // and the model allocated again, in that order.
        FreeDataModel();
        g_maxCourses = 8;
        ASSERT_EQ(AllocDataModel(), 0);
        Build();
    }

    // Two courses (the first with two subjects) and the none course.
    void Build() {
        // Tests call Build again for each case. Setting the counts to 0 makes the Add functions
        // write from the first row again, over whatever the last case left.
        g_teacherCount = g_subjectCount = g_courseCount = g_studentCount = 0;
        g_coursesModified = g_relinkNeeded = 0;
        AddTeacher("T000000001");
        AddSubject("L000000001", {{"T000000001", "R999999999"}});
        AddSubject("L000000002", {{"T000000001", "R999999999"}});
        AddCourse("Q000000001", "futsu", {"L000000001", "L000000002"});
        AddCourse("Q000000002", "risu", {});
        AddNoneCourse();
    }

    bool NoneIsLastAndOnly() const {
        int nones = 0;
        for (int n = 0; n < g_courseCount; ++n) nones += IsNoneCourse(g_courses[n]) ? 1 : 0;
        // The count is tested first: an empty table has no none course, so the index -1 is not
        // read.
        return nones == 1 && IsNoneCourse(g_courses[g_courseCount - 1]);
    }
};

TEST_F(Courses, NoneCourseStaysLastAfterEveryEdit) {
    struct Case {
        const char* name;
        std::function<int()> edit;
        std::string rows;
    };
    // The record for Q2 under another name. It is stored over Q2 in one case and, as the copy with
    // the code Q3, appended in another.
    CourseRec renamed{};
    CopyCode(renamed.code, "Q000000002");
    // The 20 bytes fill the name with its padding and leave out the literal's terminator.
    std::memcpy(renamed.name, "bunkei              ", 20);
    CourseRec extra = renamed;
    CopyCode(extra.code, "Q000000003");
    // Each edit is brought to return 0 on success. DeleteCourse returns the number of rows it
    // removed, here 3 for Q1 and its two subjects, so its lambda maps that to 0. The swap asks for
    // Q2 to change places with the none course: it also returns 0, but the rows stay as they were.
    const Case cases[] = {
        {"append", [&] { return AppendCourse(extra); }, "Q1 L1 L2 Q2 Q3 Q999999999"},
        {"set", [&] { return SetCourseRec(4, renamed); }, "Q1 L1 L2 Q2 Q999999999"},
        {"insert subject", [] { return InsertCourseSubject(4, 1); }, "Q1 L1 L2 Q2 L1 Q999999999"},
        {"sort by name, descending", [] { return SortCourses(0, 1); }, "Q2 Q1 L1 L2 Q999999999"},
        {"swap the last course with the next", [] { return SwapCourseWithNext(1); },
         "Q1 L1 L2 Q2 Q999999999"},
        {"move a block up", [] { return MoveCourseBlock(1, 4); }, "Q2 Q1 L1 L2 Q999999999"},
        {"delete a course", [] { return DeleteCourse(0) == 3 ? 0 : -1; }, "Q2 Q999999999"},
        {"delete a member", [] { return DeleteCourseSubject(1, 2); }, "Q1 L2 Q2 Q999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        EXPECT_EQ(c.edit(), 0);
        EXPECT_EQ(CourseRows(), c.rows);
        EXPECT_TRUE(NoneIsLastAndOnly());
    }
}

TEST_F(Courses, EditsThatWouldLoseOrDoubleTheNoneCourseAreRefused) {
    struct Case {
        const char* name;
        std::function<int()> edit;
    };
    CourseRec course{};
    CopyCode(course.code, "Q000000003");
    std::memcpy(course.name, "bunkei              ", 20);
    CourseRec member{};
    CopyCode(member.code, "QCONT");
    // A copy, not a reference, since Build rewrites the table before each case.
    const CourseRec none = g_courses[4];
    ASSERT_TRUE(IsNoneCourse(none));
    const Case cases[] = {
        {"a course over the none course", [&] { return SetCourseRec(5, course); }},
        {"a member row over the none course", [&] { return SetCourseRec(5, member); }},
        {"a second none course over a course", [&] { return SetCourseRec(4, none); }},
        {"a second none course appended", [&] { return AppendCourse(none); }},
        {"a subject for the none course", [] { return InsertCourseSubject(5, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        g_coursesModified = g_relinkNeeded = 0;
        // The raw bytes of all rows are compared, because CourseRows shows codes alone and would
        // miss a changed name or count. The explicit length lets the string take zero bytes in.
        const std::string before(reinterpret_cast<const char*>(g_courses),
                                 sizeof(CourseRec) * static_cast<std::size_t>(g_courseCount));
        EXPECT_EQ(c.edit(), -1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(g_courses),
                              sizeof(CourseRec) * static_cast<std::size_t>(g_courseCount)),
                  before);
        EXPECT_EQ(g_coursesModified + g_relinkNeeded, 0);
    }
    // The none course may still be stored over itself.
    Build();
    // The fifth row is the none course itself, so storing it there neither loses nor doubles it.
    EXPECT_EQ(SetCourseRec(5, none), 0);
    EXPECT_EQ(CourseRows(), "Q1 L1 L2 Q2 Q999999999");
    EXPECT_TRUE(NoneIsLastAndOnly());
}

TEST_F(Courses, DeleteRefusesTheNoneCourseAndMemberRows) {
    EXPECT_EQ(DeleteCourse(4), -1);  // the none course, 0-based
    EXPECT_EQ(DeleteCourse(1), -1);  // a "QCONT" row
    // Index 5 is one past the last row.
    EXPECT_EQ(DeleteCourse(5), -1);
    EXPECT_EQ(CourseRows(), "Q1 L1 L2 Q2 Q999999999");
    EXPECT_EQ(g_relinkNeeded, 0);
}

TEST_F(Courses, MembersKeepTheirHeadsCountAndSubject) {
    // The new member goes directly behind its head, before L1, and a subject the course already
    // has is accepted a second time.
    ASSERT_EQ(InsertCourseSubject(1, 2), 0);
    EXPECT_EQ(g_courses[0].memberCount, 3);
    // The member keeps the 1-based row of its subject as well as the code.
    EXPECT_EQ(g_courses[1].subjectRow, 2);
    EXPECT_TRUE(CodesEqual(g_courses[1].memberSubjectCode, "L000000002"));
    EXPECT_EQ(g_relinkNeeded, 1);
    // A row of another course is no member of this one.
    EXPECT_EQ(DeleteCourseSubject(1, 5), -1);
    EXPECT_EQ(DeleteCourseSubject(5, 6), -1);
    EXPECT_EQ(CourseRows(), "Q1 L2 L1 L2 Q2 Q999999999");
}

TEST_F(Courses, FullTableRefusesAMember) {
    // Three more rows on top of the five of Build fill the table of eight. They land behind the
    // none course, which does not matter here.
    AddCourse("Q000000003", "c", {"L000000001", "L000000002"});
    ASSERT_EQ(g_courseCount, g_maxCourses);
    EXPECT_EQ(InsertCourseSubject(1, 1), -1);
    EXPECT_EQ(g_courseCount, g_maxCourses);
    EXPECT_EQ(g_courses[0].memberCount, 2);
}

TEST_F(Courses, NewCodeFollowsTheHighestOrTakesTheFirstFree) {
    struct Case {
        std::initializer_list<const char*> codes;
        const char* expected;
    };
    // After Q3 comes Q4 although Q2 is free. After Q999999998 the next number would be the code of
    // the none course, so the search turns to the first free number: 1, or 2 when 1 is taken.
    const Case cases[] = {
        {{}, "Q000000001"},
        {{"Q000000003", "Q000000001"}, "Q000000004"},
        {{"Q999999998"}, "Q000000001"},
        {{"Q000000001", "Q999999998"}, "Q000000002"},
    };
    for (const Case& c : cases) {
        g_courseCount = 0;
        for (const char* code : c.codes) AddCourse(code, "c", {});
        AddNoneCourse();
        // The buffer has no room for a terminator; CodeText turns it into a string of its own.
        char code[kCodeLength];
        ASSERT_EQ(MakeNewCourseCode(code), 0);
        EXPECT_EQ(CodeText(code), c.expected);
    }
}

TEST_F(Courses, ClearingACourseLeavesItsStudentsWithTheNoneCourse) {
    AddStudent("E000000001", "C000000001", "Q000000001", {"L000000001"});
    AddStudent("E000000002", "C000000001", "Q000000002", {});
    g_studentsModified = 0;
    ClearCourseRefs("Q000000001");
    EXPECT_TRUE(CodesEqual(g_students[0].courseCode, "Q999999999"));
    // Index 2 is the head of E2, as E1 has one chosen subject at index 1.
    EXPECT_TRUE(CodesEqual(g_students[2].courseCode, "Q000000002"));
    EXPECT_EQ(g_studentsModified, 1);
}

TEST_F(Courses, SortKeepsBlocksWholeAndRefusesUnknownKeys) {
    // Q2 has no subjects and Q1 has two, so Q2 comes first. The none course has none either, yet
    // is not sorted in before them.
    ASSERT_EQ(SortCourses(1, 0), 0);  // by member count
    EXPECT_EQ(CourseRows(), "Q2 Q1 L1 L2 Q999999999");
    EXPECT_EQ(SortCourses(2, 0), -1);
    EXPECT_EQ(CourseRows(), "Q2 Q1 L1 L2 Q999999999");
}

TEST_F(Courses, EveryReadEndsWithTheNoneCourseLast) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        int result;
        const char* rows;
    };
    // The read gives 0 when the file was taken, 1 when it is missing or empty and 2 when its
    // header is wrong. Even a failed read replaces the courses of Build, leaving the none course
    // alone; one that stands first in the file is moved to the end.
    const Case cases[] = {
        {"missing", nullptr, 1, "Q999999999"},
        {"empty", "", 1, "Q999999999"},
        {"bad header", "* KAVELO/2-DATA-FILE-TYPE=Z\r\n", 2, "Q999999999"},
        {"without none course",
         "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
         "Q000000001,a                   ,  0,  0,          \r\n",
         0, "Q1 Q999999999"},
        {"none course first",
         "* KAVELO/2-DATA-FILE-TYPE=G\r\n"
         "Q999999999,                    ,  0,  0,          \r\n"
         "Q000000001,a                   ,  0,  0,          \r\n",
         0, "Q1 Q999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.text != nullptr) WriteBytes(folder.File("KVRCRSB0.DAT"), c.text);
        EXPECT_EQ(ReadCourseFile(folder.path(), "KVRCRSB0"), c.result);
        EXPECT_EQ(CourseRows(), c.rows);
    }
}

TEST_F(Courses, AFullTableGivesUpItsLastCourseForTheNoneCourse) {
    TempFolder folder;
    std::string text = "* KAVELO/2-DATA-FILE-TYPE=G\r\n";
    // Six courses of two rows each make 12 rows for a table of 8, so Q1 to Q4 fill it.
    for (int n = 1; n <= 6; ++n) {
        text += "Q00000000" + std::to_string(n) + ",c                   ,  1,  0,          \r\n";
        text += "QCONT     ,                    ,  0,  1,L000000001\r\n";
    }
    WriteBytes(folder.File("KVRCRSB0.DAT"), text);
    EXPECT_EQ(ReadCourseFile(folder.path(), "KVRCRSB0"), -1);
    // Q4 is given up whole and seven rows remain. Dropping just its last row would have made room
    // too, but would have left a head that counts a member it does not have.
    EXPECT_EQ(CourseRows(), "Q1 L1 Q2 L1 Q3 L1 Q999999999");
}

}  // namespace
}  // namespace kvr::test
