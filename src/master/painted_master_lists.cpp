/*
 * Builds the text cells of two painted lists from the global tables and hands them to the list
 * base class for drawing. Layout sets columns, widths and row count first and then calls the base
 * Layout, while DrawRows draws the rows in view and lets FillEmptyRows finish the area. Student
 * rows go through an index of head rows taken at layout, because a student may fill several table
 * rows. RowCells gives the same texts as DrawRows without a canvas.
 */
#include "master/painted_master_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/fixed_field.h"
#include "data/course_rec.h"
#include "data/courses.h"
#include "data/grids.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/students.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {
namespace {

std::string Number(const char* format, int value) {
    char text[24];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The first n bytes of the dictionary name of a code, never half a character.
std::string NameOf(const char* code, int n) {
    char name[20];
    GetNameByCode(code, name);
    // The ten bytes are taken by length, so the name needs no terminating zero here.
    return ToField(std::string_view(name, 10), n);
}

std::string AbbrevOf(const char* code, int n) {
    char abbreviation[6];
    GetAbbrevByCode(code, abbreviation);
    return ToField(std::string_view(abbreviation, 5), n);
}

// --- the column catalogue ---------------------------------------------------

struct CatalogueColumn {
    int code;
    const char* heading;
    int width;
};
constexpr CatalogueColumn kCatalogue[] = {
    {0, "No.", 9},      {1, "略&号", 3},      {2, "属&性", 2},    {3, "先生名", 8},
    {4, "クラス名", 8}, {9, "教科名", 8},     {21, "非&常", 2},   {22, "授&業", 2},
    {23, "実&績", 2},   {25, "コース名", 20}, {26, "科目&数", 4}, {27, "生徒名", 8},
    {28, "性&別", 2},   {29, "合計&単位", 4},
};

// Layout uses the result without a null test, so a code put into one of the column arrays below
// must also have an entry in kCatalogue.
const CatalogueColumn* CatalogueEntry(int code) {
    for (const CatalogueColumn& c : kCatalogue)
        if (c.code == code) return &c;
    return nullptr;
}

// The order must match the cells TeacherCells returns, nine in both, since DrawRows puts cell j
// into column j. A code moved here alone would leave a heading over the wrong values.
constexpr int kTeacherColumns[] = {0, 3, 1, 9, 4, 21, 2, 22, 23};
// Runs parallel to the eight cells of StudentCells in the same way.
constexpr int kStudentColumns[] = {0, 27, 1, 28, 4, 25, 26, 29};

// The views point into the static arrays, so nothing is copied. An unknown kind gives an empty
// view, which makes a list of no columns and a ColumnCode of -1.
std::basic_string_view<int> ColumnsOf(int kind) {
    if (kind == MASTER_LIST_TEACHER_DUTY) return {kTeacherColumns, std::size(kTeacherColumns)};
    if (kind == MASTER_LIST_STUDENT) return {kStudentColumns, std::size(kStudentColumns)};
    return {};
}

bool IsStudentHead(const StudentRec& rec) {
    return !IsStudentContRow(rec);
}

// Takes the teacher's number from 1, as days and periods also count from 1; callers holding a
// 0-based row pass row + 1. The first matching cell ends the search.
bool TeacherHasBlockedCell(int teacher) {
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period) {
            const int attr = GetTeacherCellAttr(teacher, day, period);
            if (attr == -9 || attr == -5) return true;
        }
    }
    return false;
}

bool TeacherTeaches(int teacher) {
    for (int day = 1; day <= g_daysPerCycle; ++day) {
        for (int period = 1; period <= g_periodsPerDay; ++period)
            if (GetTeacherCellPiece(teacher, day, period) > 0) return true;
    }
    return false;
}

}  // namespace

// --- other names ------------------------------------------------------------

int CNameCodeListTable::RowCountForMode() const {
    if (mode != kOtherNames || g_nameDict == nullptr) return 0;
    int rows = 0;
    for (int n = 0; n < g_nameDictCount; ++n) rows += g_nameDict[n].code[0] == 'Z' ? 1 : 0;
    // The same limit stops DrawRows and RowCells, so the row count never promises a row they would
    // not give.
    return std::min(rows, kMaxRows);
}

int CNameCodeListTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar) {
    if (mode == kOtherNames) {
        SetAttr(LIST_ATTR_COLUMNS, 3);
        SetHeadings("No.@名  称@略号@");
        SetAttr(LIST_ATTR_COLUMN_WIDTH, 12, 0);
        SetAttr(LIST_ATTR_COLUMN_WIDTH, 10, 1);
        SetAttr(LIST_ATTR_COLUMN_WIDTH, 6, 2);
        SetAttr(LIST_ATTR_ROWS, RowCountForMode());
    }
    return CListTable::Layout(canvas, l, t, r, b, bar);
}

std::vector<std::string> CNameCodeListTable::RowCells(int row) const {
    if (mode != kOtherNames || g_nameDict == nullptr || row < 0 || row >= kMaxRows) return {};
    int k = 0;
    for (int n = 0; n < g_nameDictCount; ++n) {
        const NameDictEntry& e = g_nameDict[n];
        if (e.code[0] != 'Z') continue;
        // Skips as many 'Z' entries as there are rows before the wanted one. For row 1 the first
        // entry finds k = 0, raises it to 1 and is passed over; the second finds 1 < 1 false and
        // is returned with the number 2.
        if (k++ < row) continue;
        return {Number("%12d", row + 1), ToField(std::string_view(e.name, 10), 8),
                ToField(std::string_view(e.abbreviation, 5), 3)};
    }
    return {};
}

int CNameCodeListTable::DrawRows(Canvas& canvas) {
    if (mode == kOtherNames && g_nameDict != nullptr) {
        int k = 0;
        for (int n = 0; n < g_nameDictCount && k < kMaxRows; ++n) {
            const NameDictEntry& e = g_nameDict[n];
            if (e.code[0] != 'Z') continue;
            if (IsRowVisible(k)) {
                DrawCell(canvas, 0, k, Number("%12d", k + 1));
                DrawCell(canvas, 1, k, ToField(std::string_view(e.name, 10), 8));
                DrawCell(canvas, 2, k, ToField(std::string_view(e.abbreviation, 5), 3));
            }
            // Rows outside the window are counted too, so that k stays the entry's row in the
            // whole list and the printed number does not change with scrolling.
            ++k;
        }
    }
    return FillEmptyRows(canvas);
}

// --- master records ---------------------------------------------------------

CMasterListTable::CMasterListTable() = default;

int CMasterListTable::SetKind(int kind) {
    // Kind 10 is stored as kind 9 plus the flag, so GetKind then returns 9 and only ClashFilter
    // tells the two apart. The other methods need to test for MASTER_LIST_STUDENT alone.
    clashOnly_ = kind == MASTER_LIST_STUDENT_CLASH;
    kind_ = clashOnly_ ? MASTER_LIST_STUDENT : kind;
    // Another kind lists other rows: they are taken at the next layout.
    listed_.clear();
    // Until the next Layout, NthListedStudent searches the table itself instead of reading the
    // emptied index.
    laidOut_ = false;
    return 0;
}

int CMasterListTable::ColumnCode(int column) const {
    const auto columns = ColumnsOf(kind_);
    if (column < 0 || column >= static_cast<int>(columns.size())) return -1;
    return columns[column];
}

std::vector<int> CMasterListTable::ListedStudents() const {
    std::vector<int> heads;
    if (kind_ != MASTER_LIST_STUDENT || g_students == nullptr) return heads;
    for (int n = 0; n < g_studentCount; ++n) {
        if (!IsStudentHead(g_students[n])) continue;
        // With the filter on, a student stays in the list only when CheckStudentChoices returns 0.
        // NthListedStudent repeats this test and must change with it.
        if (clashOnly_ && CheckStudentChoices(n) != 0) continue;
        heads.push_back(n);
    }
    return heads;
}

int CMasterListTable::RowCountForKind() const {
    if (kind_ == MASTER_LIST_TEACHER_DUTY) return g_teachers != nullptr ? g_teacherCount : 0;
    // ListedStudents is empty for a kind other than the students, so such a kind counts 0 rows.
    return static_cast<int>(ListedStudents().size());
}

int CMasterListTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar) {
    const auto columns = ColumnsOf(kind_);
    std::string headings;
    SetAttr(LIST_ATTR_COLUMNS, static_cast<int>(columns.size()));
    for (std::size_t j = 0; j < columns.size(); ++j) {
        const CatalogueColumn* c = CatalogueEntry(columns[j]);
        // Each heading is closed by "@", the last one included.
        headings += std::string(c->heading) + "@";
        SetAttr(LIST_ATTR_COLUMN_WIDTH, c->width, static_cast<int>(j));
    }
    SetHeadings(headings);
    SetAttr(LIST_ATTR_PADDING, canvas.Metrics().averageCharWidth / 3);
    if (kind_ == MASTER_LIST_STUDENT) {
        // The index is taken once here, so that painting and scrolling need not run the choice
        // check over all students again. It holds table rows: with a head, a continuation and a
        // head in rows 0 to 2 it is {0, 2}.
        listed_ = ListedStudents();
        laidOut_ = true;
        SetAttr(LIST_ATTR_ROWS, static_cast<int>(listed_.size()));
    } else {
        SetAttr(LIST_ATTR_ROWS, RowCountForKind());
    }
    return CListTable::Layout(canvas, l, t, r, b, bar);
}

std::vector<std::string> CMasterListTable::TeacherCells(int row) const {
    const TeacherRec& t = g_teachers[row];
    return {Number("%9d", row + 1),
            NameOf(t.code, 8),
            AbbrevOf(t.code, 3),
            NameOf(t.subjectAreaCode, 8),
            NameOf(t.homeroomClassCode, 8),
            (t.flags & kPartTimeTeacher) != 0 ? "○" : "　",
            TeacherHasBlockedCell(row + 1) ? "＊" : "・",
            TeacherTeaches(row + 1) ? "授" : "・",
            Number("%2d", t.supervision[0])};
}

std::vector<std::string> CMasterListTable::StudentCells(int head, int number) const {
    const StudentRec& s = g_students[head];
    // Twenty blanks remain when no course has the student's code, which keeps the cell at its
    // column width.
    std::string course(20, ' ');
    for (int n = 0; n < g_courseCount; ++n) {
        if (std::memcmp(g_courses[n].code, s.courseCode, sizeof s.courseCode) == 0) {
            course = ToField(std::string_view(g_courses[n].name, 20), 20);
            break;
        }
    }
    // The number shown is the place in the list, not the table row: the head in table row 2 may
    // well be listed as number 2, from number = 1.
    return {Number("%9d", number + 1),    NameOf(s.code, 8),          AbbrevOf(s.code, 3),
            s.sex == 0 ? "男" : "女",     NameOf(s.classCode, 8),     course,
            Number("%4d", s.chosenCount), Number("%4d", s.totalUnits)};
}

int CMasterListTable::NthListedStudent(int n) const {
    if (g_students == nullptr || n < 0) return -1;
    if (laidOut_) {
        if (n >= static_cast<int>(listed_.size())) return -1;
        const int head = listed_[static_cast<std::size_t>(n)];
        // The student table may have shrunk or moved since the layout, so the remembered row is
        // checked against the present count and must still be a head. The clash test is not
        // repeated here.
        return head < g_studentCount && IsStudentHead(g_students[head]) ? head : -1;
    }
    for (int head = 0; head < g_studentCount; ++head) {
        if (!IsStudentHead(g_students[head])) continue;
        if (clashOnly_ && CheckStudentChoices(head) != 0) continue;
        // Counts n down over the students that pass: with n = 1 the first one only lowers it to 0
        // and the second is returned.
        if (n-- == 0) return head;
    }
    return -1;
}

std::vector<std::string> CMasterListTable::RowCells(int row) const {
    if (kind_ == MASTER_LIST_TEACHER_DUTY) {
        if (g_teachers == nullptr || row < 0 || row >= g_teacherCount) return {};
        return TeacherCells(row);
    }
    if (kind_ != MASTER_LIST_STUDENT) return {};
    const int head = NthListedStudent(row);
    return head >= 0 ? StudentCells(head, row) : std::vector<std::string>{};
}

int CMasterListTable::DrawRows(Canvas& canvas) {
    const auto draw = [&](int row, const std::vector<std::string>& cells) {
        for (std::size_t j = 0; j < cells.size(); ++j)
            DrawCell(canvas, static_cast<int>(j), row, cells[j]);
    };
    const int first = std::max(firstRow, 0);
    if (kind_ == MASTER_LIST_TEACHER_DUTY && g_teachers != nullptr) {
        for (int r = first; r < g_teacherCount && IsRowVisible(r); ++r) draw(r, TeacherCells(r));
    } else if (kind_ == MASTER_LIST_STUDENT && g_students != nullptr) {
        // Starts at the first row in view and ends at the first one out of view or past the list,
        // so the work depends on the window and not on the number of students.
        for (int q = first; IsRowVisible(q); ++q) {
            const int head = NthListedStudent(q);
            if (head < 0) break;
            draw(q, StudentCells(head, q));
        }
    }
    return FillEmptyRows(canvas);
}

}  // namespace kvr
