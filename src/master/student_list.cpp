/*
 * Builds the student list's rows from g_students, where a head is followed by its continuation
 * rows, and applies the list's edits to that table. Each row carries its head's table row as
 * record, and the edits check it with IsHeadRecord first. Deleting and moving work on whole
 * students, so HeadOrdinal turns the record into a count of heads. StudentComboItems fills a
 * choice that StoreStudentChoice needs back unchanged with the picked index. After a move or
 * deletion, records fetched earlier may point at other rows, so the rows must be built again.
 */
#include "master/student_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/fixed_field.h"
#include "base/host.h"
#include "base/screen_types.h"
#include "data/code.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/name_dictionary.h"
#include "data/row_delete_watch.h"
#include "data/school_class_rec.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "master/master_cell_edit.h"
#include "master/master_columns.h"
#include "master/master_rows.h"

namespace kvr {

namespace {

const char* const kCaption = ScreenListCaption(SCREEN_STUDENT_INFO);

// The range is tested before the row is read, so a null table, a record outside 1 to
// g_studentCount and a continuation row all give false.
bool IsHeadRecord(int record) {
    return g_students != nullptr && record >= 1 && record <= g_studentCount &&
           !IsStudentContRow(g_students[record - 1]);
}

std::string Name(const char* code, int bytes) {
    char name[21] = {};
    GetNameByCode(code, name);
    return ToField(std::string_view(name, 10), bytes);
}

std::string Abbrev3(const char* code) {
    char abbreviation[6] = {};
    GetAbbrevByCode(code, abbreviation);
    return ToField(std::string_view(abbreviation, 5), 3);
}

// Right-aligned in four places: 7 becomes "   7". A longer number widens the text and is not cut.
std::string StudentNumber(int value) {
    char text[24];
    std::snprintf(text, sizeof text, "%4d", value);
    return text;
}

bool IsCourseHead(const CourseRec& rec) {
    return rec.code[0] == 'Q' && rec.code[1] != 'C';
}

// The first course row with this code supplies the name; without a match the text is empty.
std::string CourseName(const char* code) {
    for (int n = 0; n < g_courseCount && g_courses != nullptr; ++n) {
        if (CodesEqual(g_courses[n].code, code)) return std::string(FieldText(g_courses[n].name));
    }
    return {};
}

// Counts the heads up to and including record. With heads at rows 1, 4 and 6, record 4 gives 2.
int HeadOrdinal(int record) {
    int ordinal = 0;
    for (int n = 1; n <= record && g_students != nullptr; ++n) {
        if (!IsStudentContRow(g_students[n - 1])) ++ordinal;
    }
    return ordinal;
}

}  // namespace

std::vector<MasterRow> StudentRows() {
    std::vector<MasterRow> rows;
    for (int n = 1; n <= g_studentCount && g_students != nullptr; ++n) {
        if (!IsHeadRecord(n)) continue;
        const StudentRec& s = g_students[n - 1];
        rows.push_back({n,
                        {Name(s.code, 8), Abbrev3(s.code), s.sex == 0 ? "男" : "女",
                         Name(s.classCode, 10), CourseName(s.courseCode),
                         StudentNumber(s.chosenCount), StudentNumber(s.totalUnits)}});
    }
    return rows;
}

bool StudentComboItems(int record, int column, ComboChoice* choice) {
    *choice = {};
    if (!IsHeadRecord(record)) return false;
    const StudentRec& s = g_students[record - 1];
    if (column == student_column::kClass) {
        if (g_classCount == 0) {
            CurrentHost().ShowText("クラス情報が登録されていません。", kCaption,
                                   MessageIcon::kInformation);
            return false;
        }
        for (int n = 0; n < g_classCount && g_classes != nullptr; ++n) {
            // A class without a name entry is left out of both items and codes, which keeps their
            // indexes in step.
            if (!HasNameEntry(g_classes[n].code)) continue;
            choice->items.push_back(Name(g_classes[n].code, 8));
            choice->codes.push_back(std::string(CodeText(g_classes[n].code)));
        }
        // The none item gets no code, so its index equals codes.size(): with three named classes
        // it is 3, which StoreStudentChoice reads as none. It stays selected unless a code below
        // matches the student's class.
        choice->items.push_back("　　＊　　");
        choice->selected = static_cast<int>(choice->items.size()) - 1;
        for (std::size_t i = 0; i < choice->codes.size(); ++i) {
            if (choice->codes[i] == CodeText(s.classCode)) choice->selected = static_cast<int>(i);
        }
        return true;
    }
    if (column != student_column::kCourse) return false;
    // A single course row counts as no course registered.
    if (g_courseCount <= 1) {
        CurrentHost().ShowText("コース情報が登録されていません。", kCaption,
                               MessageIcon::kInformation);
        return false;
    }
    const std::string current = CourseName(s.courseCode);
    for (int n = 0; n < g_courseCount && g_courses != nullptr; ++n) {
        if (!IsCourseHead(g_courses[n])) continue;
        const std::string name(FieldText(g_courses[n].name));
        // The selection goes by name: the first head whose name begins with the current course
        // name is taken, and later ones leave it alone. A student without a course name gets no
        // selection here.
        if (choice->selected < 0 && !current.empty() &&
            name.compare(0, current.size(), current) == 0)
            choice->selected = static_cast<int>(choice->items.size());
        choice->items.push_back(name);
        choice->codes.push_back(std::string(CodeText(g_courses[n].code)));
    }
    return true;
}

bool StoreStudentChoice(int record, int column, const ComboChoice& choice, int index) {
    if (!IsHeadRecord(record) ||
        (column != student_column::kClass && column != student_column::kCourse))
        return false;
    StudentRec& s = g_students[record - 1];
    // An index without a code, either negative or that of the none item, stores the none code
    // instead.
    const bool named = index >= 0 && index < static_cast<int>(choice.codes.size());
    const bool toClass = column == student_column::kClass;
    char* field = toClass ? s.classCode : s.courseCode;
    if (named) {
        CopyCode(field, choice.codes[static_cast<std::size_t>(index)]);
    } else {
        SetNoneCode(field, toClass ? 'C' : 'Q');
    }
    g_studentsModified = 1;
    // Only raises the level, so a 2 set by a move is kept.
    if (g_rebuildNeeded < 1) g_rebuildNeeded = 1;
    return true;
}

bool ToggleStudentSex(int record) {
    if (!IsHeadRecord(record)) return false;
    StudentRec& s = g_students[record - 1];
    s.sex = s.sex == 0 ? 1 : 0;
    g_studentsModified = 1;
    return true;
}

bool DeleteStudentRecord(int record) {
    if (!IsHeadRecord(record)) return false;
    if (!CurrentHost().AskYesNo("削除してよろしいですか。", "生徒情報")) return false;
    // Copied before the deletion, because the student's row no longer holds the code when the name
    // entry is looked up.
    const std::string code(CodeText(g_students[record - 1].code));
    const RowOrderScope scope;
    DeleteStudent(HeadOrdinal(record));
    g_studentsModified = 1;
    const int entry = FindNameDictEntry(code.c_str(), g_nameDictCount);
    // The entry found counts from 0 while the deletion takes it from 1. A negative result leaves
    // the dictionary as it is.
    if (entry >= 0) DeleteNameDictEntry(entry + 1);
    g_nameDictModified = 1;
    return true;
}

bool MoveStudentRecord(int record, bool up, int* moved) {
    *moved = record;
    if (!IsHeadRecord(record)) return false;
    // Kept so that the student can be found again after the exchange.
    char code[kCodeLength];
    std::memcpy(code, g_students[record - 1].code, kCodeLength);
    const int ordinal = HeadOrdinal(record);
    if (up && ordinal < 2) return false;
    // The exchange takes the upper student of the pair, counted from 0. For the third student, up
    // passes 3 - 2 = 1 (second and third) and down passes 3 - 1 = 2 (third and fourth). A negative
    // result means nothing is marked as modified.
    if (SwapStudentWithNext(up ? ordinal - 2 : ordinal - 1) < 0) return false;
    // The new head row depends on how many continuation rows the neighbour has, so it is searched
    // by code and not calculated.
    for (int n = 1; n <= g_studentCount; ++n) {
        if (std::memcmp(g_students[n - 1].code, code, kCodeLength) == 0) *moved = n;
    }
    g_studentsModified = 1;
    if (g_rebuildNeeded < 2) g_rebuildNeeded = 2;
    return true;
}

}  // namespace kvr
