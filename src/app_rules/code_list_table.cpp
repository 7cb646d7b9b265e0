/*
 * Turns a mode number into a one-column list of classes, teachers, months, sort keys and the like.
 * The layout methods look up the column width, heading and row count of the mode, store them in
 * the base table and only then run its layout, which needs the row count for the scroll range.
 * Drawing comes after that and reads the row texts from the global data tables. Counts and texts
 * are not kept between calls, so after a change in those tables the list has to be laid out again
 * before it is drawn.
 */
#include "app_rules/code_list_table.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "app_rules/row_flags.h"
#include "base/fixed_field.h"
#include "data/code.h"
#include "data/default_names.h"
#include "data/grade_rec.h"
#include "data/name_dict_entry.h"
#include "data/name_dictionary.h"
#include "data/room_rec.h"
#include "data/school_class_rec.h"
#include "data/settings.h"
#include "data/student_rec.h"
#include "data/subject_area_rec.h"
#include "data/subject_name_rec.h"
#include "data/subject_names.h"
#include "data/tables.h"
#include "data/teacher_rec.h"

namespace kvr {
namespace {

// width counts characters, which CellWidth turns into pixels; DrawCell cuts a text to the same
// number of bytes. The '@' in a heading ends the piece of one column.
struct ModeSpec {
    int mode;
    const char* heading;
    int width;
};
constexpr ModeSpec kModes[] = {
    {CODELIST_CLASS, " クラス @", 10},        {CODELIST_TEACHER, " 先  生 @", 10},
    {CODELIST_ROOM, " 教  室 @", 10},         {CODELIST_SUBJECT, " 科  目 @", 22},
    {CODELIST_SUBJECT_AREA, " 教  科 @", 10}, {CODELIST_GRADE, " 学  年 @", 10},
    {CODELIST_STUDENT, " 生  徒 @", 10},      {CODELIST_MONTH, "  月  @", 10},
};

// Row 0 is April, the start of the school year, so row 9 is January: a row number is not a
// calendar month.
constexpr const char* kMonths[12] = {"４月", "５月", "６月", "７月", "８月", "９月",
                                     "10月", "11月", "12月", "１月", "２月", "３月"};

// The rows skip the same reserved names the count leaves out.
bool IsReservedSubjectName(const SubjectNameRec& rec) {
    return IsNoneReference(rec.code);
}

// A record whose code starts with the five bytes ECONT gets no row. memcmp looks at exactly those
// bytes, so the code needs no terminator.
bool IsStudentHead(const StudentRec& rec) {
    return std::memcmp(rec.code, "ECONT", 5) != 0;
}

// The dictionary name of a code: its first n bytes, never half a character.
std::string NameOf(const char* code, int n) {
    // The view below spans ten bytes wherever the name ends, so n above 10 would gain nothing; the
    // callers pass 8 or 10.
    char name[20];
    GetNameByCode(code, name);
    return ToField(std::string_view(name, 10), n);
}

// The r-th item (from 0) of a table that passes the filter.
template <typename Rec, typename Keep>
const Rec* NthKept(const Rec* rows, int count, int r, Keep keep) {
    // r counts down over the kept items only. With r = 2 and the items kept, dropped, kept, kept,
    // the fourth one is returned.
    for (int i = 0; i < count; ++i) {
        if (!keep(rows[i])) continue;
        if (r-- == 0) return &rows[i];
    }
    // Reached when fewer than r + 1 items pass. With a count of 0 the table is not read at all, so
    // it may then be null.
    return nullptr;
}

// Must be given the same filter as NthKept for that list; otherwise the last rows come out blank
// or some items get no row.
template <typename Rec, typename Keep>
int CountKept(const Rec* rows, int count, Keep keep) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += keep(rows[i]) ? 1 : 0;
    return n;
}

// Used for both the count and the row lookup of subject areas, which keeps the two in step.
bool HasAreaEntry(const SubjectAreaRec& rec) {
    return HasNameEntry(rec.code);
}

// An initializer_list only refers to its strings' array. That array lives as long as the object it
// initialises, which is why these specs stand in a constant at namespace scope.
struct SortSpec {
    int mode;
    std::initializer_list<const char*> rows;
};
// The modes are neither contiguous nor based on 0 (4 is absent), so an entry is found by its mode
// field, not by its index.
const SortSpec kSortModes[] = {
    {3, {" クラス名  ", " 学  年    "}},
    {5,
     {" 先生名    ", " 教科名    ", " 担任ｸﾗｽ名 ", " 会議名１  ", " 会議名２  ", " 会議名３  ",
      " 会議名４  ", " 会議名５  "}},
    {6, {"  科目名   ", "  教科名   ", "  先生名   ", "  教室名   "}},
    {7, {"  先生名   ", "  教科名   ", " クラス名  ", "  実　績　 "}},
    {8, {" 生徒名    ", " 性別      ", " クラス名  "}},
};

// Null for a mode without an entry; the callers then show no rows.
const SortSpec* SortModeOf(int mode) {
    for (const SortSpec& spec : kSortModes)
        if (spec.mode == mode) return &spec;
    return nullptr;
}

}  // namespace

// SelectFlagArray also lets go of an array given through SelectOwnFlagArray, so an owner with
// flags of its own must select them again after each change of mode.
int CCodeListTable::SetMode(int newMode) {
    SetListTableMode(*this, newMode);
    SelectFlagArray(0);
    ClearRowFlags(0);
    return 0;
}

// For a mode missing from kModes it returns false and leaves the columns, heading and row count as
// they were.
bool CCodeListTable::SetColumnForMode() {
    for (const ModeSpec& spec : kModes) {
        if (spec.mode != mode) continue;
        SetAttr(LIST_ATTR_COLUMNS, 1);
        SetAttr(LIST_ATTR_COLUMN_WIDTH, spec.width, 0);
        SetHeadings(spec.heading);
        SetAttr(LIST_ATTR_ROWS, RowCountForMode());
        return true;
    }
    return false;
}

// With b = 400 and rowHeight = 20 the list gets 340 as its bottom edge.
int CCodeListTable::LayoutForMode(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar,
                                  int rowHeight) {
    SetColumnForMode();
    return Layout(canvas, l, t, r, b - 3 * rowHeight, bar);
}

// LayoutFixed uses rows of 13 pixels, so the 36 pixels kept free here are a little less than three
// rows.
int CCodeListTable::LayoutForModeFixed(Canvas& canvas, int l, int t, int r, int b,
                                       ScrollBarPort& bar) {
    SetColumnForMode();
    return LayoutFixed(canvas, l, t, r, b - 36, bar);
}

// The filtered kinds are counted by walking their table at each call, with a null table giving 0;
// the others return a stored count.
int CCodeListTable::RowCountForMode() const {
    switch (mode) {
        case CODELIST_CLASS:
            return g_classCount;
        case CODELIST_TEACHER:
            return g_teacherCount;
        case CODELIST_ROOM:
            return g_roomCount;
        case CODELIST_SUBJECT:
            return CountRealSubjectNames();
        case CODELIST_SUBJECT_AREA:
            return g_subjectAreas != nullptr
                       ? CountKept(g_subjectAreas, g_subjectAreaCount, HasAreaEntry)
                       : 0;
        case CODELIST_GRADE:
            return g_gradeCount;
        case CODELIST_STUDENT:
            return g_students != nullptr ? CountKept(g_students, g_studentCount, IsStudentHead) : 0;
        case CODELIST_MONTH:
            return 12;
        default:
            return 0;
    }
}

// A row outside the mode's range gives an empty string rather than an error. The row is a position
// among the kept items, so for filtered kinds it is not an index into the table.
std::string CCodeListTable::RowText(int row) const {
    if (row < 0) return {};
    auto blankThen = [](const std::string& name) { return " " + name; };
    switch (mode) {
        case CODELIST_CLASS:
            return row < g_classCount ? blankThen(NameOf(g_classes[row].code, 8)) : std::string();
        case CODELIST_TEACHER:
            return row < g_teacherCount ? blankThen(NameOf(g_teachers[row].code, 8))
                                        : std::string();
        case CODELIST_ROOM:
            return row < g_roomCount ? blankThen(NameOf(g_rooms[row].code, 8)) : std::string();
        case CODELIST_GRADE:
            return row < g_gradeCount ? blankThen(NameOf(g_grades[row].code, 8)) : std::string();
        case CODELIST_SUBJECT: {
            const SubjectNameRec* rec =
                NthKept(g_subjectNames, g_subjectNameCount, row,
                        [](const SubjectNameRec& r) { return !IsReservedSubjectName(r); });
            // The blank and 20 bytes make 21, which fits the subject column's width of 22.
            return rec != nullptr ? blankThen(ToField(std::string_view(rec->name, 20), 20))
                                  : std::string();
        }
        case CODELIST_SUBJECT_AREA: {
            const SubjectAreaRec* rec =
                NthKept(g_subjectAreas, g_subjectAreaCount, row, HasAreaEntry);
            return rec != nullptr ? blankThen(NameOf(rec->code, 8)) : std::string();
        }
        case CODELIST_STUDENT: {
            const StudentRec* rec = NthKept(g_students, g_studentCount, row, IsStudentHead);
            // No leading blank here: ten name bytes already fill the column of 10, and a blank
            // would push the last byte out.
            return rec != nullptr ? NameOf(rec->code, 10) : std::string();
        }
        case CODELIST_MONTH:
            return row < 12 ? kMonths[row] : std::string();
        default:
            return {};
    }
}

int CCodeListTable::DrawRows(Canvas& canvas) {
    // Only the rows in the window are looked up: a long list costs no more
    // to paint than a short one.
    const int rows = RowCountForMode();
    // IsRowVisible raises a negative firstRow to 0 in the same way. The loop therefore starts on a
    // visible row, and the first invisible one ends it.
    const int first = std::max(firstRow, 0);
    for (int r = first; r < rows && IsRowVisible(r); ++r) DrawCell(canvas, 0, r, RowText(r));
    return 0;
}

int CSortItemListTable::RowCountForMode() const {
    const SortSpec* spec = SortModeOf(mode);
    return spec != nullptr ? static_cast<int>(spec->rows.size()) : 0;
}

// The mode is read again at each layout, so a change of mode shows once the list has been laid out
// anew.
int CSortItemListTable::Layout(Canvas& canvas, int l, int t, int r, int b, ScrollBarPort& bar) {
    SetAttr(LIST_ATTR_COLUMNS, 1);
    SetAttr(LIST_ATTR_COLUMN_WIDTH, 11, 0);
    SetHeadings("ｿｰﾄ項目@");
    SetAttr(LIST_ATTR_ROWS, RowCountForMode());
    return LayoutFixed(canvas, l, t, r, b, bar);
}

int CSortItemListTable::DrawRows(Canvas& canvas) {
    if (const SortSpec* spec = SortModeOf(mode)) {
        int r = 0;
        // Labels outside the window are offered too; DrawCell drops them.
        for (const char* label : spec->rows) DrawCell(canvas, 0, r++, label);
    }
    return FillEmptyRows(canvas);
}

int CSingleColumnListTable::LayoutForMode(Canvas& canvas, int l, int t, int r, int b,
                                          ScrollBarPort& bar) {
    static constexpr const char* kHeadings[] = {"科目属性@", "学  年@", "教  科@", "クラス@"};
    // The check comes before mode is used as an index into kHeadings; a refused mode changes
    // nothing in the table.
    if (mode < 0 || mode > 3) return -1;
    SetAttr(LIST_ATTR_COLUMNS, 1);
    // Mode 0 shows a blank and up to 14 bytes, the other modes a blank and up to 8.
    SetAttr(LIST_ATTR_COLUMN_WIDTH, mode == 0 ? 16 : 10, 0);
    SetHeadings(kHeadings[mode]);
    SetAttr(LIST_ATTR_ROWS, RowCountForMode());
    return Layout(canvas, l, t, r, b, bar);
}

int CSingleColumnListTable::RowCountForMode() const {
    switch (mode) {
        case 0:
            // Row 0 stands for "none", so 9 rows reach the attribute names 1 to 8, and 11 rows the
            // names 1 to 10.
            return g_weekMode != 0 && g_sixDayWeeks == 0 ? 9 : 11;
        case 1:
            return g_gradeCount;
        case 2:
            return g_nameDict != nullptr
                       ? CountKept(g_nameDict, g_nameDictCount,
                                   [](const NameDictEntry& e) { return e.code[0] == 'S'; })
                       : 0;
        case 3:
            return g_classCount;
        default:
            return 0;
    }
}

int CSingleColumnListTable::DrawRows(Canvas& canvas) {
    const int rows = RowCountForMode();
    const int first = std::max(firstRow, 0);
    for (int r = first; r < rows && IsRowVisible(r); ++r) {
        std::string name;
        if (mode == 0) {
            name =
                r == 0 ? std::string("なし           ") : ToField(g_subjectAttributeNames[r], 14);
        } else if (mode == 1) {
            name = NameOf(g_grades[r].code, 8);
        } else if (mode == 3) {
            name = NameOf(g_classes[r].code, 8);
        } else {
            // Only mode 2 gets here, since an unknown mode has no rows. The filter is the one
            // RowCountForMode counts with.
            const NameDictEntry* e =
                NthKept(g_nameDict, g_nameDictCount, r,
                        [](const NameDictEntry& x) { return x.code[0] == 'S'; });
            if (e != nullptr) name = ToField(std::string_view(e->name, 10), 8);
        }
        DrawCell(canvas, 0, r, " " + name);
    }
    // The rows above were counted afresh, but the empty ones follow the rowCount of the last
    // layout.
    return FillEmptyRows(canvas);
}

}  // namespace kvr
