/*
 * Counts, for the members of one elective group, the students who chose each pair of them, and
 * formats the cells that show the result. In the student table a head row is followed by
 * continuation rows that hold the chosen subjects; ForEachStudent walks these, and both the matrix
 * and the list for one pair are built on it. Subjects are passed as 0-based rows but compared by
 * code, which is what a choice row stores. The tables are only read.
 */
#include "master/selection_list.h"

#include <algorithm>
#include <cstring>

#include "base/fixed_field.h"
#include "base/fixed_number.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/elective_group_rec.h"
#include "data/elective_groups.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/subject_rec.h"
#include "data/subjects.h"
#include "data/tables.h"
#include "labels/cell_labels.h"

namespace kvr {

namespace {

bool SameCode(const char* a, const char* b) {
    // Compares at most ten bytes, so a code that fills its field needs no terminator.
    return std::strncmp(a, b, 10) == 0;
}

// Also turns away the -1 that stands for a missing member subject, before it is used as an index.
bool IsSubjectRow(int row) {
    return row >= 0 && row < g_subjectCount;
}

// Calls f(head) for each student head and gives it the 0-based rows of its
// choices.
template <typename F>
void ForEachStudent(F f) {
    // One vector serves all students, so f must not keep the reference after it returns.
    std::vector<int> choices;
    for (int head = 0; head < g_studentCount; ++head) {
        if (IsStudentContRow(g_students[head])) continue;
        choices.clear();
        for (int row = head + 1; row < g_studentCount && IsStudentContRow(g_students[row]); ++row)
            choices.push_back(row);
        // A student without choices could add to no pair and is not passed on.
        if (!choices.empty()) f(head, choices);
    }
}

bool Chose(const std::vector<int>& choices, const char* code) {
    return std::any_of(choices.begin(), choices.end(),
                       [&](int row) { return SameCode(g_students[row].chosenSubjectCode, code); });
}

}  // namespace

std::vector<int> SelectionMemberSubjects(int group) {
    std::vector<int> subjects;
    if (group < 0) return subjects;
    ElectiveGroupRec head;
    const int headRow = GetNthElectiveGroup(group, &head);
    if (headRow <= 0) return subjects;
    // headRow is 1-based, so as an index it already points at the row after the head: a head in
    // row 5 starts the walk at index 5, which is row 6.
    for (int row = headRow; row < g_electiveGroupCount; ++row) {
        const ElectiveGroupRec& member = g_electiveGroups[row];
        if (!IsElectiveGroupContRow(member)) break;
        // A find result of 0 becomes -1, so a member without a subject still keeps its place in
        // the matrix.
        subjects.push_back(FindSubjectByCode(member.memberSubjectCode) - 1);
    }
    return subjects;
}

int CountCoChoices(int subjectA, int subjectB) {
    if (!IsSubjectRow(subjectA) || !IsSubjectRow(subjectB)) return 0;
    return static_cast<int>(StudentsChoosingBoth(subjectA, subjectB).size());
}

std::vector<std::vector<int>> CoChoiceMatrix(int group) {
    const std::vector<int> subjects = SelectionMemberSubjects(group);
    const std::size_t n = subjects.size();
    std::vector<std::vector<int>> counts(n, std::vector<int>(n, 0));
    std::vector<char> chosen(n);
    ForEachStudent([&](int, const std::vector<int>& choices) {
        for (std::size_t m = 0; m < n; ++m) {
            // Each member is looked up once per student, and the pair loop then only tests flags.
            chosen[m] = IsSubjectRow(subjects[m]) && Chose(choices, g_subjects[subjects[m]].code);
        }
        for (std::size_t j = 0; j < n; ++j) {
            if (!chosen[j]) continue;
            // Fills the part above the diagonal: a student who chose members 0, 2 and 3 adds 1 to
            // [0][2], [0][3] and [2][3].
            for (std::size_t i = j + 1; i < n; ++i) counts[j][i] += chosen[i] ? 1 : 0;
        }
    });
    return counts;
}

std::string SelectionCellText(int row, int column, int count, int width) {
    // At least one character remains, so the write at width / 2 stays inside the text.
    width = std::clamp(width, 1, 20);
    std::string text(static_cast<std::size_t>(width), ' ');
    if (row < column) {
        IntToFixed(count, width, text.data());
    } else {
        text[static_cast<std::size_t>(width / 2)] = '-';
    }
    return text;
}

std::string SelectionHeading(int subjectRow, bool abbreviation, int width) {
    if (!IsSubjectRow(subjectRow)) return std::string(static_cast<std::size_t>(width), ' ');
    return ToField(NameOfCode(g_subjects[subjectRow].subjectNameCode, abbreviation), width);
}

std::vector<int> StudentsChoosingBoth(int subjectA, int subjectB) {
    std::vector<int> heads;
    if (!IsSubjectRow(subjectA) || !IsSubjectRow(subjectB)) return heads;
    const char* a = g_subjects[subjectA].code;
    const char* b = g_subjects[subjectB].code;
    ForEachStudent([&](int head, const std::vector<int>& choices) {
        if (Chose(choices, a) && Chose(choices, b)) heads.push_back(head);
    });
    return heads;
}

std::vector<std::string> SelectedStudentCells(int headRow) {
    std::vector<std::string> cells(4);
    // A row outside the table gives four empty strings, so the result can be indexed all the same.
    if (headRow < 0 || headRow >= g_studentCount) return cells;
    const StudentRec& student = g_students[headRow];
    const int entry = FindNameDictEntry(student.code, g_nameDictCount);
    cells[0] = ToField(entry >= 0 ? FieldText(g_nameDict[entry].name) : std::string_view(), 8);
    cells[1] = student.sex == 0 ? "男" : "女";
    cells[2] = NameOfCode(student.classCode, false);
    // Stays blank unless a course head carries the student's course code; the first match ends the
    // search.
    cells[3] = std::string(20, ' ');
    for (int row = 0; row < g_courseCount; ++row) {
        const CourseRec& course = g_courses[row];
        if (!IsCourseContRow(course) && SameCode(course.code, student.courseCode)) {
            cells[3] = ToField(FieldText(course.name), 20);
            break;
        }
    }
    return cells;
}

}  // namespace kvr
