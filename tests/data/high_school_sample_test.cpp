// The high-school sample data set: every kind loads through the load and
// save dispatch and is written back byte for byte, and so is its exam
// timetable.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/basic_settings.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_paths.h"
#include "data/default_names.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/exam_files.h"
#include "data/exam_timetable.h"
#include "data/master_data_files.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "high_school_builder.h"
#include "model_fixture.h"

namespace kvr::test {
namespace {

// Nineteen calls of SaveMasterData and one of WriteBasicSettingsFile have to produce these twenty
// files. A kind added to the sample needs its name here, or its bytes are not compared.
const char* const kSampleFiles[] = {
    "KVRCODB0.DAT", "KVRLCOB0.DAT", "KVRTEAB0.DAT", "KVRCLAB0.DAT", "KVRROMB0.DAT",
    "KVRLESB0.DAT", "KVRSPEB0.DAT", "KVRPIEB0.DAT", "KVRGRAB0.DAT", "KVRAFFB0.DAT",
    "KVRMEEB0.DAT", "KVRATRB0.DAT", "KVRRULB0.DAT", "KVREVTB0.DAT", "KVRSBJB0.DAT",
    "KVRCRSB0.DAT", "KVRSTDB0.DAT", "KVRSLCB0.DAT", "KVRSLLB0.DAT", "KVRBAS00.DAT",
};

class HighSchoolSample : public ModelTest {};

TEST_F(HighSchoolSample, LoadsEveryKindAndSavesItByteForByte) {
    ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    EXPECT_EQ(g_courseCount, 9);
    EXPECT_TRUE(IsNoneCourse(g_courses[g_courseCount - 1]));
    // Positions count from 0, so the tenth student's head is the last row but one, with a single
    // row behind it.
    EXPECT_EQ(GetNthStudentPos(10), g_studentCount - 2);
    EXPECT_EQ(g_electiveGroupCount, 4);
    EXPECT_EQ(g_electiveGroupClassCount, 2);
    // Loading marks nothing modified: the sample is in the current layout.
    EXPECT_EQ(SaveModifiedMasterData(), 0);

    TempFolder out;
    // SaveMasterData takes no folder and writes to g_spanDir, so this must point to the temporary
    // folder before the first save. The settings writer is given its folder directly.
    g_spanDir = out.path();
    for (int n = 2; n <= 20; ++n) EXPECT_EQ(SaveMasterData(n), 0) << "save number " << n;
    ASSERT_EQ(WriteBasicSettingsFile(out.path(), g_kindBaseNames[kBasicSettingsBase]), 0);
    for (const char* name : kSampleFiles) {
        EXPECT_EQ(ReadBytes(out.File(name)), ReadBytes(HighSchoolSampleFolder() + "/" + name))
            << name;
    }
}

TEST_F(HighSchoolSample, OneStudentChoseSubjectsThatShareAFrame) {
    ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    int clashing = 0;
    // Students are counted from 1, and a negative position ends the loop. Going by ordinals visits
    // heads only, which matters because CheckStudentChoices also returns 1 for a member row. A
    // result of 0 means a clash.
    for (int n = 1; GetNthStudentPos(n) >= 0; ++n) {
        clashing += CheckStudentChoices(GetNthStudentPos(n)) == 0 ? 1 : 0;
    }
    EXPECT_EQ(clashing, 1);
}

TEST_F(HighSchoolSample, MarksExactlyTheSubjectsOfGroupsCoursesAndStudents) {
    // The course and student screens offer marked subjects only: each subject
    // a group, course or student names carries the mark, no other does.
    ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    // Subject codes are taken from the continuation rows of all three tables. The set removes
    // repeats, so a subject named by a group and by several students counts once. Codes are cut to
    // exactly ten characters here and below, so that equal codes compare equal.
    std::set<std::string> named;
    for (int n = 0; n < g_electiveGroupCount; ++n) {
        if (IsElectiveGroupContRow(g_electiveGroups[n]))
            named.insert(std::string(g_electiveGroups[n].memberSubjectCode, 10));
    }
    for (int n = 0; n < g_courseCount; ++n) {
        if (IsCourseContRow(g_courses[n]))
            named.insert(std::string(g_courses[n].memberSubjectCode, 10));
    }
    for (int n = 0; n < g_studentCount; ++n) {
        if (IsStudentContRow(g_students[n]))
            named.insert(std::string(g_students[n].chosenSubjectCode, 10));
    }
    std::set<std::string> marked;
    // GetNthMarkedSubject returns a row counted from 1, hence the - 1 for the array, and a value
    // of 0 or less when there are no more marked subjects.
    for (int n = 1; GetNthMarkedSubject(n) > 0; ++n)
        marked.insert(std::string(g_subjects[GetNthMarkedSubject(n) - 1].code, 10));
    // The fixed size keeps the comparison below from passing with two empty sets.
    EXPECT_EQ(marked.size(), 8u);
    EXPECT_EQ(marked, named);
}

TEST_F(HighSchoolSample, ExamTimetableComesBackByteForByte) {
    ASSERT_EQ(LoadHighSchoolDataSet(HighSchoolSampleFolder()), 0);
    ASSERT_EQ(ReadExamTimetableFile(HighSchoolSampleFolder(), "EXAM01"), 0);
    EXPECT_EQ(g_examSlotCount, 3);
    // Reading the timetable must leave the name dictionary unchanged, so the flag is still 0.
    EXPECT_EQ(g_nameDictModified, 0);
    TempFolder out;
    ASSERT_EQ(WriteExamTimetableFile(out.path(), "EXAM01"), 0);
    // One write call yields both files, and each is compared with the sample.
    for (const char* name : {"EXAM01.SKD", "EXAM01.SKN"}) {
        EXPECT_EQ(ReadBytes(out.File(name)), ReadBytes(HighSchoolSampleFolder() + "/" + name))
            << name;
    }
    // The timetable is held in global tables, so it is emptied and its slot count set to 0 before
    // the test ends.
    ClearExamTimetable();
    g_examSlotCount = 0;
}

}  // namespace
}  // namespace kvr::test
