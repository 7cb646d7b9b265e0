/*
 * Fills the course, student, elective-group and class-list tables row by row for the tests, and
 * turns those tables back into short text that a test can compare in one line. A grouped table is
 * kept by position: a head row is followed directly by one row for each of its subjects, so the
 * order of calls decides which head owns which rows. The Add functions append to the global tables
 * without looking codes up in other tables, so a test may name a class or subject that was not
 * added. LoadHighSchoolDataSet fills the same globals from a folder of files instead.
 */
#include "high_school_builder.h"

#include <cstring>
#include <filesystem>

#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/data_model.h"
#include "data/data_paths.h"
#include "data/elective_group_class_rec.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/master_data_files.h"
#include "data/school_year_days.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/table_ops.h"
#include "data/tables.h"

namespace kvr::test {

namespace {

// Text fields are padded with spaces over their full width and have no terminating zero. The
// records below start zero-filled, so a text field that is not blanked would hold zero bytes where
// its padding belongs.
void Blank(char* field, std::size_t n) {
    std::memset(field, ' ', n);
}

// A code without its zeros: the kind letters, then the number ("XX00000100"
// -> "XX100", "L000000001" -> "L1").
std::string Short(const char* code) {
    // The length is given because a code field fills its whole width and has no terminator.
    std::string text(code, kCodeLength);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::size_t letters = 0;
    while (letters < text.size() && (text[letters] < '0' || text[letters] > '9')) ++letters;
    // For "XX00000100" letters is 2 and digits is 7, which gives "XX" + "100". A number of zeros
    // alone gives "0", and "Q999999999" has no zero to drop and stays whole.
    const std::size_t digits = text.find_first_not_of('0', letters);
    // A code without digits must leave here: digits is npos for it too, and the next line would
    // add a "0".
    if (letters == text.size()) return text;
    return text.substr(0, letters) + (digits == std::string::npos ? "0" : text.substr(digits));
}

// Walks a grouped table in row order. A continuation row shows the subject it names, since its own
// code is the same marker for all such rows.
template <class Rec, class IsCont, class Member>
std::string RecordRows(const Rec* rows, int count, IsCont isCont, Member member) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        if (!text.empty()) text += ' ';
        text += Short(isCont(rows[n]) ? member(rows[n]) : rows[n].code);
    }
    return text;
}

}  // namespace

int AddCourse(const char* code, const char* name, std::initializer_list<const char*> subjects) {
    CourseRec head{};
    CopyCode(head.code, code);
    Blank(head.name, sizeof head.name);
    // A longer name is cut at the field width; a shorter one keeps the spaces written just before
    // as its padding.
    std::memcpy(head.name, name, std::min(std::strlen(name), sizeof head.name));
    Blank(head.memberSubjectCode, kCodeLength);
    head.memberCount = static_cast<int>(subjects.size());
    // Taken before the first append, as the member rows raise the count too: in an empty table a
    // course with two subjects gets row 1 while the count ends at 3.
    const int row = g_courseCount + 1;
    TableAppend(CourseTable(), head);
    for (const char* subject : subjects) {
        CourseRec member{};
        CopyCode(member.code, "QCONT");
        Blank(member.name, sizeof member.name);
        CopyCode(member.memberSubjectCode, subject);
        TableAppend(CourseTable(), member);
    }
    return row;
}

// The none course is the last row once EnsureNoneCourse has run, so the count is its 1-based row.
// Call this after the other courses: AddCourse appends at the end and would put its rows behind
// it.
int AddNoneCourse() {
    EnsureNoneCourse();
    return g_courseCount;
}

int AddStudent(const char* code, const char* classCode, const char* courseCode,
               std::initializer_list<const char*> chosen, int sex, int units) {
    StudentRec head{};
    CopyCode(head.code, code);
    CopyCode(head.classCode, classCode);
    CopyCode(head.courseCode, courseCode);
    Blank(head.chosenSubjectCode, kCodeLength);
    head.sex = sex;
    head.chosenCount = static_cast<int>(chosen.size());
    // Stored as given, not summed from the chosen subjects, so a test that checks units must pass
    // the right sum.
    head.totalUnits = units;
    const int row = g_studentCount + 1;
    TableAppend(StudentTable(), head);
    for (const char* subject : chosen) {
        StudentRec member{};
        CopyCode(member.code, "ECONT");
        Blank(member.classCode, kCodeLength);
        Blank(member.courseCode, kCodeLength);
        CopyCode(member.chosenSubjectCode, subject);
        TableAppend(StudentTable(), member);
    }
    return row;
}

int AddElectiveGroup(const char* code, const char* name, int frames,
                     std::initializer_list<std::pair<const char*, int>> members) {
    ElectiveGroupRec head{};
    CopyCode(head.code, code);
    Blank(head.name, sizeof head.name);
    std::memcpy(head.name, name, std::min(std::strlen(name), sizeof head.name));
    Blank(head.memberSubjectCode, kCodeLength);
    head.frames = frames;
    head.memberCount = static_cast<int>(members.size());
    const int row = g_electiveGroupCount + 1;
    TableAppend(ElectiveGroupTable(), head);
    for (const auto& [subject, mask] : members) {
        // Unlike the member rows of courses and students, this one starts as a copy of its head
        // and so carries the same frames and memberCount. The code, name and subject must then be
        // overwritten, or the row would pass for a second head.
        ElectiveGroupRec member = head;
        CopyCode(member.code, "XCONT");
        Blank(member.name, sizeof member.name);
        CopyCode(member.memberSubjectCode, subject);
        member.frameMask = mask;
        TableAppend(ElectiveGroupTable(), member);
    }
    return row;
}

// Appends at the end whatever the group, so the caller decides the order of the list. The number
// is stored as given and is not counted from the rows.
int AddGroupClass(const char* groupCode, const char* classCode, int number) {
    ElectiveGroupClassRec row{};
    CopyCode(row.groupCode, groupCode);
    CopyCode(row.classCode, classCode);
    row.number = number;
    TableAppend(ElectiveGroupClassTable(), row);
    return g_electiveGroupClassCount;
}

std::string CourseRows() {
    // The record is taken by reference because the returned pointer points into it; with a copy
    // the text would be gone before Short reads it.
    return RecordRows(g_courses, g_courseCount, IsCourseContRow,
                      [](const CourseRec& r) { return r.memberSubjectCode; });
}

std::string StudentRows() {
    return RecordRows(g_students, g_studentCount, IsStudentContRow,
                      [](const StudentRec& r) { return r.chosenSubjectCode; });
}

std::string ElectiveGroupRows() {
    return RecordRows(g_electiveGroups, g_electiveGroupCount, IsElectiveGroupContRow,
                      [](const ElectiveGroupRec& r) { return r.memberSubjectCode; });
}

std::string GroupClassRows() {
    std::string text;
    for (int n = 0; n < g_electiveGroupClassCount; ++n) {
        if (!text.empty()) text += ' ';
        text += Short(g_electiveGroupClasses[n].groupCode) + ":" +
                Short(g_electiveGroupClasses[n].classCode);
    }
    return text;
}

int LoadHighSchoolDataSet(const std::string& folder) {
    FreeDataModel();
    g_schoolKind = kHighSchoolEdition;
    g_baseDir = g_spanDir = g_dataSetDir = folder;
    LoadMasterData(1);
    SetMonthStartDays(g_schoolYear);
    // The -1 keeps a failed allocation apart from the count below, which runs from 0 to 19.
    if (AllocDataModel() != 0) return -1;
    int failed = 0;
    // A kind that fails does not stop the loop, and it counts as one whatever its error code is.
    for (int n = 2; n <= 20; ++n) failed += LoadMasterData(n) != 0 ? 1 : 0;
    return failed;
}

std::string HighSchoolSampleFolder() {
    return (std::filesystem::path(KVR_SAMPLES_DIR) / "high-school").string();
}

}  // namespace kvr::test
